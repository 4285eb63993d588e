// SPDX-License-Identifier: GPL-2.0-or-later
// The testament, book, chapter and verse boxes, the book scroll bar and the spin arrows.
#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>

#include "navigation.h"
#include "page_view.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

// Drives the reading window's navigation controls as a user would and checks that page, caption,
// boxes and messages agree afterwards. Most tests run a table of cases: go to a starting verse,
// act on one control, then compare what is shown. The handlers also depend on flags in the shared
// Program object, so tests set a flag just around the action and take it back before the next
// step. The record set is shared too: some tests move or replace it directly and then ask for a
// redraw. A second fixture opens a small text of its own for verse numbers above the box's usual
// range.
class NavigationTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
    // The case tables name a box by pointer to member; this turns it into the widget of the window
    // now open.
    QComboBox* box(QComboBox* ReadingWindowParts::*member) const { return ui().*member; }
};

// Every row starts on a verse other than the one expected, so a choice that did nothing is
// noticed. From Psalms 150:3, for example, choosing Exodus must show Exodus 1:1 and refill the
// chapter box from 150 entries to 40. A book or chapter choice aims at verse 1, and a verse choice
// stays in its chapter.
TEST_F(NavigationTest, AChoiceInABoxShowsItsVerseAndSetsTheOtherBoxes) {
    struct Case {
        double book, chapter, verse;  // where the page starts
        QComboBox* ReadingWindowParts::*box;
        QString choice;
        std::string shown;
        QString bookShown, chapterShown, verseShown;
        int chapters;
        int bar;  // the scroll bar afterwards; 0: not looked at
    };
    const Case cases[] = {
        {1, 1, 1, &ReadingWindowParts::cboBook, "Psalms", "Psalms 1:1", "Psalms", "1", "1", 150, 0},
        {19, 150, 3, &ReadingWindowParts::cboBook, "Exodus", "Exodus 1:1", "Exodus", "1", "1", 40, 0},
        {19, 1, 1, &ReadingWindowParts::cboChapter, "150", "Psalms 150:1", "Psalms", "150", "1", 150, 0},
        {1, 1, 5, &ReadingWindowParts::cboChapter, "2", "Genesis 2:1", "Genesis", "2", "1", 50, 0},
        // A chapter shorter than the chosen verse lands on its last verse.
        {1, 1, 1, &ReadingWindowParts::cboVerse, "40", "Genesis 1:31", "Genesis", "1", "31", 50, 0},
        {19, 150, 2, &ReadingWindowParts::cboVerse, "175", "Psalms 150:6", "Psalms", "150", "6", 150, 0},
        {1, 2, 3, &ReadingWindowParts::cboVerse, "7", "Genesis 2:7", "Genesis", "2", "7", 50, 0},
        // A chapter this translation lacks: the nearest verse before it, which the boxes name.
        {1, 1, 5, &ReadingWindowParts::cboChapter, "3", "Genesis 2:25", "Genesis", "2", "25", 50, 0},
        {1, 1, 1, &ReadingWindowParts::cmbTestament, "New", "Matthew 1:1", "Matthew", "1", "1", 28, 40},
        {40, 1, 7, &ReadingWindowParts::cmbTestament, "Old", "Genesis 1:1", "Genesis", "1", "1", 50, 1},
        {19, 150, 3, &ReadingWindowParts::cmbTestament, "Both", "Genesis 1:1", "Genesis", "1", "1", 50, 0},
    };
    for (const auto& c : cases) {
        const std::string what = c.choice.toStdString() + " from " + std::to_string(c.book);
        // "Old" is to be seen moving the bar back.
        if (c.bar == 1) ui().scrMain->setValue(40);
        // Comes after the bar is moved, because a new bar value turns the page by itself and would
        // undo the starting verse.
        startAt(c.book, c.chapter, c.verse);
        choose(box(c.box), c.choice);
        EXPECT_EQ(shownVerse(), c.shown) << what;
        EXPECT_EQ(window->windowTitle().toStdString(), "Quillora King James [" + c.shown + "] ") << what;
        EXPECT_EQ(ui().cboBook->currentText(), c.bookShown) << what;
        EXPECT_EQ(ui().cboChapter->currentText(), c.chapterShown) << what;
        EXPECT_EQ(ui().cboVerse->currentText(), c.verseShown) << what;
        EXPECT_EQ(ui().cboChapter->count(), c.chapters) << what;
        EXPECT_EQ(ui().cboBook->count(), 66) << what;
        // The verse box keeps 175 entries whatever the chapter holds, which is why 40 can be
        // chosen in Genesis 1 and has to be brought back to 31.
        EXPECT_EQ(ui().cboVerse->count(), 175) << what;
        if (c.bar) {
            EXPECT_EQ(ui().scrMain->value(), c.bar) << what;
        }
        EXPECT_TRUE(ui().KeyPreview) << what;
        // Left set, this flag would make the boxes ignore the next choice, as the test of the
        // flags shows.
        EXPECT_FALSE(t.program->SuppressNavEvents) << what;
        EXPECT_TRUE(t.messages.shown.empty()) << what;
    }
}

