#pragma once
// The reading window. It holds the controls and wires the concerns; each concern lives in a
// small object of its own file.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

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

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Program& program);
    ~frmMain() override;

    // The window's load sequence, behind the progress window. False when no translation file
    // exists anywhere: the program must end.
    bool load();

    // Controls, named as the design names them.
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
    QPlainTextEdit* txtNote;
    SpinButton* SpinQuery;
    QScrollBar* scrMain;
    QPushButton* cmdFlyOut;

    QMenu* mnuFileMenu;
    std::array<QAction*, 5> mnuFile{};
    QMenu* mnuSearchMenu;
    std::array<QAction*, 6> mnuSearch{};
    QMenu* mnuToolMenu;
    std::array<QAction*, 2> mnuTool{};
    QMenu* mnuBibleMenu;
    std::array<QAction*, 9> mnuBible{};

    // While on, the window sees every key before the control with the focus.
    bool KeyPreview = true;

    std::unique_ptr<PageView> pageView;
    Navigation* navigation = nullptr;
    std::unique_ptr<MainLayout> layout;
    Keyboard* keyboard = nullptr;
    CommandBar* commandBar = nullptr;
    NotePane* notePane = nullptr;
    Finder* finder = nullptr;

    // The routines several concerns call.
    void UpDateBibleText();
    void SyncNavigationBoxes();
    std::function<void()> FormatText;
    std::function<void()> HighlightFindButton;

    Program& program() { return program_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void ApplyWindowPlacement();

    Program& program_;
    bool closed_ = false;
};

}  // namespace quillora
