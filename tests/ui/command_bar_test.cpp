// SPDX-License-Identifier: GPL-2.0-or-later
// The tool-bar buttons with their hints, the Search and Tools menus, and the find box.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QWindow>
#include <stdexcept>

#include "command_bar.h"
#include "finder.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

// Drives the command bar by mouse, keyboard and menu, and checks what the user then sees: the
// caption, the page, the selection, the boxes and the messages. Most tests place the window with
// startAt, act on a button by its index in cmdMain, and compare the verse that shownVerse reads.
// Messages pile up in t.messages.shown, so the loops that check them clear the list before each
// action. A second fixture opens a few verses with quote characters and puts them through the same
// find button.
class CommandBarTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
    // The events go straight to the widget, so the result does not depend on where the real
    // pointer is. sendEvent returns after the widget has handled them, and the caption can be read
    // at once. No button is held in the move, which makes it a hover and not a drag.
    void hover(QWidget* widget) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(widget, &enter);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // The index is not checked, and a negative one would become a huge unsigned number. The tests
    // here use 0 and 3 to 10.
    QToolButton* button(int n) const { return ui().cmdMain[static_cast<size_t>(n)]; }
};

TEST_F(CommandBarTest, TheMouseOverAButtonPutsItsHintInTheCaption) {
    // All rows run in one window without a reset, so each hint must also replace the one before
    // it: the row for 6 fails if the caption still reads "Query pages".
    const std::pair<int, QString> cases[] = {
        {0, "Print"},        {3, "Search study notes"}, {4, "Advanced search"}, {5, "Query pages"},
        {6, "UnQuery pages"}, {9, "Options"},           {7, "Find previous"},   {8, "Find next"},
        {10, "Help"},
    };
    for (const auto& [n, hint] : cases) {
        hover(button(n));
        EXPECT_EQ(window->windowTitle(), "Quillora King James [Genesis 1:1]: " + hint) << n;
    }
    // The find box has no hint of its own. Moving onto it must take away the last one, "Help",
    // with its colon.
    hover(ui().txtFind);
    EXPECT_EQ(window->windowTitle(), "Quillora King James [Genesis 1:1]");
}

TEST_F(CommandBarTest, TheHintNamesTheVerseOfThePage) {
    startAt(19, 150, 2);
    hover(button(8));
    EXPECT_EQ(window->windowTitle(), "Quillora King James [Psalms 150:2]: Find next");
    // Back and forth over one button sets the caption once.
    int changes = 0;
    // Connected after the first hover, so the count starts from a settled caption. It catches a
    // caption that is changed and put back between hovers, which comparing the final text would
    // miss.
    QObject::connect(window.get(), &QWidget::windowTitleChanged, [&changes] { ++changes; });
    hover(button(8));
    hover(button(8));
    EXPECT_EQ(changes, 0);
}

TEST_F(CommandBarTest, TheSearchAndToolsMenusCarryTheirCaptionsAndShortcuts) {
    struct Entry {
        QString caption;
        QString shortcut;
    };
    const Entry search[] = {{"&Search (Query) for many pages...", "Ctrl+S"},
                            {"Find P&revious", "Ctrl+R"},
                            {"Find &Next", "Ctrl+N"},
                            {"Show &All Adjacent Pages", "Ctrl+A"},
                            {"", ""},
                            {"Find text in your &notes...", "Ctrl+Y"},
                            {"A&dvanced Search...", ""},
                            {"", ""},
                            {"&Go to Reference...", "Ctrl+L"},
                            {"Find &Text", "Ctrl+F"}};
    const Entry tools[] = {{"Make &Index...", "Ctrl+I"}, {"Compare Two &Bibles", "Ctrl+T"}};
    EXPECT_EQ(ui().mnuSearchMenu->title(), "&Search");
    EXPECT_EQ(ui().mnuToolMenu->title(), "&Tools");
    // The entries come in as a reference to an array, which keeps their length for std::size: 10
    // rows for Search and 2 for Tools.
    const auto check = [](const QMenu* menu, const auto& entries) {
        const QList<QAction*> actions = menu->actions();
        // The loop below indexes the actions by the table's length, so a different count must stop
        // it. The fatal check leaves only the lambda, and the Tools menu is still checked after a
        // wrong Search menu.
        ASSERT_EQ(static_cast<size_t>(actions.size()), std::size(entries)) << menu->title().toStdString();
        for (size_t i = 0; i < std::size(entries); ++i) {
            const QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->isSeparator(), entries[i].caption.isEmpty()) << i;
            EXPECT_EQ(action->text(), entries[i].caption) << i;
            EXPECT_EQ(action->shortcut(), QKeySequence(entries[i].shortcut)) << entries[i].caption.toStdString();
        }
    };
    check(ui().mnuSearchMenu, search);
    check(ui().mnuToolMenu, tools);
}

