// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The "&Favorite Bookmarks" menu: its two fixed entries, a bookmark entry for each filled slot,
// made anew whenever the bookmark table changes, and going to a bookmark.
#include <QObject>
#include <QPointer>
#include <vector>

#include "bookmarks.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

namespace quillora {

class Program;
class ReadingWindow;
class frmAddBookMark;
class frmBookmarks;

// The text boxes that would take Ctrl+Ins as copy.
struct BookmarkMenuControls {
    QLineEdit& findBox;
    QTextEdit& page;
    QPlainTextEdit& note;
};

class BookmarkMenu : public QObject {
    Q_OBJECT
public:
    BookmarkMenu(Program& program, ReadingWindow& window, QMenu& menu, const BookmarkMenuControls& controls);

    // Entries 0 to 2 stay; the bookmark entries are made anew from BookmarkTable.
    void CreateMenu();
    // Menu entry 3 + n: the n-th filled slot.
    void goToMenuEntry(int entry);
    // Leaves a query, or another window's find mode, for the whole text and stands on the
    // bookmark's verse (the nearest earlier one where the translation lacks it).
    void seekBookmark(const Bookmark& bookmark);
    void showAddDialog();
    void showEditDialog();

    QMenu& menu;
    // The menu's entries by index: 0 add, 1 edit, 2 the separator, then one per bookmark.
    std::vector<QAction*> mnuBookmark;
    QPointer<frmAddBookMark> addDialog;
    QPointer<frmBookmarks> editDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    ReadingWindow& window_;
    BookmarkMenuControls c_;
};

}  // namespace quillora
