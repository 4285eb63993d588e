// SPDX-License-Identifier: GPL-2.0-or-later
// The dialogs put settings into force by assigning them and announcing the change; the reading
// window follows the announcement: driven through the dialogs' own keys and buttons, OK is told
// once and reaches the page, the note pane and the bookmark menu, and Cancel tells nothing.
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

#include "bookmark_menu.h"
#include "frm_add_bookmark.h"
#include "frm_bookmarks.h"
#include "frm_options.h"
#include "main_layout.h"
#include "reading_window.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Drives the options and bookmark dialogs by keys and clicks, and checks both what was announced
// and what the reading window made of it. Signal spies on the program's changes count the
// announcements, while the page colour, the place of the note pane, the menu entries and the focus
// show the effect. Each case first puts the settings or the bookmark table back to a known state
// and only then makes its spies, so the preparation is not counted. Closed dialogs must be let go
// before the results are read.
class SettingsChangesTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    QColor pageColour() const {
        // A cursor's character format is that of the character before it, so position 1 gives the
        // colour of the first character on the page.
        QTextCursor cursor(ui().txtMain->document());
        cursor.setPosition(1);
        return cursor.charFormat().foreground().color();
    }

    QStringList bookmarkEntries() const {
        QStringList captions;
        const auto actions = ui().mnuBookmarkMenu->actions();
        // The first three actions of the menu are its fixed part; the bookmarks follow from index
        // 3. A menu with no more than three gives an empty list.
        for (qsizetype i = 3; i < actions.size(); ++i) captions << actions[i]->text();
        return captions;
    }

    static void letClosedDialogsGo() {
        // The order matters: running the events lets a dialog finish closing and ask for its
        // deletion, which is then sent explicitly, since processEvents() does not deliver deferred
        // deletions.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SettingsChangesTest, TheOptionsDialogsOkIsToldOnceAndReachesThePageItsCancelIsNotTold) {
    struct Case {
        const char* what;
        std::function<void(frmOptions&)> gesture;
        bool taken;
    };
    const Case cases[] = {
        {"Ok clicked", [](frmOptions& d) { clickOn(*d.cdmOption[0]); }, true},
        {"Enter", [](frmOptions& d) { pressKeyIn(d, Qt::Key_Return); }, true},
        {"Cancel clicked", [](frmOptions& d) { clickOn(*d.cdmOption[1]); }, false},
        {"Esc", [](frmOptions& d) { pressKeyIn(d, Qt::Key_Escape); }, false},
    };
    const QColor green(0, 255, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases that are taken leave green in the preferences, so each case starts from the
        // defaults, put in force by direct calls.
        t.program->prefs = Preferences{};
        window->FormatText();
        ui().mainLayout->MainFormResize();
        const QRect notePlace = ui().txtNote->geometry();
        const QString page = ui().txtMain->toPlainText();
        // Were the page already green, the colour check after the gesture would pass without the
        // dialog having done anything.
        ASSERT_NE(pageColour(), green);

        window->showOptions(0);
        frmOptions* dialog = ui().optionsForm.data();
        ASSERT_TRUE(dialog && activate(*dialog));
        // The answer for the colour dialog must be waiting before the click that asks for it.
        t.dialogs.colors.push_back(green);
        clickOn(*dialog->cmdcolor[0]);
        // The splitter dragged while the dialog is open: OK gives the note pane its old place.
        t.program->prefs.NoteHeight = 40;
        ui().mainLayout->MainFormResize();
        ASSERT_NE(ui().txtNote->geometry(), notePlace);

        const QSignalSpy styles(&t.program->changes, &SettingsChanges::stylesChanged);
        const QSignalSpy layout(&t.program->changes, &SettingsChanges::layoutChanged);
        const QSignalSpy bookmarks(&t.program->changes, &SettingsChanges::bookmarksChanged);
        c.gesture(*dialog);
        letClosedDialogsGo();
        EXPECT_TRUE(ui().optionsForm.isNull());
        EXPECT_FALSE(t.program->OptionsDialogOpen);
        EXPECT_EQ(styles.count(), c.taken ? 1 : 0);
        EXPECT_EQ(layout.count(), c.taken ? 1 : 0);
        EXPECT_EQ(bookmarks.count(), 0);
        // Both outcomes in one check: OK must turn the page green, and Cancel must not.
        EXPECT_EQ(pageColour() == green, c.taken);
        // After Cancel the pane stays where the height of 40 put it, so it must differ from the
        // old place; after OK it is back there.
        EXPECT_EQ(ui().txtNote->geometry() == notePlace, c.taken);
        EXPECT_EQ(ui().txtMain->toPlainText(), page);
    }
}

