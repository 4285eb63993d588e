// SPDX-License-Identifier: GPL-2.0-or-later
// The query dialog as a user drives it on a small Bible: what it shows at each opening, what it
// keeps, its buttons and hints, keeping itself in front, and the reading window it leaves.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include "frm_query.h"
#include "mode_switch.h"
#include "query_mode.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

// Opens the query dialog through the reading window's own button and reads its rows of boxes into
// plain lists, so that a test can compare the whole form in one check. The lists follow the order
// of the boxes, which makes a text kept in the wrong box show up.
class QueryDialogTest : public ReadingWindowTest {
protected:
    // Queued events are handled before the pointer is read, so the dialog has had its turn to show
    // itself. The first test checks the pointer for null before using it.
    frmQuery* openDialog() {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        return ui().queryForm;
    }
    static std::vector<QString> texts(const frmQuery& dialog) {
        std::vector<QString> all;
        for (const QLineEdit* box : dialog.txtQuery) all.push_back(box->text());
        return all;
    }
    static std::vector<QString> connectors(const frmQuery& dialog) {
        std::vector<QString> all;
        for (const QComboBox* box : dialog.cboAndOr) all.push_back(box->currentText());
        return all;
    }
};

// A null QString equals an empty one, so seven default strings match seven empty boxes. As the
// lengths are compared too, the number of boxes is checked along with the texts.
const std::vector<QString> NoTexts(7);
const std::vector<QString> AllOr(6, "OR");

// One run through several openings, because each opening is judged by what the one before it left
// behind.
TEST_F(QueryDialogTest, OpensWithTheKeptTextsAndTheReadingWindowsTestament) {
    open();
    frmQuery* dialog = openDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Query Bible to view only certain verses");
    EXPECT_EQ(texts(*dialog), NoTexts);
    EXPECT_EQ(connectors(*dialog), AllOr);
    EXPECT_EQ(dialog->cboScope->currentText(), "Entire Bible");
    // The 66 books and the "All Books" entry at index 0 make 67.
    EXPECT_EQ(dialog->cboBook->count(), 67);
    EXPECT_EQ(dialog->cboBook->itemText(0), "All Books (Both)");
    EXPECT_EQ(dialog->help->currentMessage(), "Search current Database");
    // Both divisions come out even: 414 by 348 pixels.
    EXPECT_EQ(dialog->size(), QSize(6210 / 15, 5220 / 15));

    // A query is kept with its connectors; Clear Form followed by Cancel forgets nothing.
    dialog->txtQuery[0]->setText("light");
    // The box between the two texts stays empty, so the reopened form must keep "God" in the third
    // box and not move it up to close the gap.
    dialog->txtQuery[2]->setText("God");
    dialog->cboAndOr[1]->setCurrentText("AND");
    dialog->cmdQuery[0]->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.program->QueryActive);
    EXPECT_FALSE(dialog->isVisible());
    // The reading window is active again once the window system has answered.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ui().txtFind);
    dialog = openDialog();
    // A query is active at this opening, and still the dialog must not leave the lock set.
    EXPECT_FALSE(t.program->QueryLock);
    const std::vector<QString> kept{"light", "", "God", "", "", "", ""};
    EXPECT_EQ(texts(*dialog), kept);
    EXPECT_EQ(connectors(*dialog), (std::vector<QString>{"OR", "AND", "OR", "OR", "OR", "OR"}));
    dialog->cmdQuery[1]->click();
    EXPECT_EQ(texts(*dialog), NoTexts);
    EXPECT_EQ(connectors(*dialog), AllOr);
    dialog->cmdQuery[2]->click();
    EXPECT_FALSE(dialog->isVisible());
    // The pointer returned here is not stored, and the Cancel that follows goes through the
    // earlier one: the test counts on every opening showing the same dialog object.
    EXPECT_EQ(texts(*openDialog()), kept);

    // The scope follows the reading window's testament box at each opening.
    dialog->cmdQuery[2]->click();
    ui().cmdMain[6]->click();
    struct Case {
        const char* testament;
        const char* scope;
        const char* firstBook;
        int books;
        const char* secondBook;
    };
    // Each count includes the "All Books" entry: 27 + 1, 39 + 1 and 66 + 1. "Both" comes last
    // because the first opening already showed the entire Bible, so as the first row it would
    // change nothing.
    const Case cases[] = {{"New", "Only New Testament", "All Books (New)", 28, "Matthew"},
                          {"Old", "Only Old Testament", "All Books (Old)", 40, "Genesis"},
                          {"Both", "Entire Bible", "All Books (Both)", 67, "Genesis"}};
    for (const Case& c : cases) {
        choose(ui().cmbTestament, c.testament);
        dialog = openDialog();
        EXPECT_EQ(dialog->cboScope->currentText(), c.scope) << c.testament;
        EXPECT_EQ(dialog->cboBook->itemText(0), c.firstBook) << c.testament;
        EXPECT_EQ(dialog->cboBook->count(), c.books) << c.testament;
        EXPECT_EQ(dialog->cboBook->itemText(1), c.secondBook) << c.testament;
        // Each round cancels, so the next testament is chosen with the dialog closed and its
        // effect is seen at a new opening.
        dialog->cmdQuery[2]->click();
    }
}

