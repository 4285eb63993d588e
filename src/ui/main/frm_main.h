#pragma once
// The reading window. It holds the controls and wires the concerns; each concern lives in a
// small object of its own file.
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "book_scroll_bar.h"
#include "reading_window.h"
#include "window_placement.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QToolButton;

namespace quillora {

class Program;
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

class frmMain : public QMainWindow, public ReadingWindow {
    Q_OBJECT
public:
    explicit frmMain(Program& program);
    ~frmMain() override;

    // The window's load sequence, behind the progress window. False when no translation file
    // exists anywhere: the program must end.
    bool load();
    // The progress window of the load is shown once the load has taken this long: a quick start
    // is over before the window could be seen.
    std::chrono::milliseconds progressAfter{150};
    // Asked by the load when no translation file exists: makes one and says whether it did.
    // Unset, the load ends with its two messages.
    std::function<bool()> makeFirstTranslation;

    // Controls, by the names the program's procedures give them (objectName the same).
    QWidget* client;
    QFrame* pnlMain;
    std::array<QToolButton*, 11> cmdMain{};  // 1 and 2 are not used
    QLineEdit* txtFind;
    QComboBox* cmbTestament;
    QComboBox* cboBook;
    QComboBox* cboChapter;
    QComboBox* cboVerse;
    QTextEdit* txtMain;
    QPushButton* cmdSplitterBar;
    QLabel* lblCurrentNote;
    QLabel* lblNoteNotice;
    QPlainTextEdit* txtNote;
    SpinButton* SpinQuery;
    BookScrollBar* scrMain;
    QPushButton* cmdFlyOut;

    // The navigation boxes' names for a screen reader, which names a box by its value.
    std::array<QLabel*, 4> lblNavigation{};

    QMenu* mnuFileMenu;
    std::array<QAction*, 5> mnuFile{};
    QMenu* mnuEditMenu;
    std::array<QAction*, 1> mnuEdit{};
    QMenu* mnuSearchMenu;
    std::array<QAction*, 6> mnuSearch{};
    QMenu* mnuToolMenu;
    std::array<QAction*, 2> mnuTool{};
    QMenu* mnuOptionsMenu;
    std::array<QAction*, 4> mnuOptions{};
    QMenu* mnuBookmarkMenu;
    QMenu* mnuBibleMenu;
    std::array<QAction*, 9> mnuBible{};
    QAction* mnuAddTranslation = nullptr;  // after a separator, at the end of the menu
    QMenu* mnuHelpMenu;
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
    std::unique_ptr<MainLayout> layout;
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

    // The query dialog, made at its first opening and kept hidden between uses.
    frmQuery* queryForm = nullptr;
    void showQueryForm() override;
    // The advanced find, made at each opening; gone once closed.
    QPointer<frmHolyTextFind> advancedFind;
    void showAdvancedFind();
    // The compare window, made afresh at each opening: one that is open closes first.
    QPointer<frmCompare> compareForm;
    void showCompareForm();
    // The help menu and the windows it opens; a child of the window.
    HelpMenu* helpMenu = nullptr;
    // The index window, made at each opening; gone once closed.
    QPointer<frmIndex> indexWindow;
    void showIndex();

    // The bookmark entries of the "&Favorite Bookmarks" menu, made anew from BookmarkTable.
    void CreateMenu();
    // The options dialog, made at each opening; gone once closed. Opens on its own first tab
    // unless a tab is chosen; open already, it comes to the front.
    QPointer<frmOptions> optionsForm;
    void showOptions(int tab = -1);
    // Changed text styles or page size: the page styled and drawn again, keeping its text in the
    // new style when it cannot be drawn.
    void restyle();

    // What the other windows may ask of this one.
    void UpDateBibleText() override;
    void UpDateBibleText(const std::function<void(QTextEdit& page)>& colour) override;
    void SyncNavigationBoxes() override;
    void FormatText() override;
    void MainFormResize() override;
    void showPlaceInBoxes(const VersePlace& place) override;
    VersePlace placeInBoxes() const override;
    std::string ReferenceText() override;
    void resetBookScrollBar() override;
    void enableNavigationBoxes(bool enabled) override;
    int testament() const override;
    void setTestamentSilently(int entry) override;
    QString findText() const override;
    void HighlightFindButton() override;
    void bringBack() override;
    QWidget& widget() override { return *this; }

    Program& program() { return program_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void ApplyWindowPlacement();
    // What SaveSettings stores for this window.
    WindowPlacement placementToStore() const;

    Program& program_;
    QRect placedAtStart_;  // where ApplyWindowPlacement put the window, in pixels
    bool closed_ = false;
};

}  // namespace quillora
