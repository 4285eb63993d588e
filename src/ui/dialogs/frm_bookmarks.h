// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The dialog that gives bookmarks new descriptions, deletes them and goes to one. It works on a
// copy of the table taken when it opens: Ok and Go to commit it, Cancel drops it.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "bookmarks.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillora {

class Program;
class ReadingWindow;

class frmBookmarks : public QDialog {
    Q_OBJECT
public:
    // Going to a bookmark leaves a query or a find for the whole text first, which is the
    // reading window's to do: `goToBookmark` stands the shared record set on the bookmark.
    frmBookmarks(Program& program, ReadingWindow& window, std::function<void(const Bookmark&)> goToBookmark);

    // Centred, with the working copy taken and listed.
    void load();
    void AddCurrentBookMarksToMainForm();

    void rowChosen(int row);
    void update();
    void goTo();
    void remove();
    void ok();
    void cancel();

    QListWidget* lstBookmark;
    QGroupBox* fraEdit;
    QLineEdit* txtEditBookMark;
    // 0 Update, 1 Go to, 2 Delete, 3 Cancel, 4 Ok
    std::array<QPushButton*, 5> cmdBookmark{};

    BookmarkList workingCopy{};

signals:
    // Each of Update, Go to, Delete, Cancel and Ok ends with the focus in the reading window's
    // find box, for when that window is active again; the find box is not the dialog's to reach.
    void findBoxFocusWanted();

protected:
    // Esc and the window manager's close button act as Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The chosen row's slot in the working copy, or -1.
    int chosenSlot() const;
    // With no row chosen: the message, under the title the dialog's refusals share.
    bool refusedWithoutChoice(const QString& message);
    bool refusedWithoutChoice();
    bool renameRefusedWithoutChoice();
    // The box's text becomes the chosen row's description; the box is emptied, no row chosen.
    void applyRename();
    // The box holds a text that is not yet the chosen row's description.
    bool renamePending() const;
    void closeDialog();
    // What Update, Go to, Delete, Cancel and Ok end with.
    void backToMainWindow();

    Program& program_;
    ReadingWindow& window_;
    std::function<void(const Bookmark&)> goToBookmark_;
    std::vector<int> rowSlots_;
};

}  // namespace quillora