// In the test above, Cancel after Clear Form brings the kept query back. Here a change of scope
// comes before Cancel, and the texts and connectors typed up to then must be there at the next
// opening.
TEST_F(QueryDialogTest, ChangingTheScopeKeepsTheTextsTypedEvenWhenCancelled) {
    open();
    frmQuery* dialog = openDialog();
    dialog->txtQuery[0]->setText("light");
    dialog->cboAndOr[0]->setCurrentText("AND");
    choose(dialog->cboScope, "Only Old Testament");
    EXPECT_EQ(dialog->help->currentMessage(), "Chooses which texts to search through");
    EXPECT_EQ(dialog->txtQuery[0]->text(), "light");
    dialog->cmdQuery[2]->click();
    dialog = openDialog();
    EXPECT_EQ(dialog->txtQuery[0]->text(), "light");
    EXPECT_EQ(dialog->cboAndOr[0]->currentText(), "AND");
}

TEST_F(QueryDialogTest, AnEmptyFirstBoxIsToldAndTheDialogStays) {
    open();
    frmQuery* dialog = openDialog();
    dialog->txtQuery[1]->setText("light");
    dialog->cmdQuery[0]->click();
    // An ASSERT, because the next lines read the first message and there may be none.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "Please enter some text to look for in at least the first text box.");
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(t.program->QueryActive);
    // The search is refused, yet the second box's text has already reached the program's terms, at
    // the same index as its box.
    EXPECT_EQ(t.program->HighlightTerms[1], "light");
}

TEST_F(QueryDialogTest, HelpAndHints) {
    open();
    frmQuery* dialog = openDialog();
    const std::pair<QWidget*, QString> hints[] = {
        {dialog->txtQuery[4], "Enter the text here to search for"},
        {dialog->cmdQuery[0], "Starts the search"},
        {dialog->cmdQuery[1], "Clears all text from this form"},
        {dialog->cmdQuery[2], "Cancels search"},
        {dialog->cmdQuery[3], "Advanced search techniques for selected texts"},
    };
    for (const auto& [control, hint] : hints) {
        // The event is sent straight to the control, so the real pointer's position plays no part,
        // and sendEvent returns only after it is handled. The event can live on the stack since
        // sendEvent does not take ownership.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(dialog->help->currentMessage(), hint) << control->objectName().toStdString();
    }
    dialog->cmdQuery[3]->click();
    EXPECT_TRUE(dialog->lblHelp->isVisible());
    EXPECT_TRUE(dialog->lblHelp->text().startsWith("What's a Query?"));
    EXPECT_FALSE(dialog->help->isVisible());
    // The dialog grows from 348 to 444 pixels to make room for the help text, which takes the
    // place of the hint line.
    EXPECT_EQ(dialog->height(), 6660 / 15);
}

