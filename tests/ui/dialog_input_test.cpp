// SPDX-License-Identifier: GPL-2.0-or-later
// The dialogs driven as a user drives them: clicks and double clicks on their lines, Enter and
// Esc, their buttons and mnemonics, and the menu entries and keys that open them. A dialog that
// closes itself is still there when the event that closed it returns, and gone after it.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "bookmark_menu.h"
#include "command_bar.h"
#include "frm_about.h"
#include "frm_add_bookmark.h"
#include "frm_bookmarks.h"
#include "frm_compare.h"
#include "frm_help.h"
#include "frm_holy_text_find.h"
#include "frm_options.h"
#include "frm_query.h"
#include "frm_quick.h"
#include "help_menu.h"
#include "reading_window.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Drives the dialogs with clicks and keys against the reading window that SetUp opens, then checks
// what the gesture left behind: dialog open or gone, bookmark table, page, messages. The helpers
// open a dialog from the keyboard or a menu action, and expectClosedAfterItsEvent runs the gesture
// that should close it. The larger tests loop over tables of cases on one shared window, so a pass
// has to restore the state it relies on. Keys go to a given window, so the reading window is
// activated again after a dialog closes, before the next one is opened.
class DialogInputTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    // Alt and the menu's letter open it; the entry's letter chooses in it.
    void chooseFromMenuBar(Qt::Key menu, Qt::Key entry) {
        pressKeyIn(*window, menu, Qt::AltModifier);
        // With no popup open the cast gives null and the assertion leaves this helper only, not
        // the test. Callers therefore still check that their dialog exists.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << "no menu opened";
        // The letter goes straight to the popup, not to the window, so it picks an entry of the
        // open menu.
        QTest::keyClick(popup, entry);
        QCoreApplication::processEvents();
    }

    // The gesture closes the dialog once the events it posted have run. The input itself checks
    // that the control it went to lived until its event had been delivered.
    static void expectClosedAfterItsEvent(QWidget* dialog, const std::function<void()>& gesture) {
        // QPointer turns null when the dialog is destroyed, so the check after the gesture can be
        // made whether the dialog was deleted or merely hidden. A plain pointer could dangle
        // there.
        const QPointer<QWidget> alive(dialog);
        ASSERT_TRUE(alive && alive->isVisible());
        gesture();
        QCoreApplication::processEvents();
        EXPECT_TRUE(!alive || !alive->isVisible()) << "still open";
    }

    BookmarkMenu& bookmarks() { return *ui().bookmarks; }

    // A bookmark for the page's verse, named in the add dialog and taken with Enter.
    void addBookmark(double book, double chapter, double verse, const QString& name) {
        // The page has to stand on the verse before Ctrl+Insert, because the bookmark is made for
        // the verse the page shows.
        startAt(book, chapter, verse);
        giveFocus(ui().txtFind);
        pressKeyIn(*window, Qt::Key_Insert, Qt::ControlModifier);
        // Read only after the key press, since that is what opens the dialog.
        frmAddBookMark* dialog = bookmarks().addDialog;
        ASSERT_TRUE(dialog && dialog->isVisible());
        ASSERT_TRUE(activate(*dialog));
        typeTextIn(*dialog, name);
        expectClosedAfterItsEvent(dialog, [&] { pressKeyIn(*dialog, Qt::Key_Return); });
        ASSERT_TRUE(activate(*window));
    }

    // May return null. It uses EXPECT because the fatal ASSERT macros work only in functions
    // returning void, so the caller has to assert on the result before using it.
    frmBookmarks* openEditDialog() {
        bookmarks().mnuBookmark[1]->trigger();
        frmBookmarks* dialog = bookmarks().editDialog;
        EXPECT_TRUE(dialog && dialog->isVisible());
        if (dialog) {
            EXPECT_TRUE(activate(*dialog));
        }
        return dialog;
    }

    // Reads the program's own table, which changes only when a dialog commits, and not the list on
    // screen. Empty slots are skipped, so the names come in slot order and a gap left by a
    // deletion does not show.
    QStringList bookmarkNames() const {
        QStringList names;
        for (const Bookmark& bookmark : t.program->BookmarkTable)
            if (!bookmark.text.isEmpty()) names << bookmark.text;
        return names;
    }

    // What the list shows at the moment, including edits that are not committed yet. Compare with
    // bookmarkNames, which reads the table.
    static QStringList lines(const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        return texts;
    }

    // The order of adding fixes the rows the tests click: 0 is Creation, 1 is The bush, 2 is
    // Praise. The page ends on Genesis 2:7, which is none of the bookmarked verses, so a jump to a
    // bookmark can be told from staying put.
    void addThree() {
        addBookmark(1, 1, 1, "Creation");
        addBookmark(2, 3, 4, "The bush");
        addBookmark(19, 150, 2, "Praise");
        startAt(1, 2, 7);
    }
};

