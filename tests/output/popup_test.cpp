// SPDX-License-Identifier: GPL-2.0-or-later
// The page's pop-up menu: shown when the right button is let go over the page, its entries
// enabled with their buttons, each dialog opened with the focus; and the keys that end the
// program or cut.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextEdit>

#include "frm_holy_text_find.h"
#include "frm_options.h"
#include "frm_note_search.h"
#include "output_window.h"

namespace quillora::test {
namespace {

// Drives the page's pop-up menu with simulated mouse and key events, then the Ctrl+X and Ctrl+Q
// keys. A test opens the menu with rightClickOnPage, picks an entry with choose, which needs the
// menu open, and checks the dialog with expectFocusIn. Entries are known by their index in
// mnuText: 0 copies, 1 opens the options, 3 the query, 5 the advanced find and 6 the note search,
// with separators at 2 and 4. The dialog entries are tied to buttons in cmdMain and are enabled or
// disabled with them.
class PopupTest : public OutputWindowTest {
protected:
    void SetUp() override {
        open();
        startAt(1, 1, 1);
    }

    QMenu* popup() const { return window->findChild<QMenu*>("mnuPopText"); }

    void rightClickOnPage() {
        // A scroll area takes its mouse events on the viewport, so a click sent to txtMain itself
        // would miss the page.
        QWidget* page = ui().txtMain->viewport();
        QTest::mousePress(page, Qt::RightButton, {}, QPoint(40, 20));
        EXPECT_FALSE(popup()->isVisible()) << "shown at the press";
        QTest::mouseRelease(page, Qt::RightButton, {}, QPoint(40, 20));
        QCoreApplication::processEvents();
    }

    // The entry chosen with the mouse, as the user does: the menu closes, then the entry acts.
    void choose(size_t entry) {
        QMenu* menu = popup();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ui().mnuText[entry]).center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }

    // The dialog is the active window and the control with the focus is one of its own.
    static void expectFocusIn(QWidget* dialog, const char* what) {
        ASSERT_TRUE(dialog) << what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible()) << what;
        EXPECT_EQ(QApplication::activeWindow(), dialog) << what;
        // An active dialog is not enough: without a focused control inside it, keys typed at once
        // would not reach its boxes.
        EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << what;
    }
};

TEST_F(PopupTest, TheRightButtonLetGoOverThePageShowsTheMenu) {
    ASSERT_TRUE(popup());
    EXPECT_FALSE(popup()->isVisible());
    rightClickOnPage();
    ASSERT_TRUE(popup()->isVisible());
    // Text and whether the entry is enabled; an empty text stands for a separator.
    const std::pair<QString, bool> entries[] = {
        {"Copy", true},
        {"Change How All Texts Look...", true},
        {"", true},
        {"&Search (Query) for many verses...", true},
        {"", true},
        {"&Find text (Advanced)...", true},
        {"Find text in your &notes...", true},
    };
    const QList<QAction*> actions = popup()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(entries)));
    for (size_t i = 0; i < std::size(entries); ++i) {
        QAction* action = actions[static_cast<qsizetype>(i)];
        // The same action at the same place: the other tests find an entry in the menu by its
        // index in mnuText.
        EXPECT_EQ(action, ui().mnuText[i]) << i;
        EXPECT_EQ(action->isSeparator(), entries[i].first.isEmpty()) << i;
        EXPECT_EQ(action->text(), entries[i].first) << i;
        EXPECT_EQ(action->isEnabled(), entries[i].second) << i;
    }
    popup()->hide();
    // The menu is not one of the bar's.
    EXPECT_FALSE(window->menuBar()->actions().contains(popup()->menuAction()));
}

TEST_F(PopupTest, TheRightClickKeepsTheSelectionThatCopyPutsOnTheClipboard) {
    QTextCursor cursor = ui().txtMain->textCursor();
    // "Genesis 1:1 " takes 12 characters and "In the beginning" 16, so the selection runs from 12
    // to 28.
    cursor.setPosition(12);
    cursor.setPosition(28, QTextCursor::KeepAnchor);
    ui().txtMain->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("before");
    rightClickOnPage();
    choose(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "In the beginning");
    EXPECT_EQ(ui().txtMain->textCursor().selectedText(), "In the beginning");
    EXPECT_TRUE(messages().empty());
}

