// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The study note of the current verse, stored in the translation file at every key release.
//
// The pane remembers the note as the file held it when shown, and a write stores the pane's
// text only while the file still holds that note: another window or program may have written
// it since. Then the file's note is kept with the text typed here after it, and a notice beside
// the pane's label tells the user. Text that could not be stored stays in the pane, the notice
// says why, and it is tried again at the next key, when the pane loses the focus, before the
// page is drawn anew and at close; a page move or a close that would drop it asks the user first.
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

#include "verse_place.h"

#include "long_text.h"

class QLabel;

namespace quillora {

class Program;

// The text stored for the pane's text: blanks only (or nothing) is stored as one blank.
std::string storedNoteText(const QString& paneText);

// What to store when the file's note changed since it was shown: the file's note, a line break
// and the text typed here; a file note of blanks only holds nothing to keep.
std::string mergedNoteText(const std::optional<std::string>& fileNote, const std::string& typed);

class NotePane : public QObject {
    Q_OBJECT
public:
    // keyPreview is the window's: off while the pane has the focus, so keys edit the note.
    // label names the verse; notice, beside it, tells what keeps the note from the file.
    NotePane(Program& program, QPlainTextEdit& note, QLabel& label, QLabel& notice, bool& keyPreview);

    // Stores the pane's text in the verse it shows; a failure is told in the notice, which takes
    // no key from the pane, and the typed text stays in the pane.
    void WriteNote();
    // Stores what a failed write left in the pane; nothing when all is stored.
    void storePending();
    // Whether the pane may let its text go: all is stored, or is now, or the user says so when
    // asked. On No the text stays, and the rest of this event is refused without asking again.
    bool mayLeave();
    // Before the page is drawn from the current record: a move away from the verse whose note
    // could not be stored asks first, and on No the record goes back to that verse.
    void beforeDraw();
    // Shows the note of the current record as the file holds it, after storing what is pending;
    // what cannot be stored keeps the pane on its own verse.
    void showCurrentNote();
    // The file the shown note came from is let go: what is pending is stored there first, and
    // nothing of it may reach the file that takes its place, where its ID names another note.
    void leaveFile();

signals:
    // The user kept the note that could not be stored, and with it the page: sent once the
    // event that asked has ended, so the boxes can be brought back in line.
    void keptPage();
    // A note stored from the pane went from blank to written or back, so its verse's mark changes.
    void notedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const std::optional<std::string>& note);
    void showAgainIfChanged();
    void dropDisplayBlank();
    void failed(const std::exception& error);
    bool showsCurrentRecord() const;
    void returnToShownVerse();
    void updateLabel();
    void placeNotice();

    Program& program_;
    QPlainTextEdit& note_;
    QLabel& label_;
    QLabel& notice_;
    bool& keyPreview_;
    std::optional<long long> shownId_;  // the verse whose note the pane holds
    VersePlace shownPlace_;
    std::string shownReference_;
    std::optional<std::string> shownNote_;  // that note as the file held it when shown or stored
    bool unsaved_ = false;                  // the pane holds text the file does not
    // The pane holds the blank an empty note shows as, not a blank the user typed: the first
    // character typed replaces it.
    bool displayBlank_ = false;
    // Why the last write failed, while the pane holds text the file does not: whole, and as the
    // notice beside the pane tells it.
    QString failure_;
    QString failureCause_;
    // What the last write kept of a note changed elsewhere, told until another verse is shown.
    QString mergeNotice_;
    // The user chose to stay with what could not be stored; until this event ends, every other
    // move it brings (a box's cascade) stays too.
    bool stayingPut_ = false;
    // A key is down in the pane: its release stores what it changed.
    bool keyHeld_ = false;
    // The pane's text is being set here, not edited by the user.
    bool settingText_ = false;
    // The log is copied into the file a moment after the last key, not at every one.
    QTimer checkpointTimer_;
    EditedParagraphShapes shapes_;
};

}  // namespace quillora