TEST_F(NavigationTest, ATestamentChoiceGivesThePageTheFocus) {
    // The focus starts in the box, so finding it on the page afterwards proves that the choice
    // moved it.
    giveFocus(ui().cmbTestament);
    choose(ui().cmbTestament, "New");
    EXPECT_EQ(QApplication::focusWidget(), ui().txtMain);
}

// Each row sets its flags around a single choice and tells from the verse whether the handler
// acted. Every choice would leave Genesis 5:3 if it were handled: even "Both" goes to Genesis 1:1,
// so staying put shows that StartingUp held the testament box back. The same flag does not stop
// the book box.
TEST_F(NavigationTest, TheFlagsStopTheBoxesWhereTheyShould) {
    using Flag = bool Program::*;
    struct Case {
        const char* what;
        std::vector<Flag> flags;
        QComboBox* ReadingWindowParts::*box;
        QString choice;
        bool moves;
        bool refused;  // the query message is shown
    };
    const std::vector<Case> cases = {
        {"suppressed book", {&Program::SuppressNavEvents}, &ReadingWindowParts::cboBook, "Psalms", false, false},
        {"suppressed chapter", {&Program::SuppressNavEvents}, &ReadingWindowParts::cboChapter, "50", false, false},
        {"suppressed verse", {&Program::SuppressNavEvents}, &ReadingWindowParts::cboVerse, "10", false, false},
        {"suppressed testament", {&Program::SuppressNavEvents}, &ReadingWindowParts::cmbTestament, "New", false, false},
        // Suppressed handlers return before they look at the lock.
        {"suppressed and locked", {&Program::SuppressNavEvents, &Program::QueryLock}, &ReadingWindowParts::cboBook, "Psalms",
         false, false},
        {"locked book", {&Program::QueryLock}, &ReadingWindowParts::cboBook, "Psalms", false, true},
        {"locked chapter", {&Program::QueryLock}, &ReadingWindowParts::cboChapter, "50", false, true},
        {"locked verse", {&Program::QueryLock}, &ReadingWindowParts::cboVerse, "10", false, true},
        {"locked testament", {&Program::QueryLock}, &ReadingWindowParts::cmbTestament, "New", false, true},
        {"starting testament", {&Program::StartingUp}, &ReadingWindowParts::cmbTestament, "Both", false, false},
        {"starting book", {&Program::StartingUp}, &ReadingWindowParts::cboBook, "Psalms", true, false},
    };
    for (const auto& c : cases) {
        startAt(1, 5, 3);
        // Drops anything reported on the way to the starting verse, so that only messages from the
        // choice are counted.
        t.messages.shown.clear();
        for (Flag flag : c.flags) t.program.get()->*flag = true;
        choose(box(c.box), c.choice);
        // Cleared before any check and before the next row's startAt, which must move freely.
        for (Flag flag : c.flags) t.program.get()->*flag = false;
        EXPECT_EQ(shownVerse() != "Genesis 5:3", c.moves) << c.what << ": " << shownVerse();
        if (c.refused) {
            // Fatal, because the lines after it read the first message and there may be none.
            ASSERT_EQ(t.messages.shown.size(), 1u) << c.what;
            EXPECT_EQ(t.messages.shown[0].first,
                      "Feature unavailable while in a Query. Simply press the UnQuery button.");
            EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
        } else {
            EXPECT_TRUE(t.messages.shown.empty()) << c.what;
        }
    }
}

