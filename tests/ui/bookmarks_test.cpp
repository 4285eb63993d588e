// SPDX-License-Identifier: GPL-2.0-or-later
// Bookmarks: the add and edit dialogs against the slots, the menu and the stored settings; the
// full table; going to a bookmark in another translation, after a restart and in query mode.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "bookmark_menu.h"
#include "bookmarks.h"
#include "engine.h"
#include "reference.h"
#include "frm_add_bookmark.h"
#include "frm_bookmarks.h"
#include "query_mode.h"
#include "reading_window.h"
#include "settings.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// The tests work the bookmark menu and its add and edit dialogs by triggering actions and clicking
// buttons, as a user would, and then compare what the different holders of the bookmarks say. A
// Mark is the plain value to which both the program's table and the settings file are reduced, so
// that one expected list checks the two. New bookmarks take their verse from where the page
// starts, so the page is moved before the add dialog is used. Edits go to a working copy in the
// edit dialog and reach the table, the menu and the file when Ok or Go to commits them. The last
// test leaves the windows out and checks the seek for a bookmark's verse on a table alone.
struct Mark {
    QString text;
    long long book, chapter, verse;
    bool operator==(const Mark&) const = default;
};

// GoogleTest prints a failed comparison through this operator. The quotes make surrounding blanks
// visible, as in "  In the beginning " 1 1:1.
std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    return out << '"' << mark.text.toStdString() << "\" " << mark.book << ' ' << mark.chapter << ':' << mark.verse;
}

class BookmarksTest : public ReadingWindowTest {
public:
    BookmarkMenu& menu() { return *ui().bookmarks; }

    // Entry 0 of the bookmark menu opens the add dialog. Events are processed before the pointer
    // is read, and the pointer can be null if nothing opened, so callers assert it before use.
    frmAddBookMark* openAddDialog() {
        menu().mnuBookmark[0]->trigger();
        QCoreApplication::processEvents();
        return menu().addDialog;
    }

    // Adds a bookmark for the verse the page starts at, through the add dialog.
    void add(double book, double chapter, double verse, const QString& description) {
        // The dialog is given a description but no verse: it takes the verse the page starts at.
        // The page stays there afterwards, so a test that needs another starting place must call
        // startAt again.
        startAt(book, chapter, verse);
        frmAddBookMark* dialog = openAddDialog();
        // A failed ASSERT returns from this helper and not from the test that called it, which is
        // also why the helper returns void.
        ASSERT_TRUE(dialog);
        dialog->txtAddBookMark->setText(description);
        dialog->cmdAddBookMark[0]->click();
        QCoreApplication::processEvents();
    }

    frmBookmarks* openEditDialog() {
        menu().mnuBookmark[1]->trigger();
        QCoreApplication::processEvents();
        return menu().editDialog;
    }

    // Hands back the dialog already on screen, so that successive steps work on the same working
    // copy. A new one is opened when there is none or when the last one was hidden; the null test
    // has to come first.
    frmBookmarks* edit() {
        if (!menu().editDialog || menu().editDialog->isHidden()) openEditDialog();
        return menu().editDialog;
    }

    void chooseRow(int row) { edit()->lstBookmark->setCurrentRow(row); }

    // The filled run of the table, which must start at slot 0 and have no gap.
    std::vector<Mark> filledRun() const {
        std::vector<Mark> marks;
        bool ended = false;
        for (const Bookmark& b : t.program->BookmarkTable) {
            // An empty text marks a free slot. With "Creation", an empty slot and "Praise", the
            // empty slot sets ended, and "Praise" then fails the gap check but is still collected,
            // so the later comparison shows the whole content.
            if (b.text.isEmpty()) {
                ended = true;
                EXPECT_EQ(b.book + b.chapter + b.verse, 0) << "a free slot keeps its numbers";
                continue;
            }
            EXPECT_FALSE(ended) << "a gap before " << b.text.toStdString();
            marks.push_back({b.text, b.book, b.chapter, b.verse});
        }
        return marks;
    }