TEST_F(PopupTest, EachEntryIsEnabledWithItsButtonAndPressesIt) {
    QToolButton* options = ui().cmdMain[9];
    // Choosing the entry has to press the button, and just once: the spy counts the button's
    // clicked signal, which opening the dialog directly would not raise.
    QSignalSpy pressed(options, &QToolButton::clicked);
    rightClickOnPage();
    EXPECT_TRUE(ui().mnuText[1]->isEnabled());
    choose(1);
    EXPECT_EQ(pressed.count(), 1);

    // Button and entry numbers differ: the query is button 5 but entry 3. The buttons are disabled
    // before the right click, so the entries must be up to date when the menu opens.
    for (const int button : {3, 4, 5}) ui().cmdMain[static_cast<size_t>(button)]->setEnabled(false);
    rightClickOnPage();
    for (const size_t entry : {3u, 5u, 6u}) EXPECT_FALSE(ui().mnuText[entry]->isEnabled()) << entry;
    popup()->hide();
}

TEST_F(PopupTest, TheDialogEntriesOpenTheirDialogsWithTheFocus) {
    rightClickOnPage();
    choose(5);
    expectFocusIn(ui().advancedFind, "advanced find");
    // Closed before the next right click, so that the main window can take the input and the next
    // check starts without this dialog.
    ui().advancedFind->close();

    rightClickOnPage();
    choose(6);
    expectFocusIn(ui().noteSearch.get(), "note search");
    ui().noteSearch->close();

    rightClickOnPage();
    choose(3);
    expectFocusIn(ui().queryForm, "query");
    ui().queryForm->close();

    rightClickOnPage();
    choose(1);
    expectFocusIn(ui().optionsForm, "options");
}

TEST_F(PopupTest, TheMenuKeyOpensTheMenuFromTheKeyboard) {
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_Menu);
    EXPECT_TRUE(popup()->isVisible());
    popup()->hide();
}

TEST_F(PopupTest, CtrlXCutsInATextBoxAndEndsTheProgramElsewhere) {
    ui().txtNote->setPlainText("keep cut");
    ui().txtFind->setText("find cut");
    struct Case {
        const char* what;
        std::function<QWidget*()> focus;
        std::function<QString()> textLeft;
        QString expected;
    };
    const Case cases[] = {
        {"the note pane",
         [&] {
             // "keep " is five characters, so from 5 to the end selects "cut", and the space stays
             // in the text left.
             QTextCursor cursor = ui().txtNote->textCursor();
             cursor.setPosition(5);
             cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
             ui().txtNote->setTextCursor(cursor);
             return ui().txtNote;
         },
         [&] { return ui().txtNote->toPlainText(); }, "keep "},
        {"the find box",
         [&] {
             // Start and length, not start and end: 5 and 3 select "cut".
             ui().txtFind->setSelection(5, 3);
             return ui().txtFind;
         },
         [&] { return ui().txtFind->text(); }, "find "},
    };
    for (const Case& c : cases) {
        giveFocus(c.focus());
        pressKey(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(c.textLeft(), c.expected) << c.what;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "cut") << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
    }

    // A dialog's text box: the query dialog's selects its whole text as it takes the focus.
    window->showQueryForm();
    QLineEdit* box = ui().queryForm->txtQuery[0];
    // Activation is asynchronous, and a key press reaches the box through the focus of the active
    // window, so the test waits here first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui().queryForm));
    box->setText("query text");
    box->setFocus();
    box->selectAll();
    // Sent to the window and not to the box, so Qt picks the receiver by focus, as for a real key.
    QTest::keyClick(ui().queryForm->windowHandle(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "query text");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PopupTest, CtrlXAndCtrlQEndTheProgramOutsideTheTextBoxes) {
    struct Case {
        const char* what;
        std::function<QWidget*()> focus;
        Qt::Key key;
    };
    // The note pane is a text box, where Ctrl+X would cut, but Ctrl+Q ends the program there too.
    const Case cases[] = {
        {"Ctrl+X on the page", [&] { return ui().txtMain; }, Qt::Key_X},
        {"Ctrl+X in the book box", [&] { return ui().cboBook; }, Qt::Key_X},
        {"Ctrl+Q in the note pane", [&] { return ui().txtNote; }, Qt::Key_Q},
    };
    for (const Case& c : cases) {
        // The case before has closed the window, so it is shown again; the help calls are cleared
        // so that the quit counted below is this case's own.
        showWindow();
        t.help.calls.clear();
        giveFocus(c.focus());
        pressKey(c.key, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible()) << c.what;
        // With the shutdown steps: the help viewer is told to quit.
        ASSERT_EQ(t.help.calls.size(), 1u) << c.what;
        EXPECT_EQ(t.help.calls[0].what, "quit") << c.what;
    }
}

}  // namespace
}  // namespace quillora::test