TEST_F(NavigationTest, TheScrollBarGoesToTheStartOfABook) {
    QScrollBar* bar = ui().scrMain;
    // One step down with the arrow.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(shownVerse(), "Exodus 1:1");
    EXPECT_EQ(ui().cboBook->currentText(), "Exodus");
    EXPECT_EQ(ui().cboChapter->count(), 40);

    // With a find text, its first occurrence on the new page is selected.
    ui().txtFind->setText("1:3 text");
    // Puts up the fly-out button by calling the scroll handler directly, so that the change of
    // value below has something to hide.
    ui().navigation->scrMain_Scroll(20);
    ASSERT_TRUE(ui().cmdFlyOut->isVisibleTo(window.get()));
    bar->setValue(20);
    EXPECT_EQ(shownVerse(), "Proverbs 1:1");
    EXPECT_EQ(ui().cboChapter->count(), 31);
    EXPECT_FALSE(ui().cmdFlyOut->isVisibleTo(window.get()));
    const QTextCursor selected = ui().txtMain->textCursor();
    EXPECT_EQ(selected.selectedText(), "1:3 text");
    // "Proverbs " is 9 characters long, so the selection must begin at the "1" of "1:3 text" in
    // that verse.
    EXPECT_EQ(selected.selectionStart(), ui().txtMain->toPlainText().indexOf("Proverbs 1:3 text") + 9);
    // No override cursor may be left on the stack, or the whole program would go on showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(NavigationTest, TheScrollBarIsRefusedInAQueryAndSilentWhenSuppressed) {
    struct Case {
        bool Program::*flag;
        bool message;
    };
    const Case cases[] = {{&Program::QueryActive, true}, {&Program::SuppressScrollChange, false}};
    for (const auto& c : cases) {
        // The bar must stand elsewhere before it is set to 19. The first case leaves it at 19, and
        // setting the same value again sends no signal, so the second case would pass without
        // testing anything. No flag is set yet, so this may turn the page; startAt then puts it
        // right.
        ui().scrMain->setValue(1);
        startAt(1, 5, 3);
        t.messages.shown.clear();
        // Shows the fly-out before the flag is set; both the refused and the silent change must
        // still put it away.
        ui().navigation->scrMain_Scroll(19);
        t.program.get()->*c.flag = true;
        ui().scrMain->setValue(19);
        t.program.get()->*c.flag = false;
        EXPECT_EQ(shownVerse(), "Genesis 5:3");
        EXPECT_EQ(ui().cboBook->currentText(), "Genesis");
        // The bar is not moved back: it stays at 19 while the page and the book box remain in
        // Genesis.
        EXPECT_EQ(ui().scrMain->value(), 19);
        EXPECT_FALSE(ui().cmdFlyOut->isVisibleTo(window.get()));
        if (c.message) {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_TRUE(t.messages.shown[0].first.startsWith("In a query you can't use this control."));
            EXPECT_TRUE(t.messages.shown[0].first.endsWith("choose the button seventh from the left."));
            EXPECT_EQ(t.messages.shown[0].second, MessageIcon::None);
        } else {
            EXPECT_TRUE(t.messages.shown.empty());
        }
    }
}