TEST_F(SettingsChangesTest, ABookmarkDialogThatChangesTheTableIsToldOnceAndTheMenuFollows) {
    struct Case {
        const char* what;
        std::function<void()> gesture;
        QStringList menu;  // the bookmark entries afterwards
        int told;
        // The edit dialog leaves the focus of the reading window in its find box, the add
        // dialog where it was.
        bool findBoxFocused;
    };
    const auto editDialog = [&]() -> frmBookmarks& {
        ui().bookmarks->mnuBookmark[1]->trigger();
        frmBookmarks* dialog = ui().bookmarks->editDialog;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_TRUE(dialog && activate(*dialog));
        return *dialog;
    };
    const Case cases[] = {
        {"a bookmark added",
         [&] {
             ui().bookmarks->mnuBookmark[0]->trigger();
             frmAddBookMark* dialog = ui().bookmarks->addDialog;
             ASSERT_TRUE(dialog && activate(*dialog));
             typeTextIn(*dialog, "Dawn");
             pressKeyIn(*dialog, Qt::Key_Return);
         },
         {"Creation", "Praise", "Dawn"}, 1, false},
        {"the add dialog cancelled",
         [&] {
             ui().bookmarks->mnuBookmark[0]->trigger();
             frmAddBookMark* dialog = ui().bookmarks->addDialog;
             ASSERT_TRUE(dialog && activate(*dialog));
             typeTextIn(*dialog, "Dawn");
             pressKeyIn(*dialog, Qt::Key_Escape);
         },
         {"Creation", "Praise"}, 0, false},
        {"one deleted and Ok",
         [&] {
             // Row 0 is "Creation", so "Praise" alone remains once O confirms the deletion.
             frmBookmarks& dialog = editDialog();
             clickRow(*dialog.lstBookmark, 0);
             pressMnemonicIn(dialog, Qt::Key_D);
             pressMnemonicIn(dialog, Qt::Key_O);
         },
         {"Praise"}, 1, true},
        {"one deleted and Cancel",
         [&] {
             // The same deletion, but C gives it up: both entries stay and nothing is announced.
             frmBookmarks& dialog = editDialog();
             clickRow(*dialog.lstBookmark, 0);
             pressMnemonicIn(dialog, Qt::Key_D);
             pressMnemonicIn(dialog, Qt::Key_C);
         },
         {"Creation", "Praise"}, 0, true},
        {"one renamed and gone to",
         [&] {
             // Row 1 is "Praise". Tab moves to its name, Enter takes "Psalm" in its place, and the
             // double click then goes to the bookmark, all with a single announcement.
             frmBookmarks& dialog = editDialog();
             clickRow(*dialog.lstBookmark, 1);
             pressKeyIn(dialog, Qt::Key_Tab);
             typeTextIn(dialog, "Psalm");
             pressKeyIn(dialog, Qt::Key_Return);
             doubleClickRow(*dialog.lstBookmark, 1);
         },
         {"Creation", "Psalm"}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is built anew for each case, because the cases add, delete and rename entries
        // in it.
        BookmarkList table{};
        table[0] = {"Creation", 1, 1, 1};
        table[1] = {"Praise", 19, 150, 2};
        t.program->BookmarkTable = table;
        window->CreateMenu();
        ASSERT_TRUE(activate(*window));
        // The focus starts in the page, so finding it in the find box afterwards shows that the
        // edit dialog moved it.
        giveFocus(ui().txtMain);

        const QSignalSpy told(&t.program->changes, &SettingsChanges::bookmarksChanged);
        const QSignalSpy styles(&t.program->changes, &SettingsChanges::stylesChanged);
        c.gesture();
        letClosedDialogsGo();
        EXPECT_EQ(told.count(), c.told);
        EXPECT_EQ(styles.count(), 0);
        EXPECT_EQ(bookmarkEntries(), c.menu);
        // The window's own focus widget is asked for, which does not depend on which window is
        // active. The cast gives both arms of the choice a common type.
        EXPECT_EQ(window->focusWidget(), c.findBoxFocused ? static_cast<QWidget*>(ui().txtFind) : ui().txtMain);
    }
}

}  // namespace
}  // namespace quillora::test