// Compared in full, so a change in the wording of the message fails the test. Update and Ok are
// both expected to give it.
const QString UpdateRefusal = "Please select a bookmark to update by clicking on it once.";

// Follows the edit box through one life of the dialog: opening, choosing, renaming, losing and
// regaining the focus, deleting, and moving by arrow keys. The rule is that the box holds text
// from the list only while a line is chosen; Update and Delete both clear the choice and the box.
TEST_F(DialogInputTest, TheEditBoxHoldsANameOnlyOnceItsRowIsChosen) {
    addThree();
    frmBookmarks* dialog = openEditDialog();
    ASSERT_TRUE(dialog);
    // The list has the focus and a current line, but no line is chosen yet.
    EXPECT_EQ(QApplication::focusWidget(), dialog->lstBookmark);
    EXPECT_TRUE(dialog->lstBookmark->selectedItems().isEmpty());
    EXPECT_EQ(dialog->txtEditBookMark->text(), "");

    clickRow(*dialog->lstBookmark, 1);
    EXPECT_EQ(dialog->txtEditBookMark->text(), "The bush");
    // The whole name is selected, so typing replaces it. Without the selection the new text would
    // join the old name, and the list below would not read "Burning bush".
    EXPECT_EQ(dialog->txtEditBookMark->selectedText(), "The bush");

    // Typed over the chosen name, Update (Alt+U) renames; the box is emptied and no line is chosen.
    dialog->txtEditBookMark->setFocus();
    typeTextIn(*dialog, "Burning bush");
    pressMnemonicIn(*dialog, Qt::Key_U);
    EXPECT_EQ(lines(dialog->lstBookmark), (QStringList{"Creation", "Burning bush", "Praise"}));
    EXPECT_EQ(dialog->txtEditBookMark->text(), "");
    EXPECT_TRUE(dialog->lstBookmark->selectedItems().isEmpty());

    // Back in front after the reading window had the focus, the box is still empty.
    ASSERT_TRUE(activate(*window));
    QCoreApplication::processEvents();
    ASSERT_TRUE(activate(*dialog));
    dialog->lstBookmark->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->txtEditBookMark->text(), "");

    // Delete (Alt+D) leaves no deleted name behind.
    clickRow(*dialog->lstBookmark, 0);
    EXPECT_EQ(dialog->txtEditBookMark->text(), "Creation");
    pressMnemonicIn(*dialog, Qt::Key_D);
    // The list drops the row at once, before Ok. The earlier rename is still there, which shows
    // that the edits add up within one dialog.
    EXPECT_EQ(lines(dialog->lstBookmark), (QStringList{"Burning bush", "Praise"}));
    EXPECT_EQ(dialog->txtEditBookMark->text(), "");

    // The arrow keys choose a line too: the first, then the next.
    dialog->lstBookmark->setFocus();
    // Nothing is chosen after the deletion, so the first Down has to choose row 0 and not step
    // past it to row 1. Only the second press reaches "Praise".
    pressKeyIn(*dialog, Qt::Key_Down);
    EXPECT_EQ(dialog->txtEditBookMark->text(), "Burning bush");
    pressKeyIn(*dialog, Qt::Key_Down);
    EXPECT_EQ(dialog->txtEditBookMark->text(), "Praise");
    EXPECT_TRUE(t.messages.shown.empty());
}

