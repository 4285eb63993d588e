// SPDX-License-Identifier: GPL-2.0-or-later
#include "note_pane.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "error_text.h"
#include "long_text.h"
#include "page_text.h"
#include "program.h"
#include "reference.h"
#include "scoped_state.h"

namespace quillora {

namespace {

constexpr int CheckpointAfterMs = 1500;
// A note changed again and again while we merge: the text stays in the pane for the next key.
constexpr int MergeAttempts = 3;
// Pixels between the pane's label and the notice beside it, and kept free at the pane's edge.
constexpr int NoticeGap = 12;
constexpr int NoticeMargin = 4;

// The engine's text names the statement that failed ("Could not run '...': "); the notice gives
// what went wrong without it ("database is locked"), its tool tip the whole text. The statement
// is found in the engine's own text, never in a translation of it: a failure the program tells
// in the user's language is told whole.
QString causeOf(const std::exception& error) {
    QString engineText = QString::fromStdString(error.what());
    const QString shown = errorText(error);
    if (shown != engineText) return shown;
    static const QString statement = QStringLiteral("Could not run '");
    const qsizetype start = engineText.indexOf(statement);
    const qsizetype end = start < 0 ? -1 : engineText.indexOf(QStringLiteral("': "), start + statement.size());
    if (end >= 0) engineText.remove(start, end + 3 - start);
    return engineText;
}

// A cause ends as a sentence, whether or not its own text has its full stop.
QString asSentence(QString text) {
    if (!text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?')) text += u'.';
    return text;
}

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

NotePane::NotePane(Program& program, QPlainTextEdit& note, QLabel& label, QLabel& notice, bool& keyPreview)
    : program_(program), note_(note), label_(label), notice_(notice), keyPreview_(keyPreview), shapes_(note) {
    note_.installEventFilter(this);
    // The notice follows the label wherever the layout puts it, and takes the room to its right
    // as far as the pane reaches.
    label_.installEventFilter(this);
    notice_.hide();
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
    const FlagHeld setting(settingText_);
    replaceNoteText(note_, display);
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
    const FlagHeld setting(settingText_);
    QTextCursor cursor(note_.document());
    cursor.setPosition(blank);
    cursor.deleteChar();
}

void NotePane::showCurrentNote() {
    storePending();
    // What could not be stored keeps the pane on its verse until it is stored or let go.
    if (unsaved_) {
        updateLabel();
        return;
    }
    const Recordset& records = program_.MainRecordset;
    long long id = 0;
    try {
        id = records.field(FieldID).toInteger();
    } catch (const std::exception&) {
        // No current record: the pane keeps the verse it shows; with none, it takes no text.
        note_.setReadOnly(!shownId_);
        updateLabel();
        return;
    }
    std::optional<std::string> note;
    try {
        note = records.field(FieldNote).toOptionalText();
    } catch (const std::exception&) {
        // Unreadable just now (locked): shown as empty. A write expects the empty note, so a
        // note the file does hold is kept in front of what is typed.
    }
    shownId_ = id;
    try {
        shownPlace_ = placeOf(records).value_or(VersePlace{});
    } catch (const std::exception&) {
        shownPlace_ = {};
    }
    shownReference_ = referenceOf(records).value_or(std::string());
    failure_.clear();
    failureCause_.clear();
    mergeNotice_.clear();
    note_.setReadOnly(false);
    show(note);
    updateLabel();
}

bool NotePane::showsCurrentRecord() const {
    try {
        return shownId_ && program_.MainRecordset.field(FieldID).toInteger() == *shownId_;
    } catch (const std::exception&) {
        return true;  // no current record: the draw leaves the pane as it is
    }
}

bool NotePane::mayLeave() {
    if (!unsaved_) return true;
    if (stayingPut_) return false;
    WriteNote();
    if (!unsaved_) return true;
    const bool leave = program_.messages.ask(
        tr("The note of %1 could not be stored; leave it anyway?").arg(QString::fromStdString(shownReference_)),
        MessageIcon::Exclamation);
    if (leave) {
        unsaved_ = false;
        failure_.clear();
        failureCause_.clear();
        updateLabel();
        return true;
    }
    stayingPut_ = true;
    QTimer::singleShot(0, this, [this] {
        stayingPut_ = false;
        emit keptPage();
    });
    return false;
}

void NotePane::beforeDraw() {
    if (!unsaved_ || showsCurrentRecord()) return;
    if (!mayLeave()) returnToShownVerse();
}

void NotePane::returnToShownVerse() {
    Recordset& records = program_.MainRecordset;
    try {
        if (records.kind() == Recordset::Kind::Table)
            seekPlace(records, shownPlace_);
        else
            records.findFirst("ID = " + std::to_string(*shownId_));
    } catch (const std::exception&) {
        // The verse is not in the set (a query without it): the page moves, the pane stays.
    }
}

void NotePane::updateLabel() {
    label_.setText(tr("Your note for: %1").arg(QString::fromStdString(shownReference_)));
    label_.adjustSize();
    QString notice;
    QString detail;
    if (!shownId_) {
        notice = detail = tr("No verse is shown, so there is no note to write.");
    } else if (unsaved_) {
        const QString rest = tr("The note stays here and is stored once the file can be written.");
        notice = tr("Error in Saving Note: %1 %2").arg(asSentence(failureCause_), rest);
        detail = tr("Error in Saving Note: %1 %2").arg(asSentence(failure_), rest);
    } else {
        notice = detail = mergeNotice_;
    }
    notice_.setToolTip(detail);
    notice_.setAccessibleName(notice);
    notice_.setVisible(!notice.isEmpty());
    placeNotice();
}

void NotePane::placeNotice() {
    if (notice_.accessibleName().isEmpty()) return;
    // As far as the pane reaches: the scroll bar beside it runs down to the pane's foot.
    const int left = label_.geometry().right() + 1 + NoticeGap;
    const int width = std::max(0, note_.geometry().right() + 1 - left - NoticeMargin);
    notice_.setGeometry(left, label_.y(), width, label_.height());
    notice_.setText(notice_.fontMetrics().elidedText(notice_.accessibleName(), Qt::ElideRight, width));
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
    failure_.clear();
    failureCause_.clear();
    mergeNotice_.clear();
}

void NotePane::WriteNote() {
    if (!shownId_) return;
    QPlainTextEdit* pane = &note_;
    const QString text = pane->toPlainText();
    // Nothing typed into an empty note: it stays as the file holds it.
    if (text == " " && displayBlank_ && blankOnly(shownNote_) && !unsaved_) return;
    const std::string stored = storedNoteText(text);
    if (stored == " " && text != " ") {
        {
            const FlagHeld setting(settingText_);
            pane->setPlainText(" ");
        }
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
            if (attempt == MergeAttempts) throw DbError(dberr::Engine, tr("The note keeps changing in the file.").toStdString());
            toStore = mergedNoteText(write.current, stored);
            merged = merged || !blankOnly(write.current);
            expected = write.current;
        }
        // The page asks the file for its marks only when this verse's changes: not at every key.
        const bool markChanges = blankOnly(shownNote_) != blankOnly(toStore);
        shownNote_ = toStore;
        const bool wasFailing = unsaved_;
        unsaved_ = false;
        failure_.clear();
        failureCause_.clear();
        if (wasFailing) updateLabel();
        checkpointTimer_.start();
        if (merged) {
            {
                const FlagHeld setting(settingText_);
                replaceNoteText(*pane, toStore);
            }
            pane->moveCursor(QTextCursor::End);
            displayBlank_ = false;
            // Told beside the pane, as a failed write is: a box would take the next letters.
            mergeNotice_ = tr("The note of %1 was changed elsewhere since it was shown here. What you typed here "
                              "was added after the note now in the file, so nothing is lost.")
                               .arg(QString::fromStdString(shownReference_));
            updateLabel();
        }
        if (markChanges) emit notedChanged();
    } catch (const std::exception& error) {
        failed(error);
    }
}

void NotePane::failed(const std::exception& error) {
    // Told beside the pane, not in a box: a box would take the letters typed after this key.
    unsaved_ = true;
    failure_ = errorText(error);
    failureCause_ = causeOf(error);
    updateLabel();
}

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &label_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeNotice();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::KeyPress: {
            // The first character typed into an empty note replaces the blank it shows as,
            // however the pane got the focus and wherever the caret stands.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            keyHeld_ = true;
            shapes_.keep();
            if (displayBlank_ && !note_.isReadOnly() && !typed.isEmpty() && typed.at(0).isPrint() &&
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
        case QEvent::Move:
        case QEvent::Resize: placeNotice(); break;
        case QEvent::FocusIn:
            keyPreview_ = false;
            keyHeld_ = false;
            showAgainIfChanged();
            shapes_.keep();
            break;
        case QEvent::FocusOut:
            keyPreview_ = true;
            keyHeld_ = false;
            shapes_.drop();
            storePending();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
