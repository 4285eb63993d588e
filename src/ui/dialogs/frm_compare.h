// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The compare window: a page of a second translation beside the reading window, with a record
// set, boxes, book bar and spin arrows of its own. It follows the reading window only when it
// opens and on "Synchronize"; it never moves the reading window's place in the text.
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "engine.h"
#include "layout_math.h"
#include "verse_place.h"

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;

namespace quillora {

class BoxCascade;
class Program;
class ReadingWindow;
class SpinButton;
enum class Tiling;

class frmCompare : public QMainWindow {
    Q_OBJECT
public:
    frmCompare(Program& program, ReadingWindow& window);
    ~frmCompare() override;

    // Opening: the boxes and the page on the reading window's verse and translation, read
    // through the reading window's database, and the two windows tiled one above the other.
    void load();

    void Screensetup();
    void UpdateCompareText();
    // Opens the translation of the entry as the window's own database; a missing or broken file
    // is told and the window stays as it was.
    void OpenCompareDataBase(int WhichOne);

    void cboBook_Click();
    void cboChapter_Click();
    void cboVerse_Click();
    void scrMain_Change();
    void scrMain_Scroll(int value);
    void SpinQuery_SpinDown();
    void SpinQuery_SpinUp();
    void cmdCompare_Click();
    void mnuBible_Click(int Index);
    void Tile(Tiling tiling);

    QWidget* client;
    QFrame* pnlCompare;
    QComboBox* cboBook;
    QComboBox* cboChapter;
    QComboBox* cboVerse;
    QPushButton* cmdCompare;
    QPushButton* Command1;
    QPlainTextEdit* txtCompare;
    QScrollBar* scrMain;
    SpinButton* SpinQuery;
    QPushButton* cmdFlyOut;
    QStatusBar* statCompare;

    QMenu* mnuFileMenu;
    QAction* mnuExit;
    QMenu* mnuBibleMenu;
    std::array<QAction*, 9> mnuBible{};
    QMenu* mnuTileMenu;
    std::array<QAction*, 2> mnuTile{};

    int CompareTranslation = 0;
    int PreviousCompareTranslation = 0;
    bool SuppressBoxEvents = false;
    TwipRect SavedMainPlacement;

    // The window's record set, and the connection of its own once it has one.
    Recordset& records() { return records_; }
    bool hasOwnDatabase() const { return ownDatabase_.isOpen(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void layOut();
    void checkEntry(int entry);
    void setCompareCaption();
    void applyMainFont();
    // The verse, or the nearest one this translation holds (a verse, chapter or book it lacks),
    // then the page from there and the boxes set to the verse shown.
    void showVerseOrNearest(const VersePlace& place);
    void boxesToShownVerse();
    bool eitherWindowStretched() const;
    void placeOuter(QWidget& window, const TwipRect& outer);
    void release();

    Program& program_;
    ReadingWindow& main_;
    Workspace ownWorkspace_;
    Database ownDatabase_;
    Recordset records_;
    std::unique_ptr<BoxCascade> cascade_;
    // The verse the page begins with, when it shows one: the boxes name it.
    std::optional<VersePlace> shown_;
};

}  // namespace quillora
