// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the reading window is made of: its controls, by the names the program's procedures give
// them (objectName the same), its concerns and the windows it opens. The window keeps them to
// itself; the other windows reach it through ReadingWindow.
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "book_scroll_bar.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class PageView;
class Navigation;
class Keyboard;
class MainLayout;
class CommandBar;
class NotePane;
class Finder;
class SpinButton;
class frmNoteSearch;
class frmQuery;
class frmHolyTextFind;
class BibleMenu;
class frmCompare;
class OutputCommands;
class ClipboardCommands;
class PagePopup;
class HelpMenu;
class BookmarkMenu;
class frmIndex;
class frmOptions;
class frmGoTo;
class KeyboardCommands;

struct ReadingWindowParts {
    QWidget* client = nullptr;
    QFrame* pnlMain = nullptr;
    std::array<QToolButton*, 11> cmdMain{};  // 1 and 2 are not used
    QLineEdit* txtFind = nullptr;
    QComboBox* cmbTestament = nullptr;
    QComboBox* cboBook = nullptr;
    QComboBox* cboChapter = nullptr;
    QComboBox* cboVerse = nullptr;
    QTextEdit* txtMain = nullptr;
    QPushButton* cmdSplitterBar = nullptr;
    QLabel* lblCurrentNote = nullptr;
    QLabel* lblNoteNotice = nullptr;
    QPlainTextEdit* txtNote = nullptr;
    SpinButton* SpinQuery = nullptr;
    BookScrollBar* scrMain = nullptr;
    QPushButton* cmdFlyOut = nullptr;

    // The navigation boxes' names for a screen reader, which names a box by its value.
    std::array<QLabel*, 4> lblNavigation{};

    QMenu* mnuFileMenu = nullptr;
    std::array<QAction*, 5> mnuFile{};
    QAction* mnuExportNotes = nullptr;  // after "&Export to Text File..."
    QMenu* mnuEditMenu = nullptr;
    std::array<QAction*, 1> mnuEdit{};
    QMenu* mnuSearchMenu = nullptr;
    std::array<QAction*, 6> mnuSearch{};
    QMenu* mnuToolMenu = nullptr;
    std::array<QAction*, 2> mnuTool{};
    QMenu* mnuOptionsMenu = nullptr;
    std::array<QAction*, 4> mnuOptions{};
    QMenu* mnuBookmarkMenu = nullptr;
    QMenu* mnuBibleMenu = nullptr;
    std::array<QAction*, 9> mnuBible{};
    QAction* mnuAddTranslation = nullptr;  // after a separator, at the end of the menu
    QMenu* mnuHelpMenu = nullptr;
    // The page text's pop-up menu, never in the menu bar.
    QMenu* mnuPopText = nullptr;
    std::array<QAction*, 7> mnuText{};

    // While on, the window sees every key before the control with the focus.
    bool KeyPreview = true;

    // Applies the text styles to the page and the note pane, for the concerns that keep it.
    std::function<void()> applyStyles;

    // The window's concerns, owned here, in the order they are made. C++ destroys them in the
    // reverse order, before the window's base class deletes the controls: so no event of a
    // dying control (a focus-out as the window goes) can reach a concern that is gone, and none
    // reaches a concern whose collaborators are gone.
    std::unique_ptr<NotePane> notePane;
    std::unique_ptr<PageView> pageView;
    std::unique_ptr<Navigation> navigation;
    std::unique_ptr<MainLayout> mainLayout;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Finder> finder;
    std::unique_ptr<CommandBar> commandBar;
    std::unique_ptr<BibleMenu> bibleMenu;
    std::unique_ptr<BookmarkMenu> bookmarks;
    // Made afresh each time it is opened after a close, as the dialog keeps nothing.
    std::unique_ptr<frmNoteSearch> noteSearch;
    std::unique_ptr<OutputCommands> output;
    std::unique_ptr<ClipboardCommands> clipboard;
    std::unique_ptr<PagePopup> pagePopup;
    std::unique_ptr<KeyboardCommands> keyboardCommands;

    // The query dialog, made at its first opening and kept hidden between uses.
    frmQuery* queryForm = nullptr;
    // The advanced find, the compare window, the index window and the options dialog are made
    // at each opening and gone once closed; an open compare window closes before a new one opens.
    QPointer<frmHolyTextFind> advancedFind;
    QPointer<frmCompare> compareForm;
    QPointer<frmIndex> indexWindow;
    QPointer<frmOptions> optionsForm;
    // The Go to box, made at its first opening and kept hidden between uses.
    QPointer<frmGoTo> goToBox;
    // The help menu and the windows it opens; a child of the window.
    HelpMenu* helpMenu = nullptr;
};

}  // namespace quillora