TEST_F(NavigationTest, DraggingTheThumbNamesTheBookAndReleasingItGoesThere) {
    QScrollBar* bar = ui().scrMain;
    QPushButton* flyOut = ui().cmdFlyOut;
    // With the slider held down, a new position is reported as a drag and the bar's value waits.
    // Position 19 therefore names Psalms on the fly-out while the page is still at Genesis 1:1.
    bar->setSliderDown(true);
    bar->setSliderPosition(19);
    EXPECT_TRUE(flyOut->isVisibleTo(window.get()));
    EXPECT_EQ(flyOut->text(), "Psalms");
    EXPECT_EQ(shownVerse(), "Genesis 1:1") << "the page waits for the release";
    const int psalmsTop = flyOut->y();
    bar->setSliderPosition(20);
    EXPECT_EQ(flyOut->text(), "Proverbs");
    // The fly-out follows the thumb, so a later book puts it lower.
    EXPECT_GT(flyOut->y(), psalmsTop);
    // QRect::right() is x + width - 1, hence the + 1: a button at x 100 and 50 wide has right()
    // 149, and the bar must begin at 150.
    EXPECT_EQ(flyOut->geometry().right() + 1, bar->x());
    // Letting go hands the waiting position, 20, to the bar as its value, and that turns the page.
    bar->setSliderDown(false);
    EXPECT_EQ(shownVerse(), "Proverbs 1:1");
    EXPECT_FALSE(flyOut->isVisibleTo(window.get()));

    // Moving the mouse over the page puts the fly-out away.
    ui().navigation->scrMain_Scroll(66);
    EXPECT_EQ(flyOut->text(), "Revelation");
    // The event is made by hand and sent to the viewport, the widget that receives the mouse in a
    // text view, so the result does not hang on where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ui().txtMain->viewport(), &move);
    EXPECT_FALSE(flyOut->isVisibleTo(window.get()));
}

// Clicks the real arrow buttons. The rows step inside a chapter, over a chapter's end in both
// directions (1:31 down to 2:1, and 2:1 up to 1:31), and against both ends of the text, where the
// verse stays and a message says why.
TEST_F(NavigationTest, SpinArrowsStepOneVerse) {
    struct Case {
        double book, chapter, verse;
        bool down;
        QString find;
        std::string shown;
        QString chapterShown, verseShown;
        QString message;
        QString selected;
    };
    const Case cases[] = {
        {1, 1, 1, true, "", "Genesis 1:2", "1", "2", "", ""},
        {1, 1, 31, true, "", "Genesis 2:1", "2", "1", "", ""},
        {1, 2, 1, false, "", "Genesis 1:31", "1", "31", "", ""},
        {1, 1, 2, true, "light", "Genesis 1:3", "1", "3", "", "light"},
        // The page reaches the end of the text, and the record set stays on its first verse.
        {66, 22, 17, true, "", "Revelation 22:18", "22", "18", "", ""},
        {66, 22, 21, true, "", "Revelation 22:21", "22", "21", "There are no more verses", ""},
        {1, 1, 1, false, "", "Genesis 1:1", "1", "1", "You are at the beginning", ""},
    };
    for (const auto& c : cases) {
        startAt(c.book, c.chapter, c.verse);
        // Set in every row, also when empty, so that "light" does not stay behind and select text
        // in later rows.
        ui().txtFind->setText(c.find);
        t.messages.shown.clear();
        QTest::mouseClick(c.down ? ui().SpinQuery->downArrow : ui().SpinQuery->upArrow, Qt::LeftButton);
        EXPECT_EQ(shownVerse(), c.shown);
        EXPECT_EQ(ui().cboChapter->currentText(), c.chapterShown) << c.shown;
        EXPECT_EQ(ui().cboVerse->currentText(), c.verseShown) << c.shown;
        EXPECT_EQ(ui().txtMain->textCursor().selectedText(), c.selected) << c.shown;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.shown << ": the hourglass is gone";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(t.messages.shown.empty()) << c.shown;
        } else {
            ASSERT_EQ(t.messages.shown.size(), 1u) << c.shown;
            EXPECT_EQ(t.messages.shown[0].first, c.message);
            EXPECT_EQ(t.messages.shown[0].second, MessageIcon::None);
        }
    }
}

