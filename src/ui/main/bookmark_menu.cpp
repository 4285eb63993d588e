// SPDX-License-Identifier: GPL-2.0-or-later
#include "bookmark_menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "frm_add_bookmark.h"
#include "frm_bookmarks.h"
#include "reading_window.h"
#include "program.h"
#include "query_mode.h"
#include "screen_units.h"
#include "show_window.h"

namespace quillora {

namespace {
const QKeySequence AddBookmarkKeys(Qt::CTRL | Qt::Key_Insert);
// The widest bookmark entry, in average characters of the menu's font.
constexpr int CaptionCharacters = 60;
}

BookmarkMenu::BookmarkMenu(Program& program, ReadingWindow& window, QMenu& bookmarkMenu,
                           const BookmarkMenuControls& controls)
    : menu(bookmarkMenu), program_(program), window_(window), c_(controls) {
    QAction* add = menu.addAction(tr("&Add Bookmark"));
    add->setObjectName("mnuBookmark(0)");
    add->setShortcut(AddBookmarkKeys);
    connect(add, &QAction::triggered, this, &BookmarkMenu::showAddDialog);
    QAction* edit = menu.addAction(tr("&Edit/View/Delete Bookmarks"));
    edit->setObjectName("mnuBookmark(1)");
    connect(edit, &QAction::triggered, this, &BookmarkMenu::showEditDialog);
    QAction* separator = menu.addSeparator();
    separator->setObjectName("mnuBookmark(2)");
    mnuBookmark = {add, edit, separator};
    connect(&program_.changes, &SettingsChanges::bookmarksChanged, this, &BookmarkMenu::CreateMenu);
    menu.setToolTipsVisible(true);
    // The text boxes take Ctrl+Ins as copy; the bookmark comes first wherever the focus is.
    for (QWidget* control : std::initializer_list<QWidget*>{&c_.findBox, &c_.page, &c_.note})
        control->installEventFilter(this);
}

void BookmarkMenu::CreateMenu() {
    menu.setUpdatesEnabled(false);
    for (size_t entry = 3; entry < mnuBookmark.size(); ++entry) {
        menu.removeAction(mnuBookmark[entry]);
        delete mnuBookmark[entry];
    }
    mnuBookmark.resize(3);
    const BookmarkList& table = program_.BookmarkTable;
    // A long description would make the menu wider than the screen: it is cut short there and
    // shown whole in the entry's tooltip.
    const Screen& screen = program_.screen;
    const int room = std::min(menu.fontMetrics().averageCharWidth() * CaptionCharacters,
                              toPixelsX(screen, screen.widthTwips()) / 2);
    for (const int slot : filledSlots(table)) {
        const QString& description = table[static_cast<size_t>(slot)].text;
        auto* action = new QAction(menuCaption(description, menu.fontMetrics(), room), &menu);
        if (menu.fontMetrics().horizontalAdvance(description) > room) action->setToolTip(description);
        const int entry = static_cast<int>(mnuBookmark.size());
        action->setObjectName(QString("mnuBookmark(%1)").arg(entry));
        connect(action, &QAction::triggered, this, [this, entry] { goToMenuEntry(entry); });
        mnuBookmark.push_back(action);
    }
    QList<QAction*> added(mnuBookmark.begin() + 3, mnuBookmark.end());
    menu.addActions(added);
    menu.setUpdatesEnabled(true);
}

void BookmarkMenu::seekBookmark(const Bookmark& bookmark) {
    Program& program = program_;
    if (program.QueryActive) UnQuery(program, window_);
    else backToTableMode(program);
    ignoringErrors([&] { seekBookmarkVerse(program.MainRecordset, bookmark); });
}

void BookmarkMenu::goToMenuEntry(int entry) {
    const Program& program = program_;
    const std::vector<int> filled = filledSlots(program.BookmarkTable);
    const int row = entry - 3;
    if (row < 0 || row >= static_cast<int>(filled.size())) return;
    seekBookmark(program.BookmarkTable[static_cast<size_t>(filled[static_cast<size_t>(row)])]);
    window_.UpDateBibleText();
    if (!program.QueryActive) {
        if (window_.findText().isEmpty()) window_.FormatText();
        else window_.HighlightFindButton();
    }
    // The boxes follow the page, as after every other move.
    window_.SyncNavigationBoxes();
}

void BookmarkMenu::showAddDialog() {
    // A bookmark added beside an open edit dialog would be lost by that dialog's Ok.
    if (editDialog && !editDialog->isHidden()) {
        showInFront(*editDialog);
        return;
    }
    // A closed dialog is on its way out: a new one opens in its place.
    if (!addDialog || addDialog->isHidden()) {
        addDialog = new frmAddBookMark(program_, window_);
        addDialog->load();
    }
    showInFront(*addDialog);
}

void BookmarkMenu::showEditDialog() {
    if (addDialog && !addDialog->isHidden()) addDialog->cancel();
    if (!editDialog || editDialog->isHidden()) {
        editDialog = new frmBookmarks(program_, window_,
                                      [this](const Bookmark& bookmark) { seekBookmark(bookmark); });
        connect(editDialog, &frmBookmarks::findBoxFocusWanted, &c_.findBox,
                [this] { c_.findBox.setFocus(); });
        editDialog->load();
    }
    showInFront(*editDialog);
}

bool BookmarkMenu::eventFilter(QObject* watched, QEvent* event) {
    // Left unaccepted, the key goes to the menu's shortcut instead of the text box.
    if (event->type() == QEvent::ShortcutOverride &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == AddBookmarkKeys &&
        mnuBookmark[0]->isEnabled())
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