    std::vector<QString> menuCaptions() const {
        std::vector<QString> captions;
        const auto actions = ui().mnuBookmarkMenu->actions();
        // The first three actions are the menu's own entries, so the bookmark in slot n stands at
        // index n + 3. Captions come back as the menu holds them, with an ampersand doubled.
        for (qsizetype i = 3; i < actions.size(); ++i) captions.push_back(actions[i]->text());
        return captions;
    }

    // The bookmarks as the settings file holds them, read afresh from the disk.
    std::vector<Mark> stored() const {
        const SettingsStore store(t.settings->fileName());
        std::vector<Mark> marks;
        for (int slot = 0; slot < BookmarkSlots; ++slot) {
            const auto entry = [&](const char* stem) {
                // A missing entry reads as an empty string, so a slot that was not written counts
                // as free.
                return store.read(stem + QString::number(slot)).value_or(QString());
            };
            // Free slots are passed over without a complaint, unlike in filledRun: this list tells
            // what is stored and in which order, not in which slot.
            if (entry("BookmarkTEXT").isEmpty()) continue;
            marks.push_back({entry("BookmarkTEXT"), entry("BookmarkBook").toLongLong(),
                             entry("BookmarkChapter").toLongLong(), entry("BookmarkVerse").toLongLong()});
        }
        return marks;
    }

    // Ends the run as closing the window does and starts again on the same settings file.
    void restart() {
        // The order matters: the window works on the program and the program was given a reference
        // to the settings, so they go in that order. The file name is taken while the old store
        // still exists.
        window->close();
        window.reset();
        const QString ini = t.settings->fileName();
        t.program.reset();
        t.settings = std::make_unique<SettingsStore>(ini);
        // The settings and the program are new, while the message, screen, help and dialog objects
        // are the same as before the restart.
        t.program = std::make_unique<Program>(Seams{t.messages, t.screen, t.help, *t.settings, t.dialogs,
                                                    Places{t.currentFolder, t.userFolder, t.systemFolder}});
        showWindow();
    }
};

// Books go by number: 1 is Genesis, 2 is Exodus and 19 is Psalms, so these three are Genesis 1:1,
// Exodus 3:4 and Psalms 150:2.
const Mark Creation{"Creation", 1, 1, 1};
const Mark Bush{"The bush", 2, 3, 4};
const Mark Praise{"Praise", 19, 150, 2};

