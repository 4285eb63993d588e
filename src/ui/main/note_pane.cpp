#include "note_pane.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include "frm_main.h"
#include "program.h"

namespace quillora {

std::string storedNoteText(const QString& paneText) {
    if (paneText.trimmed().isEmpty()) return " ";
    return paneText.toStdString();
}

NotePane::NotePane(Program& program, frmMain& window) : QObject(&window), program_(program), window_(window) {
    window_.txtNote->installEventFilter(this);
}

void NotePane::WriteNote() {
    QPlainTextEdit* pane = window_.txtNote;
    const std::string stored = storedNoteText(pane->toPlainText());
    if (stored == " " && pane->toPlainText() != " ") {
        pane->setPlainText(" ");
        pane->moveCursor(QTextCursor::End);
    }
    Recordset& records = program_.MainRecordset;
    try {
        records.edit();
        records.setField(FieldNote, stored);
        records.update();
        failureTold_.reset();
    } catch (const DbError& error) {
        try {
            records.cancelUpdate();
        } catch (const DbError&) {
        }
        long long verse = 0;
        try {
            verse = records.field(FieldID).toInteger();
        } catch (const DbError&) {
        }
        if (failureTold_ == verse) return;
        failureTold_ = verse;
        program_.messages.show("Error in Saving Note: \n\n" + QString::fromStdString(error.what()),
                               MessageIcon::Exclamation);
    }
}

bool NotePane::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyRelease:
            // No buffering: the note is in the file once the key is up.
            WriteNote();
            break;
        case QEvent::FocusIn:
            window_.KeyPreview = false;
            // An empty note shows as a blank; selected, the first key typed replaces it instead of
            // keeping it in front of the note. Later, so that a click's caret does not undo it.
            QTimer::singleShot(0, window_.txtNote, [pane = window_.txtNote] {
                if (pane->hasFocus() && pane->toPlainText().trimmed().isEmpty()) pane->selectAll();
            });
            break;
        case QEvent::FocusOut: window_.KeyPreview = true; break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
