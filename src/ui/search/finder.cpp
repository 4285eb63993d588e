/*
 * Looks for the find box's text in the verses and moves the main record set and the page to the
 * verse found. find() notes the current verse, switches the record set to find mode, searches from
 * that verse, switches back to table mode at the result, then has the page rebuilt and the text
 * selected in it. The two commands also bring the navigation boxes into line. An event filter on
 * the find box handles Enter and puts back the window title that a search changed.
 */
#include "finder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "frm_main.h"
#include "mode_switch.h"
#include "page_view.h"
#include "pointer.h"
#include "program.h"

namespace quillora {

std::string containsCriterion(const QString& findText) {
    QString literal = findText;
    // A quote in the text would end the literal early, so it is doubled: Lord's becomes body like
    // '*Lord''s*'.
    literal.replace("'", "''");
    return ("body like '*" + literal + "*'").toStdString();
}

int findInPage(const QString& pageText, const QString& findText) {
    // indexOf() finds an empty text at 0, which would pass for a match.
    if (findText.isEmpty()) return -1;
    return static_cast<int>(pageText.indexOf(findText, 0, Qt::CaseSensitive));
}

Finder::Finder(Program& program, frmMain& window) : QObject(&window), program_(program), window_(window) {
    window_.txtFind->installEventFilter(this);
    // Without tracking, mouse moves arrive only while a button is held, and the title would not be
    // put back by a move.
    window_.txtFind->setMouseTracking(true);
}

void Finder::find(bool forward) {
    const QString text = window_.txtFind->text();
    if (text.isEmpty()) {
        program_.messages.show("Please enter some text to look for.");
        window_.txtFind->setFocus();
        return;
    }
    showBusyPointer();
    Recordset& records = program_.MainRecordset;
    // Zero means that no place has been read yet; the error handler goes back only when the book
    // is above zero.
    long long startBook = 0, startChapter = 0, startVerse = 0;
    try {
        // Read before the switch to find mode, which changes what the main record set holds.
        const long long id = records.field(FieldID).toInteger();
        startBook = records.field(FieldBook).toInteger();
        startChapter = records.field(FieldChapter).toInteger();
        startVerse = records.field(FieldVerse).toInteger();
        if (!SwitchToFindMode(program_)) {
            restoreDefaultPointer();
            return;
        }
        Recordset& dynaset = program_.MainRecordset;
        // Puts the find-mode records on the verse the user was at, so that the search runs onward
        // or back from there.
        dynaset.findFirst("ID = " + std::to_string(id));
        window_.setWindowTitle("Searching for " + text);
        const std::string criterion = containsCriterion(text);
        if (forward) dynaset.findNext(criterion);
        else dynaset.findPrevious(criterion);
        if (dynaset.noMatch()) {
            restoreDefaultPointer();
            program_.messages.show(QString(forward ? "After the current verse no other contained the text: "
                                                   : "Prior to the current verse no other contained the text: ") +
                                   "\n" + text);
        }
        // Copied out before the switch back, as the seek below needs them once the find-mode
        // records are gone.
        const long long book = dynaset.field(FieldBook).toInteger();
        const long long chapter = dynaset.field(FieldChapter).toInteger();
        const long long verse = dynaset.field(FieldVerse).toInteger();
        if (SwitchToTableMode(program_))
            program_.MainRecordset.seek("=", static_cast<double>(book), static_cast<double>(chapter),
                                        static_cast<double>(verse));
    } catch (const DbError& error) {
        program_.messages.show("Error in Finding Text: \n\n" + QString::fromStdString(error.what()),
                               MessageIcon::Exclamation);
        // Every other window expects the table with its index: go back to it where the search began.
        const Recordset& now = program_.MainRecordset;
        // Needed only when the failure came outside table mode; if the table is already open
        // again, its position is left alone.
        if (!(now.isOpen() && now.kind() == Recordset::Kind::Table) && startBook > 0) {
            ignoringErrors([&] {
                if (SwitchToTableMode(program_))
                    program_.MainRecordset.seek("=", static_cast<double>(startBook), static_cast<double>(startChapter),
                                                static_cast<double>(startVerse));
            });
        }
    }
    // Also reached after a failed search or a caught error, so the page follows wherever the
    // record set now stands. The highlight must come second, since it searches the page's new
    // text.
    window_.UpDateBibleText();
    HighlightFindButton();
    restoreDefaultPointer();
}

void Finder::FindNextButton() { find(true); }
void Finder::FindPreviousButton() { find(false); }

// Unlike the button's own method, this also updates the navigation boxes, which would otherwise
// still show the verse before the search.
void Finder::findNextCommand() {
    FindNextButton();
    window_.SyncNavigationBoxes();
}

void Finder::findPreviousCommand() {
    FindPreviousButton();
    window_.SyncNavigationBoxes();
}

void Finder::HighlightFindButton() {
    const QString text = window_.txtFind->text();
    const int at = findInPage(window_.txtMain->toPlainText(), text);
    // With no exact match on the page, the caret and selection stay as they are.
    if (at < 0) return;
    QTextCursor cursor(window_.txtMain->document());
    cursor.setPosition(at);
    // Selects exactly the text found: "light" at 40 selects from 40 to 45.
    cursor.setPosition(at + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    window_.txtMain->setTextCursor(cursor);
}

bool Finder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.txtFind) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Goes through the button, so Enter does nothing while it is disabled. The key still
            // reaches the find box afterwards.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) window_.cmdMain[8]->click();
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            const QString caption = window_.pageView->captionBase();
            // Mouse moves come in great numbers, so the title is set only when it differs.
            if (window_.windowTitle() != caption) window_.setWindowTitle(caption);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