TEST_F(BookmarksTest, SequencesOfTheTwoDialogsAgainstTheSlotsTheMenuAndTheStore) {
    struct Case {
        const char* what;
        std::function<void(BookmarksTest&)> steps;
        std::vector<Mark> expected;
        std::string page;  // where the page starts afterwards, when the sequence moves it
    };
    // Each sequence starts with Creation, Bush and Praise in slots 0 to 2 and the page at Genesis
    // 2:7. An empty page text means that the page must still be there afterwards.
    const Case cases[] = {
        {"three added", [](BookmarksTest&) {}, {Creation, Bush, Praise}, ""},
        {"the second deleted, then Ok: the gap closes",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             // The edit dialog's buttons by index: 0 is Update, 1 Go to, 2 Delete, 3 Cancel and 4
             // Ok.
             f.edit()->cmdBookmark[2]->click();
             // The list shrinks at once, before Ok, because it shows the working copy. The Cancel
             // sequences below rely on the table being untouched until then.
             EXPECT_EQ(f.edit()->lstBookmark->count(), 2);
             f.edit()->cmdBookmark[4]->click();
         },
         {Creation, Praise}, ""},
        {"the second deleted, then Cancel: nothing changes",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             f.edit()->cmdBookmark[2]->click();
             f.edit()->cmdBookmark[3]->click();
         },
         {Creation, Bush, Praise}, ""},
        {"the second deleted, then the window manager's close: as Cancel",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             f.edit()->cmdBookmark[2]->click();
             f.edit()->close();
         },
         {Creation, Bush, Praise}, ""},
        {"Update keeps the text exactly as typed, Ok commits it",
         [](BookmarksTest& f) {
             f.chooseRow(0);
             EXPECT_EQ(f.edit()->txtEditBookMark->text(), "Creation");
             // Choosing a row loads its text and selects all of it, so that typing replaces the
             // old description.
             EXPECT_EQ(f.edit()->txtEditBookMark->selectedText(), "Creation");
             f.edit()->txtEditBookMark->setText("  In the beginning ");
             f.edit()->cmdBookmark[0]->click();
             // Update leaves no row chosen and the box empty, so a second Update needs a new
             // choice first.
             EXPECT_TRUE(f.edit()->txtEditBookMark->text().isEmpty());
             EXPECT_EQ(f.edit()->lstBookmark->currentRow(), -1);
             f.edit()->cmdBookmark[4]->click();
         },
         {{"  In the beginning ", 1, 1, 1}, Bush, Praise}, ""},
        {"Update with an empty text removes the bookmark as Delete does",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             f.edit()->txtEditBookMark->clear();
             f.edit()->cmdBookmark[0]->click();
             EXPECT_EQ(f.edit()->lstBookmark->count(), 2);
             // The entries below a removed one move up: Praise was row 2 and is now row 1.
             EXPECT_EQ(f.edit()->lstBookmark->item(1)->text(), "Praise");
             f.edit()->cmdBookmark[4]->click();
         },
         {Creation, Praise}, ""},
        {"Update, then Cancel: the new text is dropped",
         [](BookmarksTest& f) {
             f.chooseRow(2);
             f.edit()->txtEditBookMark->setText("Hallelujah");
             f.edit()->cmdBookmark[0]->click();
             f.edit()->cmdBookmark[3]->click();
         },
         {Creation, Bush, Praise}, ""},
        {"Enter in the text box updates and gives the list the focus",
         [](BookmarksTest& f) {
             f.chooseRow(2);
             f.edit()->txtEditBookMark->setText("Hallelujah");
             // Return in the text box stands for the Update button. It changes the working copy,
             // so Ok is still needed to commit.
             QTest::keyClick(f.edit()->txtEditBookMark, Qt::Key_Return);
             EXPECT_EQ(f.edit()->lstBookmark->item(2)->text(), "Hallelujah");
             f.edit()->cmdBookmark[4]->click();
         },
         {Creation, Bush, {"Hallelujah", 19, 150, 2}}, ""},
        {"Go to commits the working copy and goes to the verse",
         [](BookmarksTest& f) {
             f.chooseRow(0);
             f.edit()->cmdBookmark[2]->click();
             // With Creation deleted, row 0 is now the bush. Go to therefore has to commit the
             // deletion and use the shortened list to end at Exodus 3:4.
             f.chooseRow(0);
             f.edit()->cmdBookmark[1]->click();
         },
         {Bush, Praise}, "Exodus 3:4"},
        {"a double click goes to the bookmark",
         [](BookmarksTest& f) {
             doubleClickRow(*f.edit()->lstBookmark, 2);
         },
         {Creation, Bush, Praise}, "Psalms 150:2"},
        {"the second menu entry after deleting the second goes to the old third",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             f.edit()->cmdBookmark[2]->click();
             f.edit()->cmdBookmark[4]->click();
             // Entry 4 is the bookmark in slot 1, since three entries come before the bookmarks.
             // After the gap has closed, that slot holds Praise.
             f.menu().mnuBookmark[4]->trigger();
         },
         {Creation, Praise}, "Psalms 150:2"},
        {"an added description loses its surrounding blanks",
         [](BookmarksTest& f) { f.add(1, 5, 3, "   Generations  "); },
         {Creation, Bush, Praise, {"Generations", 1, 5, 3}}, "Genesis 5:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Window, program and settings are taken down before the file is removed, so that nothing
        // they write on their way out reaches the next case. The new store then starts without a
        // file.
        window.reset();
        t.program.reset();
        t.settings.reset();
        std::filesystem::remove(t.root.file("Quillora.ini"));
        t.settings = std::make_unique<SettingsStore>(QString::fromStdString(t.root.file("Quillora.ini")));
        t.program = std::make_unique<Program>(Seams{t.messages, t.screen, t.help, *t.settings, t.dialogs,
                                                    Places{t.currentFolder, t.userFolder, t.systemFolder}});
        // The translation is written for the first case and kept for the later ones, which replace
        // the settings file but not the folders.
        if (file.empty()) file = t.addTranslation(t.userFolder, "KJV.MDB");
        showWindow();
        add(1, 1, 1, "Creation");
        add(2, 3, 4, "The bush");
        add(19, 150, 2, "Praise");
        // None of the bookmarks lies at Genesis 2:7, so a page that stayed can be told from one
        // that went to a bookmark.
        startAt(1, 2, 7);
        c.steps(*this);
        QCoreApplication::processEvents();

        EXPECT_EQ(filledRun(), c.expected);
        EXPECT_EQ(stored(), c.expected);
        std::vector<QString> captions;
        for (const Mark& mark : c.expected) captions.push_back(mark.text);
        // The captions can be compared with the plain texts because no description in these cases
        // contains an ampersand, which the menu would double.
        EXPECT_EQ(menuCaptions(), captions);
        EXPECT_EQ(shownVerse(), c.page.empty() ? "Genesis 2:7" : c.page);
        // The three boxes must name the verse the page shows, whether or not the sequence moved
        // it.
        EXPECT_EQ(ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                      ui().cboVerse->currentText(),
                  QString::fromStdString(shownVerse()));
        // A sequence that goes to a verse must also have closed the edit dialog. For a case with
        // an empty page text the condition is false from the start, so nothing is asked of it.
        EXPECT_FALSE(menu().editDialog && menu().editDialog->isVisible() && c.page.size());
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown.front().first.toStdString();
    }
}