// In a query the arrows walk the record set of matches and not the whole text. The test puts that
// record set and QueryActive in place itself, without the query window, and checks that the redraw
// after a step colours the page again.
TEST_F(NavigationTest, InAQuerySpinArrowsStepThroughTheMatchesAndKeepTheirHighlighting) {
    Program& p = *t.program;
    p.MainRecordset = p.MainDatabase.openDynaset("SELECT * FROM tblMain WHERE body like '*light*'");
    p.QueryActive = true;
    // Stands for the query highlighting that the redraw applies.
    ui().pageView->afterDraw = [this] {
        QTextCursor cursor(ui().txtMain->document());
        cursor.setPosition(0);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        cursor.mergeCharFormat(red);
    };
    // Replacing the record set does not touch the page; this draws the first match, Genesis 1:3,
    // and runs the hook above.
    window->UpDateBibleText();
    ASSERT_EQ(shownVerse(), "Genesis 1:3");
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    EXPECT_EQ(shownVerse(), "Genesis 1:4");
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    EXPECT_EQ(shownVerse(), "Genesis 1:5");
    QTextCursor first(ui().txtMain->document());
    // charFormat() describes the character before the cursor, so position 1 reads the first
    // character, inside the seven coloured red.
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(Qt::red));
    QTest::mouseClick(ui().SpinQuery->upArrow, Qt::LeftButton);
    EXPECT_EQ(shownVerse(), "Genesis 1:4");
    EXPECT_EQ(ui().cboVerse->currentText(), "4");
    p.QueryActive = false;
}

TEST_F(NavigationTest, SyncSetsTheBoxesWithoutMovingThePage) {
    struct Case {
        double book, chapter, verse;
        QString bookShown;
        int chapters;
        QString chapterShown, verseShown;
    };
    const Case cases[] = {
        {19, 150, 3, "Psalms", 150, "150", "3"},
        {20, 1, 5, "Proverbs", 31, "1", "5"},
        {66, 22, 21, "Revelation", 22, "22", "21"},
    };
    for (const auto& c : cases) {
        const std::string before = shownVerse();
        const QString caption = window->windowTitle();
        // Moves the record set alone; page and boxes still show the earlier verse until they are
        // told.
        t.program->MainRecordset.seek("=", c.book, c.chapter, c.verse);
        window->SyncNavigationBoxes();
        EXPECT_EQ(ui().cboBook->currentText(), c.bookShown);
        EXPECT_EQ(ui().cboChapter->count(), c.chapters);
        EXPECT_EQ(ui().cboChapter->currentText(), c.chapterShown);
        EXPECT_EQ(ui().cboVerse->currentText(), c.verseShown);
        EXPECT_FALSE(t.program->SuppressNavEvents);
        // No handler ran: the page and the caption are those drawn before.
        EXPECT_EQ(shownVerse(), before);
        EXPECT_EQ(window->windowTitle(), caption);
        // Draws the verse just found, so that the next row starts with page and record set in step
        // and its "before" is a different verse: Psalms 150:3 while Proverbs 1:5 is sought.
        window->UpDateBibleText();
    }
    // Without a current verse the boxes keep what they show.
    t.program->MainRecordset.seek("=", 1, 3, 1);
    // This translation has no Genesis 3, so the exact search finds nothing. The boxes must then
    // keep Revelation and 21 from the last row.
    ASSERT_TRUE(t.program->MainRecordset.noMatch());
    window->SyncNavigationBoxes();
    EXPECT_EQ(ui().cboBook->currentText(), "Revelation");
    EXPECT_EQ(ui().cboVerse->currentText(), "21");
    EXPECT_FALSE(t.program->SuppressNavEvents);
}