TEST_F(CommandBarTest, EveryButtonWorksAndTheSearchMenuFollowsTheButtons) {
    for (const int n : {0, 3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(button(n)->isEnabled()) << n;
    // The Search menu follows the buttons it presses.
    const std::pair<int, int> pressed[] = {{0, 5}, {1, 7}, {2, 8}, {3, 6}, {5, 3}};
    for (const auto& [entry, n] : pressed)
        EXPECT_EQ(ui().mnuSearch[static_cast<size_t>(entry)]->isEnabled(), button(n)->isEnabled()) << entry;
}

TEST_F(CommandBarTest, FindNextAndPreviousMoveToTheNearestVerseWithTheText) {
    struct Case {
        double book, chapter, verse;
        QString find;
        int button;  // 7 previous, 8 next
        std::string shown;
        QString selected;
        QString message;
    };
    // A miss leaves the page where it was and selects the match in the starting verse: forward
    // from 1:5 the page stays on 1:5 with "light" selected, and one message is shown. The last row
    // shows that the search crosses books, going back from Revelation to Psalms.
    const Case cases[] = {
        {1, 1, 1, "light", 8, "Genesis 1:3", "light", ""},
        // The current verse is never the result.
        {1, 1, 3, "light", 8, "Genesis 1:4", "light", ""},
        {1, 1, 5, "light", 7, "Genesis 1:4", "light", ""},
        {1, 1, 5, "light", 8, "Genesis 1:5", "light",
         "After the current verse no other contained the text: \nlight"},
        {1, 1, 3, "light", 7, "Genesis 1:3", "light",
         "Prior to the current verse no other contained the text: \nlight"},
        // Another letter case finds the verse, and the selection is what the find matched.
        {1, 1, 1, "LIGHT", 8, "Genesis 1:3", "light", ""},
        // The pattern characters keep their meaning, in the find and in the selection.
        {1, 1, 1, "Let*light", 8, "Genesis 1:3", "Let there be light", ""},
        {1, 1, 1, "Psalms 150:4 t?xt", 8, "Psalms 150:4", "Psalms 150:4 text", ""},
        {1, 1, 1, "Proverbs 1:17", 8, "Proverbs 1:17", "Proverbs 1:17", ""},
        {66, 22, 20, "Psalms 150:4", 7, "Psalms 150:4", "Psalms 150:4", ""},
    };
    for (const auto& c : cases) {
        // The find of the case before has moved the page, so each case sets its own start.
        startAt(c.book, c.chapter, c.verse);
        t.messages.shown.clear();
        ui().txtFind->setText(c.find);
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        const std::string what = c.find.toStdString() + " from " + std::to_string(c.verse);
        EXPECT_EQ(shownVerse(), c.shown) << what;
        EXPECT_EQ(ui().txtMain->textCursor().selectedText(), c.selected) << what;
        if (!c.selected.isEmpty()) {
            // The selected text alone could be a later occurrence. Comparing its start with
            // indexOf ties it to the first one on the page.
            EXPECT_EQ(ui().txtMain->textCursor().selectionStart(), ui().txtMain->toPlainText().indexOf(c.selected))
                << what;
        }
        // The page's caption, and the boxes on the verse found.
        EXPECT_EQ(window->windowTitle().toStdString(), "Quillora King James [" + c.shown + "] ") << what;
        const QString shown = QString::fromStdString(c.shown);
        EXPECT_EQ(ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                      ui().cboVerse->currentText(),
                  shown)
            << what;
        // Checked after hits and misses alike, so a find that leaves the record set in another
        // form is caught either way.
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table) << what;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(t.messages.shown.empty()) << what;
        } else {
            ASSERT_EQ(t.messages.shown.size(), 1u) << what;
            EXPECT_EQ(t.messages.shown[0].first, c.message);
        }
    }
}