TEST_F(BookmarksTest, TheAddDialogNamesTheVerseAndRefusesAnEmptyDescription) {
    open();
    startAt(2, 3, 4);
    frmAddBookMark* dialog = openAddDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Add BookMark for Exodus 3:4");
    EXPECT_EQ(dialog->fraDescribe->title(), "Describe your bookmark");
    EXPECT_TRUE(dialog->cmdAddBookMark[0]->isDefault());
    // An empty text and one made of blanks are both refused, each with its own message, and the
    // dialog stays open for another try.
    for (const QString& text : {QString(), QString("   ")}) {
        dialog->txtAddBookMark->setText(text);
        dialog->cmdAddBookMark[0]->click();
    }
    ASSERT_EQ(t.messages.titled.size(), 2u);
    EXPECT_EQ(t.messages.titled[0], std::pair(QString("Please enter a description for this bookmark."), QString("Bookmarks")));
    EXPECT_EQ(t.messages.shown[1].second, MessageIcon::Information);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(filledRun().empty());

    // Back from the reading window after a move, the caption names the verse Ok takes.
    QApplication::setActiveWindow(window.get());
    startAt(1, 5, 1);
    QApplication::setActiveWindow(dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), "Add BookMark for Genesis 5:1");

    // Esc is Cancel.
    QTest::keyClick(dialog->txtAddBookMark, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // A dialog counts as gone when its pointer is null or when it still exists but is hidden.
    EXPECT_FALSE(menu().addDialog && menu().addDialog->isVisible());
    EXPECT_TRUE(filledRun().empty());
    EXPECT_TRUE(menuCaptions().empty());
}

TEST_F(BookmarksTest, FortyBookmarksFillTheMenuAndTheFortyFirstIsRefused) {
    open();
    // The verse runs from 2 to 31, then from 1 to 10: n = 30 gives 31, n = 31 gives 1 and n = 40
    // gives 10. All lie in Genesis 1, and n = 1 and n = 32 both give verse 2, so two bookmarks may
    // share a verse.
    for (int n = 1; n <= 40; ++n) add(1, 1, n % 31 + 1, QString("Mark %1").arg(n));
    ASSERT_EQ(filledRun().size(), 40u);
    // The dialog opens even though the table is full; the refusal comes when Ok is clicked, and
    // the typed description stays on screen.
    frmAddBookMark* dialog = openAddDialog();
    dialog->txtAddBookMark->setText("One more");
    dialog->cmdAddBookMark[0]->click();
    ASSERT_EQ(t.messageTexts(),
              std::vector<QString>{"There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one."});
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(filledRun().size(), 40u);
    // Building the menu again must replace the bookmark entries and not append to them. Five more
    // builds still leave 40 bookmarks after the 3 fixed entries, which makes 43 actions.
    for (int i = 0; i < 5; ++i) window->CreateMenu();
    const auto captions = menuCaptions();
    ASSERT_EQ(captions.size(), 40u);
    EXPECT_EQ(captions.front(), "Mark 1");
    EXPECT_EQ(captions.back(), "Mark 40");
    EXPECT_EQ(ui().mnuBookmarkMenu->actions().size(), 43);
    EXPECT_EQ(stored().size(), 40u);
}