// Tries four ways of taking a typed name while no line is chosen. A refusal must leave the dialog
// open and the box, list and table as they were, which is why one dialog and one typed "Renamed"
// serve all four passes. The last part shows the same Ok succeeding once a line is chosen.
TEST_F(DialogInputTest, ANameTypedWithNoRowChosenIsNeverDroppedWithoutAWord) {
    addThree();
    frmBookmarks* dialog = openEditDialog();
    ASSERT_TRUE(dialog);
    // Clicking the box gives it the focus without choosing a line in the list.
    clickOn(*dialog->txtEditBookMark);
    typeTextIn(*dialog, "Renamed");
    const struct {
        const char* what;
        std::function<void()> gesture;
    } refusals[] = {
        {"Enter in the box", [&] { pressKeyIn(*dialog, Qt::Key_Return); }},
        {"a click on Update", [&] { clickOn(*dialog->cmdBookmark[0]); }},
        {"Alt+O", [&] { pressMnemonicIn(*dialog, Qt::Key_O); }},
        {"a click on Ok", [&] { clickOn(*dialog->cmdBookmark[4]); }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // Both records are emptied before the gesture, so the count of exactly one below belongs
        // to this pass alone.
        t.messages.shown.clear();
        t.messages.titled.clear();
        refusal.gesture();
        QCoreApplication::processEvents();
        // Fatal, because the next lines index entry 0. The titled record pairs the text with the
        // window title, while the shown record carries the icon as its second part.
        ASSERT_EQ(t.messages.titled.size(), 1u);
        EXPECT_EQ(t.messages.titled[0], std::pair(UpdateRefusal, QString("Select Bookmark Please")));
        EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->txtEditBookMark->text(), "Renamed");
        EXPECT_EQ(lines(dialog->lstBookmark), (QStringList{"Creation", "The bush", "Praise"}));
    }
    EXPECT_EQ(bookmarkNames(), (QStringList{"Creation", "The bush", "Praise"}));

    // Typed over a chosen line's name, Ok takes it as Update would.
    t.messages.shown.clear();
    // Choosing Praise puts its name in the box in place of the refused "Renamed", and the new name
    // is typed over it.
    clickRow(*dialog->lstBookmark, 2);
    dialog->txtEditBookMark->setFocus();
    typeTextIn(*dialog, "Psalm 150");
    expectClosedAfterItsEvent(dialog, [&] { pressMnemonicIn(*dialog, Qt::Key_O); });
    EXPECT_EQ(bookmarkNames(), (QStringList{"Creation", "The bush", "Psalm 150"}));
    EXPECT_TRUE(t.messages.shown.empty());
}

// Deletions are held in the dialog until it closes: Ok and Go to commit them, Esc and Cancel drop
// them. A case gives the gesture, the verse the page should show afterwards and the names that
// should remain in the table.
TEST_F(DialogInputTest, TheEditDialogsGesturesThatCloseIt) {
    const struct Case {
        const char* what;
        std::function<void(frmBookmarks&)> gesture;
        const char* shown;  // where the page starts afterwards
        QStringList kept;
    } cases[] = {
        {"a double click on a line goes there",
         [](frmBookmarks& d) { doubleClickRow(*d.lstBookmark, 2); }, "Psalms 150:2",
         {"Creation", "The bush", "Praise"}},
        {"a chosen line and Alt+G go there",
         [](frmBookmarks& d) {
             clickRow(*d.lstBookmark, 1);
             pressMnemonicIn(d, Qt::Key_G);
         },
         "Exodus 3:4", {"Creation", "The bush", "Praise"}},
        {"Go to clicked after a deletion commits it",
         [](frmBookmarks& d) {
             // Deleting row 0 removes Creation and moves the others up, so the second click on row
             // 0 chooses The bush. Go to then lands on Exodus 3:4 and the table keeps The bush and
             // Praise.
             clickRow(*d.lstBookmark, 0);
             clickOn(*d.cmdBookmark[2]);
             clickRow(*d.lstBookmark, 0);
             clickOn(*d.cmdBookmark[1]);
         },
         "Exodus 3:4", {"The bush", "Praise"}},
        {"Esc drops a deletion",
         [](frmBookmarks& d) {
             clickRow(*d.lstBookmark, 0);
             clickOn(*d.cmdBookmark[2]);
             pressKeyIn(d, Qt::Key_Escape);
         },
         "Genesis 2:7", {"Creation", "The bush", "Praise"}},
        {"Alt+C drops a deletion",
         [](frmBookmarks& d) {
             clickRow(*d.lstBookmark, 0);
             clickOn(*d.cmdBookmark[2]);
             pressMnemonicIn(d, Qt::Key_C);
         },
         "Genesis 2:7", {"Creation", "The bush", "Praise"}},
        {"Ok clicked commits a deletion",
         [](frmBookmarks& d) {
             clickRow(*d.lstBookmark, 1);
             clickOn(*d.cmdBookmark[2]);
             clickOn(*d.cmdBookmark[4]);
         },
         "Genesis 2:7", {"Creation", "Praise"}},
    };
    addThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have committed a deletion, so the three entries are put back before
        // the dialog opens. Otherwise the Esc case, which follows one that removes Creation, could
        // not find that name kept.
        t.program->BookmarkTable = {};
        t.program->BookmarkTable[0] = {"Creation", 1, 1, 1};
        t.program->BookmarkTable[1] = {"The bush", 2, 3, 4};
        t.program->BookmarkTable[2] = {"Praise", 19, 150, 2};
        window->CreateMenu();
        startAt(1, 2, 7);
        frmBookmarks* dialog = openEditDialog();
        ASSERT_TRUE(dialog);
        expectClosedAfterItsEvent(dialog, [&] { c.gesture(*dialog); });
        EXPECT_EQ(shownVerse(), c.shown);
        EXPECT_EQ(bookmarkNames(), c.kept);
        // The three boxes must agree with the page after a jump as well as after a cancel:
        // "Exodus", "3" and "4" join to "Exodus 3:4".
        EXPECT_EQ(ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                      ui().cboVerse->currentText(),
                  QString::fromStdString(shownVerse()));
        // The messages are not cleared between cases, so one from an earlier pass would fail here
        // too.
        EXPECT_TRUE(t.messages.shown.empty());
        ASSERT_TRUE(activate(*window));
    }
}