TEST_F(CommandBarTest, EnterInTheFindBoxFindsTheNextVerse) {
    giveFocus(ui().txtFind);
    QTest::keyClicks(ui().txtFind, "light");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    // Qt has separate key codes for Return and for the keypad's Enter, so both are tried. This
    // find starts at 1:3, where the first one ended, and therefore reaches 1:4.
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(shownVerse(), "Genesis 1:4");
    EXPECT_EQ(ui().txtMain->textCursor().selectedText(), "light");
    EXPECT_EQ(ui().cboVerse->currentText(), "4");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(CommandBarTest, AnEmptyFindBoxAsksForText) {
    startAt(1, 1, 5);
    for (const int n : {7, 8}) {
        t.messages.shown.clear();
        // With the focus in the page first, the last check of the loop passes only if the click
        // brings it to the find box.
        giveFocus(ui().txtMain);
        QTest::mouseClick(button(n), Qt::LeftButton);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].first, "Please enter some text to look for.");
        EXPECT_EQ(shownVerse(), "Genesis 1:5");
        EXPECT_EQ(QApplication::focusWidget(), ui().txtFind);
    }
}

// Qt takes "[*]" in a title for its modified-marker; the caption quoting the find text must
// show it as typed. The caption is looked at while the message of the failed search is up.
TEST_F(CommandBarTest, TheSearchCaptionShowsTheFindTextAsTyped) {
    for (const QString text : {"[*]", "[*][*]", "a [*] b"}) {
        QString shownTitle;
        // The window handle holds the title after Qt has dealt with the marker, while
        // windowTitle() would give back the string as it was set and hide a lost "[*]". If no
        // message comes up, shownTitle stays empty and the comparison fails.
        t.messages.whileShown = [&](const QString&) { shownTitle = window->windowHandle()->title(); };
        ui().txtFind->setText(text);
        QTest::mouseClick(button(8), Qt::LeftButton);
        // The hook refers to shownTitle, which ends with this pass of the loop, so it is removed
        // first.
        t.messages.whileShown = nullptr;
        EXPECT_EQ(shownTitle, "Searching for " + text);
        // The page's own caption is back afterwards, shown as it was given.
        EXPECT_EQ(window->windowHandle()->title(), "Quillora King James [Genesis 1:1] ");
    }
}

// A failure that is not the database's own (here the message box) is told at the end of the
// handler and does not reach the event loop; the record set is back in its table form.
TEST_F(CommandBarTest, AFindThatFailsOtherwiseIsReportedNotThrown) {
    startAt(1, 1, 5);
    bool thrown = false;
    t.messages.whileShown = [&](const QString& text) {
        if (thrown || !text.startsWith("After the current verse")) return;
        // Set before the throw, as nothing after it runs. Without this flag the test could pass
        // although the failure never happened.
        thrown = true;
        throw std::runtime_error("the message box could not be shown");
    };
    ui().txtFind->setText("no such words anywhere");
    EXPECT_NO_THROW(button(8)->click());
    t.messages.whileShown = nullptr;
    ASSERT_TRUE(thrown);
    EXPECT_EQ(t.messageTexts().back(), "Error in Finding Text: \n\nthe message box could not be shown");
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(shownVerse(), "Genesis 1:5");
}