TEST_F(BookmarksTest, SlotFortyFromTheStoreIsListedShownAndGoneTo) {
    t.settings->write("BookmarkTEXT0", "First");
    t.settings->write("BookmarkBook0", "2");
    t.settings->write("BookmarkChapter0", "1");
    t.settings->write("BookmarkVerse0", "5");
    // Slots 1 to 39 stay empty, so the stored bookmarks have a gap. The menu and the dialog list
    // both without it, and slot 40 becomes row 1 of the list.
    t.settings->write("BookmarkTEXT40", "Last & best");
    t.settings->write("BookmarkBook40", "66");
    t.settings->write("BookmarkChapter40", "22");
    t.settings->write("BookmarkVerse40", "21");
    open();
    // Qt takes a single ampersand in a menu caption as the mark of a shortcut letter, so the menu
    // doubles it. The dialog's list shows the text as stored.
    EXPECT_EQ(menuCaptions(), (std::vector<QString>{"First", "Last && best"}));
    frmBookmarks* dialog = openEditDialog();
    ASSERT_EQ(dialog->lstBookmark->count(), 2);
    EXPECT_EQ(dialog->lstBookmark->item(1)->text(), "Last & best");
    chooseRow(1);
    // Row 1 has to lead to the bookmark read from slot 40. Taking the row for a slot number would
    // end at an empty slot instead of Revelation 22:21.
    dialog->cmdBookmark[1]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownVerse(), "Revelation 22:21");
}

TEST_F(BookmarksTest, CtrlInsAddsABookmarkWhereverTheFocusIs) {
    open();
    ui().txtFind->setText("light");
    for (QWidget* control : std::initializer_list<QWidget*>{ui().txtFind, ui().txtMain, ui().txtNote,
                                                           ui().cboBook}) {
        SCOPED_TRACE(control->objectName().toStdString());
        giveFocus(control);
        // Ctrl+Ins is also a usual key for Copy in Qt's text boxes. Selecting the text gives the
        // find box something to copy, so the test shows that the bookmark shortcut still wins
        // there. The cast gives null for a control that is no line edit.
        if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
        pressKey(Qt::Key_Insert, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_TRUE(menu().addDialog && menu().addDialog->isVisible());
        // The dialog is closed and the reading window made active again, so that the next control
        // starts from the same state.
        menu().addDialog->cancel();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window.get());
    }
}

TEST_F(BookmarksTest, TheEditDialogRefusesGoToAndDeleteWithoutAChoiceAndDisablesItselfWhenEmpty) {
    open();
    frmBookmarks* empty = openEditDialog();
    EXPECT_EQ(empty->windowTitle(), "Edit/Remove Bookmarks");
    // With no bookmarks, Update, Go to and Delete are disabled, while Cancel and Ok stay usable so
    // that the dialog can be left.
    for (const size_t i : {0u, 1u, 2u}) EXPECT_FALSE(empty->cmdBookmark[i]->isEnabled()) << i;
    for (const size_t i : {3u, 4u}) EXPECT_TRUE(empty->cmdBookmark[i]->isEnabled()) << i;
    empty->cmdBookmark[3]->click();
    QCoreApplication::processEvents();

    add(1, 1, 1, "Creation");
    // The page leaves Genesis 1:1, the bookmark's own verse. A Go to that went ahead without a
    // choice would then show in the check for Genesis 2:3 below.
    startAt(1, 2, 3);
    frmBookmarks* dialog = openEditDialog();
    for (const size_t button : {1u, 2u}) {
        // Both lists are emptied for each button, so that the count of one and index 0 refer to
        // this click. Go to and Delete give the same message.
        t.messages.shown.clear();
        t.messages.titled.clear();
        dialog->cmdBookmark[button]->click();
        ASSERT_EQ(t.messages.titled.size(), 1u);
        EXPECT_EQ(t.messages.titled[0], std::pair(QString("Please select a bookmark to delete by clicking on it once."),
                                                  QString("Select Bookmark Please")));
        EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lstBookmark->count(), 1);
    EXPECT_EQ(shownVerse(), "Genesis 2:3");
    // Update without a choice changes nothing.
    dialog->txtEditBookMark->setText("Other");
    dialog->cmdBookmark[0]->click();
    EXPECT_EQ(dialog->lstBookmark->item(0)->text(), "Creation");
}