// Three gestures that take the typed name and three that drop it, by key, mnemonic and click. Only
// the names in the table are compared, not the verses they point to.
TEST_F(DialogInputTest, TheAddDialogsButtonsAndKeys) {
    const struct Case {
        const char* what;
        QString typed;
        std::function<void(frmAddBookMark&)> gesture;
        QStringList added;
    } cases[] = {
        {"Enter takes the name", "Creation", [](frmAddBookMark& d) { pressKeyIn(d, Qt::Key_Return); }, {"Creation"}},
        {"Alt+O takes it", "Light", [](frmAddBookMark& d) { pressMnemonicIn(d, Qt::Key_O); }, {"Light"}},
        {"Ok clicked takes it", "Day", [](frmAddBookMark& d) { clickOn(*d.cmdAddBookMark[0]); }, {"Day"}},
        {"Esc drops it", "Gone", [](frmAddBookMark& d) { pressKeyIn(d, Qt::Key_Escape); }, {}},
        {"Alt+C drops it", "Gone", [](frmAddBookMark& d) { pressMnemonicIn(d, Qt::Key_C); }, {}},
        {"Cancel clicked drops it", "Gone", [](frmAddBookMark& d) { clickOn(*d.cmdAddBookMark[1]); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty table lets the case's list of added names be compared with the
        // whole table, and an empty list then means nothing was stored.
        t.program->BookmarkTable = {};
        window->CreateMenu();
        giveFocus(ui().txtFind);
        pressKeyIn(*window, Qt::Key_Insert, Qt::ControlModifier);
        frmAddBookMark* dialog = bookmarks().addDialog;
        ASSERT_TRUE(dialog && dialog->isVisible());
        ASSERT_TRUE(activate(*dialog));
        // The box has the focus as soon as the dialog opens, so the name can be typed without a
        // click.
        EXPECT_EQ(QApplication::focusWidget(), dialog->txtAddBookMark);
        typeTextIn(*dialog, c.typed);
        expectClosedAfterItsEvent(dialog, [&] { c.gesture(*dialog); });
        EXPECT_EQ(bookmarkNames(), c.added);
        ASSERT_TRUE(activate(*window));
    }
}

TEST_F(DialogInputTest, TheOptionsDialogFromItsMenuEntriesWithEnterAsOkAndEscAsCancel) {
    const struct Case {
        Qt::Key entry;
        // Position of the tab the entry should bring to the front, counted from 0.
        int tab;
        std::function<void(frmOptions&)> gesture;
    } cases[] = {
        {Qt::Key_M, 0, [](frmOptions& d) { pressKeyIn(d, Qt::Key_Escape); }},
        {Qt::Key_N, 2, [](frmOptions& d) { pressKeyIn(d, Qt::Key_Return); }},
        {Qt::Key_Q, 1, [](frmOptions& d) { clickOn(*d.cdmOption[0]); }},
        {Qt::Key_G, 3, [](frmOptions& d) { clickOn(*d.cdmOption[1]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        chooseFromMenuBar(Qt::Key_O, c.entry);
        frmOptions* dialog = ui().optionsForm;
        ASSERT_TRUE(dialog && dialog->isVisible());
        ASSERT_TRUE(activate(*dialog));
        EXPECT_EQ(dialog->tabOptions->currentIndex(), c.tab);
        // The flag has to follow the dialog: set while it is open and cleared again however it is
        // closed, by key or by button.
        EXPECT_TRUE(t.program->OptionsDialogOpen);
        expectClosedAfterItsEvent(dialog, [&] { c.gesture(*dialog); });
        EXPECT_FALSE(t.program->OptionsDialogOpen);
        ASSERT_TRUE(activate(*window));
    }
    // Ctrl+O opens the General tab.
    pressKeyIn(*window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(ui().optionsForm && ui().optionsForm->isVisible());
    // The same tab that Alt+O and then G reached in the table above.
    EXPECT_EQ(ui().optionsForm->tabOptions->currentIndex(), 3);
}

TEST_F(DialogInputTest, TheCompareWindowsKeysButtonsAndMenu) {
    const struct Case {
        const char* what;
        std::function<void(frmCompare&)> gesture;
    } cases[] = {
        {"Esc", [](frmCompare& c) { pressKeyIn(c, Qt::Key_Escape); }},
        {"Alt+C", [](frmCompare& c) { pressMnemonicIn(c, Qt::Key_C); }},
        {"Close clicked", [](frmCompare& c) { clickOn(*c.Command1); }},
        {"Ctrl+X", [](frmCompare& c) { pressKeyIn(c, Qt::Key_X, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Ctrl+T, because the compare window opens on the verse the page shows.
        startAt(1, 2, 7);
        pressKeyIn(*window, Qt::Key_T, Qt::ControlModifier);
        frmCompare* compare = ui().compareForm;
        ASSERT_TRUE(compare && compare->isVisible());
        ASSERT_TRUE(activate(*compare));
        // Only the beginning is compared, so the check rests on the reference and not on the verse
        // text after it.
        EXPECT_TRUE(compare->txtCompare->toPlainText().startsWith("Genesis 2:7"));
        // The reading window moves on; Enter and Alt+S bring the compare window after it.
        startAt(1, 5, 3);
        // The key goes to the compare window, while startAt moved the reading window; the new
        // reference shows that the one took its verse from the other.
        pressKeyIn(*compare, Qt::Key_Return);
        EXPECT_TRUE(compare->txtCompare->toPlainText().startsWith("Genesis 5:3"));
        startAt(2, 1, 2);
        pressMnemonicIn(*compare, Qt::Key_S);
        EXPECT_TRUE(compare->txtCompare->toPlainText().startsWith("Exodus 1:2"));
        expectClosedAfterItsEvent(compare, [&] { c.gesture(*compare); });
        ASSERT_TRUE(activate(*window));
    }
}

// Opens the advanced search and leaves it up, then runs through the help dialogs. Quick help,
// quick keys and about are each opened twice and closed by a different gesture each time, which
// also shows that they can be opened again.
TEST_F(DialogInputTest, TheHelpMenuAndTheAdvancedSearchFromTheKeyboard) {
    chooseFromMenuBar(Qt::Key_S, Qt::Key_D);
    ASSERT_TRUE(ui().advancedFind && ui().advancedFind->isVisible());

    const struct Case {
        Qt::Key entry;
        // A function and not a pointer, so the dialog is looked up after the menu entry has been
        // chosen. A pointer read while the table is built would predate the opening.
        std::function<QWidget*()> opened;
        // Takes a plain QWidget so that one table serves three dialog types. The last case casts
        // to frmAbout, which holds because its own lookup returns the about dialog.
        std::function<void(QWidget&)> gesture;
    } cases[] = {
        {Qt::Key_H, [&]() -> QWidget* { return ui().helpMenu->quickHelp; },
         [](QWidget& w) { pressMnemonicIn(w, Qt::Key_C); }},
        {Qt::Key_H, [&]() -> QWidget* { return ui().helpMenu->quickHelp; },
         [](QWidget& w) { pressKeyIn(w, Qt::Key_Escape); }},
        {Qt::Key_Q, [&]() -> QWidget* { return ui().helpMenu->quickKeys; },
         [](QWidget& w) { pressKeyIn(w, Qt::Key_Return); }},
        {Qt::Key_Q, [&]() -> QWidget* { return ui().helpMenu->quickKeys; },
         [](QWidget& w) { pressMnemonicIn(w, Qt::Key_O); }},
        {Qt::Key_A, [&]() -> QWidget* { return ui().helpMenu->about; },
         [](QWidget& w) { pressKeyIn(w, Qt::Key_Escape); }},
        {Qt::Key_A, [&]() -> QWidget* { return ui().helpMenu->about; },
         [](QWidget& w) { clickOn(*static_cast<frmAbout&>(w).cmdOk); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.entry).toString().toStdString());
        // At the top of the loop, because the advanced search or the dialog of the previous case
        // may have been the active window.
        ASSERT_TRUE(activate(*window));
        chooseFromMenuBar(Qt::Key_H, c.entry);
        QWidget* opened = c.opened();
        ASSERT_TRUE(opened && opened->isVisible());
        ASSERT_TRUE(activate(*opened));
        expectClosedAfterItsEvent(opened, [&] { c.gesture(*opened); });
    }
}

TEST_F(DialogInputTest, TheQuickKeyListingStaysInFrontAndLeavesTheKeysToThePage) {
    chooseFromMenuBar(Qt::Key_H, Qt::Key_Q);
    frmQuick* quick = ui().helpMenu->quickKeys;
    ASSERT_TRUE(quick && quick->isVisible());
    ASSERT_TRUE(activate(*quick));
    startAt(1, 1, 1);
    // The user clicks the reading window: the listing comes back in front, the keys stay there.
    ASSERT_TRUE(activate(*window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(quick->isVisible());
    // Staying in front must not mean taking the keyboard. This is checked here and again after the
    // key press, once pending events have run.
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_PageDown);
    // Page Down moves from 1:1 to 1:12, eleven verses on, although the find box has the focus and
    // the listing is still open.
    EXPECT_EQ(shownVerse(), "Genesis 1:12");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

// The names a screen reader speaks for a control: its own, and those of the labels it has.
QStringList spokenLabels(QWidget* widget) {
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty list, so the comparison fails in the
    // test instead of a null pointer being used.
    if (!face) return names;
    // Asks for the objects that label this widget, such as a QLabel that has it as its buddy, and
    // collects their names.
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        if (label) names << label->text(QAccessible::Name);
    return names;
}

TEST_F(DialogInputTest, AScreenReaderHearsWhatEachBoxStandsForAndTheSplitterIsNoButton) {
    QAccessibleInterface* splitter = QAccessible::queryAccessibleInterface(ui().cmdSplitterBar);
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->role(), QAccessible::Separator);
    EXPECT_EQ(splitter->text(QAccessible::Name), "Splitter between page and note");

    pressKeyIn(*window, Qt::Key_T, Qt::ControlModifier);
    frmCompare* compare = ui().compareForm;
    ASSERT_TRUE(compare);
    EXPECT_EQ(spokenLabels(compare->cboBook), QStringList{"Book"});
    EXPECT_EQ(spokenLabels(compare->cboChapter), QStringList{"Chapter"});
    EXPECT_EQ(spokenLabels(compare->cboVerse), QStringList{"Verse"});
    // Closed, and its events run, before the reading window is activated for the next menu.
    pressKeyIn(*compare, Qt::Key_Escape);
    QCoreApplication::processEvents();

    ASSERT_TRUE(activate(*window));
    chooseFromMenuBar(Qt::Key_H, Qt::Key_H);
    frmHelp* quick = ui().helpMenu->quickHelp;
    ASSERT_TRUE(quick);
    const QStringList samples{"Testament", "Book", "Chapter", "Verse"};
    // The names are paired with the boxes by index, so Combo1 may hold no more entries than the
    // four samples. A box may have further labels, hence contains and not equality.
    for (size_t i = 0; i < quick->Combo1.size(); ++i)
        EXPECT_TRUE(spokenLabels(quick->Combo1[i]).contains(samples[static_cast<qsizetype>(i)])) << i;
    pressKeyIn(*quick, Qt::Key_Escape);
    QCoreApplication::processEvents();

    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_S, Qt::ControlModifier);
    frmQuery* query = ui().queryForm;
    ASSERT_TRUE(query && query->isVisible());
    for (size_t i = 0; i < query->cboAndOr.size(); ++i) {
        // The box at index i joins two neighbouring texts counted from 1: index 0 gives "Between
        // text 1 and 2", index 1 gives "Between text 2 and 3".
        const QString between = QString("Between text %1 and %2").arg(i + 1).arg(i + 2);
        EXPECT_TRUE(spokenLabels(query->cboAndOr[i]).contains(between)) << between.toStdString();
    }
}

}  // namespace
}  // namespace quillora::test