TEST_F(NavigationTest, FocusInABoxPutsItsHintInTheCaption) {
    const std::pair<QComboBox* ReadingWindowParts::*, QString> cases[] = {
        {&ReadingWindowParts::cboBook, "Go to Book"},
        {&ReadingWindowParts::cboChapter, "Go to Chapter"},
        {&ReadingWindowParts::cboVerse, "Go to Verse"},
        {&ReadingWindowParts::cmbTestament, "View Testament"},
    };
    for (const auto& [member, hint] : cases) {
        // Takes the focus out of the boxes, so that the next giveFocus is a real change. The
        // redraw after it writes the caption anew, without the hint of the row before.
        giveFocus(ui().txtFind);
        window->UpDateBibleText();
        giveFocus(box(member));
        EXPECT_EQ(window->windowTitle(), "Quillora King James [Genesis 1:1] :" + hint);
    }
}

// A screen reader names a drop-down list by its value ("Genesis"); what the value means comes
// from the label whose buddy the box is.
TEST_F(NavigationTest, EachBoxIsLabelledForAScreenReader) {
    const std::pair<QComboBox* ReadingWindowParts::*, QString> cases[] = {
        {&ReadingWindowParts::cmbTestament, "Testament"},
        {&ReadingWindowParts::cboBook, "Book"},
        {&ReadingWindowParts::cboChapter, "Chapter"},
        {&ReadingWindowParts::cboVerse, "Verse"},
    };
    for (const auto& [member, name] : cases) {
        QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box(member));
        ASSERT_NE(boxInterface, nullptr);
        // Gives pairs of a related object and the relation. Filtered by Label, a box that is the
        // buddy of one label yields one pair, whose first part is that label.
        const auto labels = boxInterface->relations(QAccessible::Label);
        // Fatal, since front() on an empty list is undefined.
        ASSERT_EQ(labels.size(), 1) << name.toStdString();
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), name);
        EXPECT_EQ(box(member)->accessibleName(), name);
    }
}

// A verse numbered above the verse box's 175 entries.
class LongPsalmTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        // Three verses of Genesis 1, then Psalms 119:170 to 176, then Proverbs 1:1, in the order
        // of the text. The last one gives a step past verse 176 somewhere to land.
        std::vector<FixtureVerse> verses;
        for (long long v = 1; v <= 3; ++v) verses.push_back({1, 1, v, sampleText(1, 1, v), {}});
        for (long long v = 170; v <= 176; ++v) verses.push_back({19, 119, v, sampleText(19, 119, v), {}});
        verses.push_back({20, 1, 1, sampleText(20, 1, 1), {}});
        open(verses);
    }
};

// The verse box grows past the verse, so that it names the verse shown.
TEST_F(LongPsalmTest, AVerseAbove175GrowsTheVerseBoxToNameIt) {
    // Starts on the last number the box holds at its usual size, so that a single step needs an
    // entry it lacks.
    startAt(19, 119, 175);
    ASSERT_EQ(ui().cboVerse->currentText(), "175");
    ASSERT_EQ(ui().cboVerse->count(), 175);
    // The key is pressed with the focus in the find box, because a combo box has a use of its own
    // for the Down key.
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(shownVerse(), "Psalms 119:176");
    EXPECT_EQ(ui().cboChapter->currentText(), "119");
    EXPECT_EQ(ui().cboVerse->currentText(), "176");
    // The box does not stop at the verse: for 176 it ends with 181 entries, five more than the
    // verse's number.
    EXPECT_EQ(ui().cboVerse->count(), 181);
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    EXPECT_EQ(shownVerse(), "Proverbs 1:1");
    EXPECT_EQ(ui().cboVerse->currentText(), "1");
    // Stepping back proves that the box can name 176 again after it has shown 1 for Proverbs.
    QTest::mouseClick(ui().SpinQuery->upArrow, Qt::LeftButton);
    EXPECT_EQ(shownVerse(), "Psalms 119:176");
    EXPECT_EQ(ui().cboVerse->currentText(), "176");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