TEST_F(BookmarksTest, TheEditDialogComesBackInFrontOfTheReadingWindow) {
    open();
    add(1, 1, 1, "Creation");
    frmBookmarks* dialog = openEditDialog();
    QApplication::setActiveWindow(dialog);
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // While the edit dialog is open, activating the reading window must bring the dialog back in
    // front. This may take a few turns of the event loop, hence the wait of up to a second.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 1000));
    // The add dialog never opens beside it: its bookmark would be lost by the edit dialog's Ok.
    menu().showAddDialog();
    EXPECT_FALSE(menu().addDialog && menu().addDialog->isVisible());
    dialog->cmdBookmark[4]->click();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // Once Ok has closed the dialog, the reading window keeps the activation it is given.
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

TEST_F(BookmarksTest, MenuEntryGoesToTheVerseAndSelectsTheFindText) {
    open();
    add(19, 150, 4, "Praise");
    // Starting from Exodus makes the jump change the book, so the chapter list has to be filled
    // again with the 150 chapters of Psalms.
    startAt(2, 1, 1);
    // The find text names the verse after the bookmarked one. The page starts at 150:4 and also
    // holds 150:5, so the selection must be found further down without moving the start of the
    // page.
    ui().txtFind->setText("150:5");
    menu().mnuBookmark[3]->trigger();
    EXPECT_EQ(shownVerse(), "Psalms 150:4");
    EXPECT_EQ(ui().txtMain->textCursor().selectedText(), "150:5");
    EXPECT_EQ(ui().cboBook->currentText(), "Psalms");
    EXPECT_EQ(ui().cboChapter->count(), 150);
    EXPECT_EQ(ui().cboChapter->currentText(), "150");
}

TEST_F(BookmarksTest, KeptAcrossARestartAndShownInAnotherTranslationAtTheNearestEarlierVerse) {
    // The other translation lacks Psalm 150:4 to 6 and all of Exodus 3.
    std::vector<FixtureVerse> other;
    for (FixtureVerse verse : sampleVerses()) {
        if (verse.book == 19 && verse.chapter == 150 && verse.verse > 3) continue;
        if (verse.book == 2 && verse.chapter == 3) continue;
        // The added word tells the two translations apart on the page, where the references alone
        // would look the same.
        verse.body = "Other " + verse.body;
        other.push_back(verse);
    }
    t.addTranslation(t.userFolder, "RSV.MDB", other);
    open();
    add(19, 150, 6, "End of psalms");
    add(2, 3, 4, "The bush");
    add(1, 50, 26, "Joseph");

    restart();
    ASSERT_EQ(t.program->CurrentTranslation, 1);
    EXPECT_EQ(filledRun(), (std::vector<Mark>{{"End of psalms", 19, 150, 6}, Bush, {"Joseph", 1, 50, 26}}));
    menu().mnuBookmark[5]->trigger();
    EXPECT_EQ(shownVerse(), "Genesis 50:26");

    // With its file gone, the translation used so far cannot be opened, and the next start comes
    // up with the other one, number 2. The bookmarks are kept in the settings, so they do not go
    // with the file.
    std::filesystem::remove(file);
    restart();
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_EQ(menuCaptions(), (std::vector<QString>{"End of psalms", "The bush", "Joseph"}));
    struct Case {
        int entry;
        const char* shown;
    };
    // Psalms 150:6 falls back to 150:3, the last verse kept in that chapter. Exodus 3:4 falls back
    // past the missing chapter to 1:22. Genesis 50:26 is in the file and is shown as it is.
    for (const Case& c : {Case{3, "Psalms 150:3"}, Case{4, "Exodus 1:22"}, Case{5, "Genesis 50:26"}}) {
        menu().mnuBookmark[static_cast<size_t>(c.entry)]->trigger();
        EXPECT_EQ(shownVerse(), c.shown) << c.entry;
        EXPECT_TRUE(ui().txtMain->toPlainText().contains("Other")) << c.entry;
    }
    // The bookmark keeps its own verse, not the one shown for it.
    EXPECT_EQ(stored()[0], (Mark{"End of psalms", 19, 150, 6}));
}

TEST_F(BookmarksTest, GoingToABookmarkInQueryModeEndsTheQuery) {
    open();
    add(2, 3, 4, "The bush");
    add(1, 5, 2, "Generations");
    struct Case {
        const char* what;
        std::function<void(BookmarksTest&)> go;
        const char* shown;
    };
    const Case cases[] = {
        {"from the menu", [](BookmarksTest& f) { f.menu().mnuBookmark[3]->trigger(); }, "Exodus 3:4"},
        {"from the edit dialog",
         [](BookmarksTest& f) {
             f.chooseRow(1);
             f.edit()->cmdBookmark[1]->click();
         },
         "Genesis 5:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*Psalms*'";
        ASSERT_TRUE(ExecuteSQL(*t.program, *window));
        // Makes sure that the query really has the page, at its first match, before the bookmark
        // is used. Otherwise the checks below could pass without a query to end.
        ASSERT_EQ(shownVerse(), "Psalms 1:1");
        c.go(*this);
        QCoreApplication::processEvents();
        EXPECT_FALSE(t.program->QueryActive);
        EXPECT_FALSE(t.program->QueryLock);
        EXPECT_FALSE(t.program->SuppressNavEvents);
        // The records must be the whole table again and not the query's result; the count further
        // down confirms it against the full sample.
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
        EXPECT_TRUE(ui().cboBook->isEnabled());
        EXPECT_EQ(shownVerse(), c.shown);
        EXPECT_EQ(t.program->MainRecordset.recordCount(), static_cast<long long>(sampleVerses().size()));
        EXPECT_TRUE(t.messages.shown.empty());
    }
}

TEST(BookmarkVerse, TheVerseOrTheNearestEarlierOneThatExists) {
    TempFolder folder;
    writeFixtureTranslation(folder.file("KJV.MDB"), sampleVerses());
    Database database = Database::open(folder.file("KJV.MDB"));
    Recordset records = database.openTable();
    // The seek goes by this index, so it is set before the first case.
    records.setIndex("VerseIndex");
    struct Case {
        Bookmark bookmark;
        const char* shown;
    };
    // Each bookmark's text serves as the label of its case. Book 45 is not in the sample, and the
    // nearest verse before it is Matthew 1:25. For 0, 0, 0 there is no earlier verse, so the first
    // one is taken.
    const Case cases[] = {
        {{"there", 2, 3, 4}, "Exodus 3:4"},
        {{"a verse past the chapter's end", 1, 2, 40}, "Genesis 2:25"},
        {{"a chapter the file lacks", 1, 3, 1}, "Genesis 2:25"},
        {{"a book the file lacks", 45, 1, 1}, "Matthew 1:25"},
        {{"past the last verse", 66, 22, 99}, "Revelation 22:21"},
        {{"before the first verse", 0, 0, 0}, "Genesis 1:1"},
    };
    for (const Case& c : cases) {
        seekBookmarkVerse(records, c.bookmark);
        // Stops the test when the seek leaves no current verse, before a reference is read from
        // the records.
        ASSERT_TRUE(records.hasCurrent()) << c.bookmark.text.toStdString();
        EXPECT_EQ(referenceOf(records), c.shown) << c.bookmark.text.toStdString();
    }
}

}  // namespace
}  // namespace quillora::test
