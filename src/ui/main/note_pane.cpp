#include "note_pane.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "long_text.h"
#include "page_text.h"
#include "program.h"
#include "reference.h"

namespace quillora {

namespace {

constexpr int CheckpointAfterMs = 1500;
// A note changed again and again while we merge: the text stays in the pane for the next key.
constexpr int MergeAttempts = 3;

bool blankOnly(const std::optional<std::string>& note) {
    return !note || storedNoteText(QString::fromStdString(*note)) == " ";
}

}  // namespace

std::string storedNoteText(const QString& paneText) {
    if (paneText.trimmed().isEmpty()) return " ";
    return paneText.toStdString();
}

std::string mergedNoteText(const std::optional<std::string>& fileNote, const std::string& typed) {
    if (blankOnly(fileNote)) return typed;
    return *fileNote + "\n" + typed;
}

NotePane::NotePane(Program& program, QPlainTextEdit& note, bool& keyPreview)
    : program_(program), note_(note), keyPreview_(keyPreview) {
    note_.installEventFilter(this);
    checkpointTimer_.setSingleShot(true);
    checkpointTimer_.setInterval(CheckpointAfterMs);
    connect(&checkpointTimer_, &QTimer::timeout, this, [this] { program_.MainDatabase.checkpoint(); });
    // An edit made without a key (Paste or Delete of the pane's pop-up menu, the middle button,
    // a drop) has no release to store it: it is stored as it is made.
    connect(&note_, &QPlainTextEdit::textChanged, this, [this] {
        if (keyHeld_ || settingText_) return;
        if (displayBlank_) dropDisplayBlank();
        WriteNote();
    });
}

void NotePane::show(const std::optional<std::string>& note) {
    shownNote_ = note;
    unsaved_ = false;
    const std::string display = noteDisplayText(note);
    displayBlank_ = blankOnly(note);
    settingText_ = true;
    replaceNoteText(note_, display);
    settingText_ = false;
}

void NotePane::dropDisplayBlank() {
    // Put beside the blank an empty note shows as, the text ends at the caret: the blank is on
    // its other side, and goes, as it does for a typed character.
    const QString text = note_.toPlainText();
    const int caret = note_.textCursor().position();
    int blank = -1;
    if (caret == text.size() && text.startsWith(' ')) blank = 0;
    else if (caret == text.size() - 1 && text.endsWith(' ')) blank = static_cast<int>(text.size()) - 1;
    if (text.size() < 2 || blank < 0) return;
    displayBlank_ = false;
    settingText_ = true;
    QTextCursor cursor(note_.document());
    cursor.setPosition(blank);
    cursor.deleteChar();
    settingText_ = false;
}

void NotePane::showCurrentNote() {
    storePending();
    const Recordset& records = program_.MainRecordset;
    long long id = 0;
    try {
        id = records.field(FieldID).toInteger();
    } catch (const std::exception&) {
        return;  // no current record: the pane keeps what it shows, and stores it where it belongs
    }
    std::optional<std::string> note;
    try {
        note = records.field(FieldNote).toOptionalText();
    } catch (const std::exception&) {
        // Unreadable just now (locked): shown as empty. A write expects the empty note, so a
        // note the file does hold is kept in front of what is typed.
    }
    shownId_ = id;
    shownReference_ = referenceOf(records).value_or(std::string());
    failureTold_.reset();
    show(note);
}

void NotePane::showAgainIfChanged() {
    if (!shownId_ || unsaved_) return;
    try {
        const std::optional<std::string> now = program_.MainRecordset.noteOf(*shownId_);
        if (now != shownNote_) show(now);
    } catch (const std::exception&) {
        // Unreadable just now (locked): the pane shows what it had; the next write compares.
    }
}

void NotePane::storePending() {
    if (unsaved_) WriteNote();
}

void NotePane::leaveFile() {
    storePending();
    shownId_.reset();
    shownNote_.reset();
    unsaved_ = false;
    failureTold_.reset();
}

void NotePane::WriteNote() {
    if (!shownId_) return;
    QPlainTextEdit* pane = &note_;
    const QString text = pane->toPlainText();
    // Nothing typed into an empty note: it stays as the file holds it.
    if (text == " " && displayBlank_ && blankOnly(shownNote_) && !unsaved_) return;
    const std::string stored = storedNoteText(text);
    if (stored == " " && text != " ") {
        settingText_ = true;
        pane->setPlainText(" ");
        settingText_ = false;
        pane->moveCursor(QTextCursor::End);
        displayBlank_ = text.isEmpty();
    }
    Recordset& records = program_.MainRecordset;
    try {
        std::optional<std::string> expected = shownNote_;
        std::string toStore = stored;
        bool merged = false;
        for (int attempt = 0;; ++attempt) {
            const NoteWrite write = records.updateNoteIf(*shownId_, expected, toStore);
            if (write.stored) break;
            if (attempt == MergeAttempts) throw DbError(dberr::Engine, "The note keeps changing in the file.");
            toStore = mergedNoteText(write.current, stored);
            merged = merged || !blankOnly(write.current);
            expected = write.current;
        }
        shownNote_ = toStore;
        unsaved_ = false;
        failureTold_.reset();
        checkpointTimer_.start();
        if (merged) {
            settingText_ = true;
            replaceNoteText(*pane, toStore);
            settingText_ = false;
            pane->moveCursor(QTextCursor::End);
            displayBlank_ = false;
            program_.messages.show(
                "The note of " + QString::fromStdString(shownReference_) +
                    " was changed elsewhere since it was shown here. What you typed here was added after the "
                    "note now in the file, so nothing is lost.",
                MessageIcon::Information);
        }
    } catch (const std::exception& error) {
        failed(error);
    }
}

void NotePane::failed(const std::exception& error) {
    unsaved_ = true;
    if (failureTold_ == shownId_) return;
    failureTold_ = shownId_;
    program_.messages.show("Error in Saving Note: \n\n" + QString::fromStdString(error.what()),
                           MessageIcon::Exclamation);
}

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // The first character typed into an empty note replaces the blank it shows as,
            // however the pane got the focus and wherever the caret stands.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            keyHeld_ = true;
            if (displayBlank_ && !typed.isEmpty() && typed.at(0).isPrint() &&
                note_.toPlainText().trimmed().isEmpty()) {
                note_.clear();
                displayBlank_ = false;
            }
            break;
        }
        case QEvent::KeyRelease:
            // No buffering: the note is in the file once the key is up.
            keyHeld_ = false;
            WriteNote();
            break;
        case QEvent::FocusIn:
            keyPreview_ = false;
            keyHeld_ = false;
            showAgainIfChanged();
            break;
        case QEvent::FocusOut:
            keyPreview_ = true;
            keyHeld_ = false;
            storePending();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
