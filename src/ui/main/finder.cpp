#include "finder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "caption.h"
#include "find_literal.h"
#include "mode_switch.h"
#include "navigation.h"
#include "page_view.h"
#include "pointer.h"
#include "program.h"

namespace quillora {

int findInPage(const QString& pageText, const QString& findText) {
    if (findText.isEmpty()) return -1;
    return static_cast<int>(pageText.indexOf(findText, 0, Qt::CaseSensitive));
}

Finder::Finder(Program& program, const FinderControls& controls, PageView& page, Navigation& navigation)
    : program_(program), c_(controls), page_(page), navigation_(navigation) {
    c_.findBox.installEventFilter(this);
    c_.findBox.setMouseTracking(true);
}

void Finder::find(bool forward) {
    const QString text = c_.findBox.text();
    if (text.isEmpty()) {
        program_.messages.show("Please enter some text to look for.");
        c_.findBox.setFocus();
        return;
    }
    showBusyPointer();
    Recordset& records = program_.MainRecordset;
    long long startBook = 0, startChapter = 0, startVerse = 0;
    try {
        const long long id = records.field(FieldID).toInteger();
        startBook = records.field(FieldBook).toInteger();
        startChapter = records.field(FieldChapter).toInteger();
        startVerse = records.field(FieldVerse).toInteger();
        if (!SwitchToFindMode(program_)) {
            restoreDefaultPointer();
            return;
        }
        Recordset& dynaset = program_.MainRecordset;
        dynaset.findFirst("ID = " + std::to_string(id));
        setCaption(c_.window, "Searching for " + text);
        const std::string criterion = containsCondition(text).toStdString();
        if (forward) dynaset.findNext(criterion);
        else dynaset.findPrevious(criterion);
        if (dynaset.noMatch()) {
            restoreDefaultPointer();
            program_.messages.show(QString(forward ? "After the current verse no other contained the text: "
                                                   : "Prior to the current verse no other contained the text: ") +
                                   "\n" + text);
        }
        const long long book = dynaset.field(FieldBook).toInteger();
        const long long chapter = dynaset.field(FieldChapter).toInteger();
        const long long verse = dynaset.field(FieldVerse).toInteger();
        if (SwitchToTableMode(program_))
            program_.MainRecordset.seek("=", static_cast<double>(book), static_cast<double>(chapter),
                                        static_cast<double>(verse));
    } catch (const std::exception& error) {
        program_.messages.show("Error in Finding Text: \n\n" + QString::fromStdString(error.what()),
                               MessageIcon::Exclamation);
        // Every other window expects the table with its index: go back to it where the search began.
        const Recordset& now = program_.MainRecordset;
        if (!(now.isOpen() && now.kind() == Recordset::Kind::Table) && startBook > 0) {
            ignoringErrors([&] {
                if (SwitchToTableMode(program_))
                    program_.MainRecordset.seek("=", static_cast<double>(startBook), static_cast<double>(startChapter),
                                                static_cast<double>(startVerse));
            });
        }
    }
    page_.UpDateBibleText();
    HighlightFindButton();
    restoreDefaultPointer();
}

void Finder::FindNextButton() { find(true); }
void Finder::FindPreviousButton() { find(false); }

void Finder::findNextCommand() {
    FindNextButton();
    navigation_.SyncNavigationBoxes();
}

void Finder::findPreviousCommand() {
    FindPreviousButton();
    navigation_.SyncNavigationBoxes();
}

void HighlightFindButton(const QLineEdit& findBox, QTextEdit& page) {
    const QString text = findBox.text();
    const int at = findInPage(page.toPlainText(), text);
    if (at < 0) return;
    QTextCursor cursor(page.document());
    cursor.setPosition(at);
    cursor.setPosition(at + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    page.setTextCursor(cursor);
}

void Finder::HighlightFindButton() { quillora::HighlightFindButton(c_.findBox, c_.page); }

bool Finder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &c_.findBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) c_.findNext.click();
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            const QString caption = page_.captionBase();
            setCaption(c_.window, caption);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