TEST_F(QueryDialogTest, ComesBackWithWhatWasTypedWhenTheReadingWindowIsClicked) {
    open();
    frmQuery* dialog = openDialog();
    // The dialog is made the active window first, so that the later switches to the box and to the
    // reading window are real changes.
    QApplication::setActiveWindow(dialog);
    dialog->txtQuery[0]->setText("light");
    dialog->txtQuery[3]->setText("waters");

    // A message box of the program is left alone: no turns taken with it.
    QMessageBox box(QMessageBox::Information, "Quillora", "message", QMessageBox::Ok, window.get());
    // show() returns at once even for a modal box, which lets the test go on while the box is up.
    box.setModal(true);
    box.show();
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &box);
    box.hide();

    // The box is hidden by now; while a modal box is up, it blocks the reading window behind it.
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    // Activation may arrive only after further turns of the event loop, so the test waits up to a
    // second for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 1000));
    EXPECT_EQ(dialog->txtQuery[0]->text(), "light");
    EXPECT_EQ(dialog->txtQuery[3]->text(), "waters");
}

TEST_F(QueryDialogTest, KeysOfTheSearchMenuWorkFromTheFindBox) {
    open();
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().queryForm && ui().queryForm->isVisible());
    ui().queryForm->txtQuery[0]->setText("light");
    ui().queryForm->cmdQuery[0]->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.program->QueryActive);
    // In the find box Ctrl+A selects its text; from the page it ends the query.
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(t.program->QueryActive);
}

TEST_F(QueryDialogTest, AResultShorterThanAPageKeepsTheScrollBarQuiet) {
    open();
    frmQuery* dialog = openDialog();
    dialog->txtQuery[0]->setText("firmament");
    dialog->cmdQuery[0]->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.program->QueryActive);
    // At most one full page: with 5 verses a page, 5 records pass and 6 do not.
    ASSERT_LT(t.program->MainRecordset.recordCount(), t.program->VersesPerPage + 1);
    {
        // The bar is moved without its signal, so the window does not react to the move itself.
        // The blocker ends with this block, and the update that follows runs with signals on
        // again.
        const QSignalBlocker blocker(ui().scrMain);
        ui().scrMain->setValue(7);
    }
    window->UpDateBibleText();
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(QueryDialogTest, AFailingQueryReturnsToTheWholeTextAtTheVerseBeingRead) {
    open();
    startAt(1, 5, 3);
    // The table has no column of this name, so the query fails when it is run. Setting the SQL
    // directly leaves the dialog out of it.
    t.program->QuerySql = "SELECT * FROM tblMain WHERE nothing like 'x'";
    EXPECT_FALSE(ExecuteSQL(*t.program, *window));
    ASSERT_EQ(t.messageTexts().size(), 1u);
    EXPECT_TRUE(t.messageTexts()[0].startsWith("Error in Setting up Query: \n\n")) << t.messageTexts()[0].toStdString();
    // All three flags must be down; the check fails if even one was left set by the query that did
    // not start.
    EXPECT_FALSE(t.program->QueryActive || t.program->QueryLock || t.program->SuppressNavEvents);
    EXPECT_TRUE(ui().cboBook->isEnabled());
    EXPECT_EQ(shownVerse(), "Genesis 5:3");
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
}

TEST_F(QueryDialogTest, CancelLeavesTheWholeTextInTableModeAtTheVerseBeingRead) {
    open();
    startAt(2, 3, 4);
    // Another window may hand over to the dialog with the record set in FindMode.
    const long long id = t.program->MainRecordset.field(FieldID).toInteger();
    ASSERT_TRUE(SwitchToFindMode(*t.program));
    t.program->MainRecordset.findFirst("ID = " + std::to_string(id));
    openDialog()->cmdQuery[2]->click();
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    // The page is drawn anew from the current record, so the next check shows where Cancel left
    // the record set and not just what was on screen before.
    window->UpDateBibleText();
    EXPECT_EQ(shownVerse(), "Exodus 3:4");
    EXPECT_FALSE(t.program->QueryActive);
}

}  // namespace
}  // namespace quillora::test
