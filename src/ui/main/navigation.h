#pragma once
// The testament, book, chapter and verse boxes, the book scroll bar with its fly-out and the
// single-verse spin arrows.
//
// A user's choice reaches a handler through the control's signal. Code that sets a selection
// calls select*(), which sets the box with its signals blocked and then runs the handler itself,
// so each cascade (book -> chapter -> verse) runs exactly once and visibly.
#include <QObject>
#include <QString>

class QComboBox;

namespace quillora {

class Program;
class frmMain;
class PageView;

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(Program& program, frmMain& window, PageView& page);

    void selectTestament(int index);
    void selectBook(int index);
    void selectChapter(int index);
    void selectVerse(int index);
    // The bar's value; its change handling runs when the value changes.
    void setScrollValue(int value);

    void cboBook_Click();
    void cboChapter_Click();
    void cboVerse_Click();
    void cmbTestament_Click();
    void scrMain_Change();
    void scrMain_Scroll(int value);
    void SpinQuery_SpinDown();
    void SpinQuery_SpinUp();

    void SyncNavigationBoxes();
    void hideFlyOut();

    // Chapter numbers 1 to the book's ChapterCount.
    void fillChapters(long long book);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusedInQuery();
    void seek(long long book, double chapter, double verse);
    void showFocusHint(const QString& hint);
    void afterSpin();

    Program& program_;
    frmMain& window_;
    PageView& page_;
};

// Sets a box's selection without running its handler.
void selectSilently(QComboBox* box, int index);

}  // namespace quillora