TEST_F(CommandBarTest, TheMenuEntriesPressTheFindButtons) {
    ui().txtFind->setText("light");
    ui().mnuSearch[2]->trigger();
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    ui().mnuSearch[2]->trigger();
    ui().mnuSearch[1]->trigger();
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    EXPECT_EQ(ui().cboVerse->currentText(), "3");
}

// The menus' shortcuts work wherever the focus is, also in the text controls that know the same
// keys for themselves.
TEST_F(CommandBarTest, MenuShortcutsReachTheMenuFromEveryTextControl) {
    ui().txtFind->setText("light");
    // The list's type is written out because the controls are of different classes, from which no
    // common pointer type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{ui().txtFind, ui().txtMain, ui().txtNote}) {
        const std::string what = control->objectName().toStdString();
        startAt(1, 1, 1);
        giveFocus(control);
        pressKey(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(shownVerse(), "Genesis 1:3") << what;
        pressKey(Qt::Key_N, Qt::ControlModifier);
        // The find may have moved the focus, so it is given again and Ctrl+R also starts from this
        // control. The page goes from 1:3 to 1:4 and back to 1:3.
        giveFocus(control);
        pressKey(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(shownVerse(), "Genesis 1:3") << what;
    }
    // Ctrl+A is also the boxes' own "select all": there it selects all, as Ctrl+X cuts there; in
    // the page, which takes no typing, the menu comes first.
    QAction* adjacent = ui().mnuSearch[3];
    // A disabled action ignores its shortcut. Enabling it here makes the count depend on the
    // focused control alone.
    adjacent->setEnabled(true);
    int triggered = 0;
    QObject::connect(adjacent, &QAction::triggered, [&triggered] { ++triggered; });
    for (QWidget* control : std::initializer_list<QWidget*>{ui().txtFind, ui().txtMain, ui().txtNote}) {
        giveFocus(control);
        pressKey(Qt::Key_A, Qt::ControlModifier);
    }
    // Three would mean that the menu took the key from the boxes too, zero that the page kept it.
    EXPECT_EQ(triggered, 1);
}

// Verse texts with quote characters of both kinds.
class QuotedFindTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        // The first verse has no quotes, so the search starts where nothing can match.
        open({{1, 1, 1, "In the beginning", {}},
              {1, 1, 2, "And Pharaoh's daughter came down", {}},
              {1, 1, 3, "And he said, \"Go in peace\"", {}},
              {1, 1, 4, "Neither 'single' nor \"double\" quoted ''twice''", {}},
              {1, 1, 5, "The end", {}}});
    }
};

TEST_F(QuotedFindTest, QuotesInTheFindTextAreSearchedLikeAnyOtherText) {
    // Quotes stand at the start, in the middle and at the end of the texts. The doubled ones must
    // stay doubled to match verse 4.
    const std::pair<QString, std::string> cases[] = {
        {"Pharaoh's", "Genesis 1:2"},
        {"\"Go in", "Genesis 1:3"},
        {"'single' nor \"double\"", "Genesis 1:4"},
        {"''twice''", "Genesis 1:4"},
        {"said, \"", "Genesis 1:3"},
    };
    for (const auto& [find, shown] : cases) {
        startAt(1, 1, 1);
        t.messages.shown.clear();
        ui().txtFind->setText(find);
        QTest::mouseClick(ui().cmdMain[8], Qt::LeftButton);
        EXPECT_EQ(shownVerse(), shown) << find.toStdString();
        EXPECT_EQ(ui().txtMain->textCursor().selectedText(), find) << find.toStdString();
        EXPECT_TRUE(t.messages.shown.empty()) << find.toStdString() << ": "
                                              << (t.messages.shown.empty() ? "" : t.messages.shown[0].first.toStdString());
    }
}

}  // namespace
}  // namespace quillora::test
