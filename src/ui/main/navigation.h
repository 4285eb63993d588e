// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The testament, book, chapter and verse boxes, the book scroll bar with its fly-out and the
// single-verse spin arrows.
//
// A user's choice reaches a handler through the control's signal. Code that sets a selection
// calls select*(), which sets the box with its signals blocked and then runs the handler itself,
// so each cascade (book -> chapter -> verse) runs exactly once and visibly.
#include <QObject>
#include <QString>
#include <functional>

#include "box_cascade.h"
#include "navigation_boxes.h"
#include "verse_place.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QWidget;

namespace quillora {

class BookScrollBar;
class Program;
class PageView;
class SpinButton;

// The controls the boxes, the bar and the arrows work on.
struct NavigationControls {
    QWidget& window;  // its caption shows the boxes' hints
    QComboBox& testamentBox;
    QComboBox& bookBox;
    QComboBox& chapterBox;
    QComboBox& verseBox;
    BookScrollBar& bookScroll;
    QPushButton& flyOut;
    SpinButton& spin;
    QTextEdit& page;
    QPlainTextEdit& note;
    QLineEdit& findBox;
};

class Navigation : public QObject {
    Q_OBJECT
public:
    // keyPreview is the window's key preview; formatText applies the text styles.
    Navigation(Program& program, const NavigationControls& controls, PageView& page, bool& keyPreview,
               const std::function<void()>& formatText);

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

    enum class GoTo { Moved, Refused, Lacking };
    // A place named by the reader: the page there and the boxes on it, as a choice in the boxes
    // goes, and refused as they refuse in a query. A verse the file lacks leaves the page where
    // it was (Lacking): the reader asked for that verse, not for the nearest one.
    GoTo goToVerse(const VersePlace& place);

    // The boxes show the current verse.
    void SyncNavigationBoxes();
    // The boxes show the place, without moving the page.
    void showPlaceInBoxes(const VersePlace& place);
    VersePlace placeInBoxes() const;
    void hideFlyOut();

    // The user has typed into the box that has the focus: its keys are its own until the focus
    // leaves it. Before that the window's moving keys move the page there.
    bool typingInBox() const { return typing_; }

    // Chapter numbers 1 to the book's ChapterCount.
    void fillChapters(long long book) { cascade_.fillChapterList(book); }
    // The book names and the verse numbers in their boxes.
    void fillBoxLists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusedInQuery();
    // A choice in a box: the record set on the place the boxes name, the page there, the boxes
    // on the verse shown.
    void goToChoice(NavigationBox box);
    void showFocusHint(const QString& hint);
    void afterSpin();
    // The scroll bar's answer in a query, told once for a click however long it is held.
    void refuseTheBar();
    void tellBarRefusal();

    Program& program_;
    NavigationControls c_;
    BoxCascade cascade_;
    PageView& page_;
    bool& keyPreview_;
    const std::function<void()>& formatText_;
    bool typing_ = false;
    bool barRefusalWaits_ = false;
};

}  // namespace quillora
