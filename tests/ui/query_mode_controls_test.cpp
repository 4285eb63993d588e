// SPDX-License-Identifier: GPL-2.0-or-later
// The reading window's controls in a query: the book scroll bar refuses once for one click and a
// spin arrow at an end tells so once, however long its button is held, and a change of
// translation ends the query.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "query_mode.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

class QueryControlsTest : public ReadingWindowTest {
protected:
    // The sample Bible in a query for "light", Genesis 1:3 to 1:5.
    void SetUp() override {
        open();
        t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
        t.program->HighlightTerms[0] = "light";
        ASSERT_TRUE(ExecuteSQL(*t.program, *window));
        ASSERT_EQ(shownVerse(), "Genesis 1:3");
    }

    // The middle of a part of the book scroll bar: its down arrow, or the trough below the thumb.
    QPoint middleOf(QStyle::SubControl part) const {
        QScrollBar* bar = ui().scrMain;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }

    // The messages shown from now on are modal: the first one's event loop runs while the user
    // reads it, past a held button's repeat delay.
    void readTheFirstBoxAWhile() {
        t.messages.shown.clear();
        t.messages.whileShown = [read = false](const QString&) mutable {
            if (read) return;
            read = true;
            QTest::qWait(700);
        };
    }

    std::vector<QString> refusals() const {
        std::vector<QString> found;
        for (const auto& [text, icon] : t.messages.shown)
            if (text.startsWith("In a query you can't use this control.")) found.push_back(text);
        return found;
    }
};

TEST_F(QueryControlsTest, OneClickOnTheBookBarIsRefusedOnceHoweverLongItIsHeld) {
    const struct {
        const char* what;
        QStyle::SubControl part;
        int step;
    } clicks[] = {{"down arrow", QStyle::SC_ScrollBarAddLine, 1}, {"trough", QStyle::SC_ScrollBarAddPage, 5}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.what);
        QScrollBar* bar = ui().scrMain;
        const int before = bar->value();
        const QPoint at = middleOf(click.part);
        readTheFirstBoxAWhile();
        // Held past the bar's repeat delay, and released.
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(700);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
        t.messages.whileShown = nullptr;

        EXPECT_EQ(refusals().size(), 1u);
        EXPECT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(bar->value(), before + click.step);
        EXPECT_EQ(shownVerse(), "Genesis 1:3");
        EXPECT_TRUE(t.program->QueryActive);
    }
}

// A spin arrow held at either end of the verses: its auto-repeat would bring the box back once
// for every step repeated behind it.
TEST_F(QueryControlsTest, ASpinArrowHeldAtAnEndIsToldOnce) {
    const struct {
        const char* what;
        QToolButton* SpinButton::*arrow;
        int clicksBefore;  // down steps to the end first
        const char* told;
        const char* shown;
    } holds[] = {{"up at the first match", &SpinButton::upArrow, 0, "You are at the beginning", "Genesis 1:3"},
                 {"down at the last match", &SpinButton::downArrow, 2, "There are no more verses", "Genesis 1:5"}};
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.what);
        QToolButton* arrow = ui().SpinQuery->*hold.arrow;
        for (int i = 0; i < hold.clicksBefore; ++i) QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
        ASSERT_EQ(shownVerse(), hold.shown);
        readTheFirstBoxAWhile();
        QTest::mousePress(arrow, Qt::LeftButton);
        QTest::qWait(700);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        QTest::qWait(100);
        t.messages.whileShown = nullptr;
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].first, hold.told);
        EXPECT_EQ(shownVerse(), hold.shown);
    }
}

// A switch opens the whole text of the new translation: every control works on it, and the
// query's terms are no longer coloured.
TEST_F(QueryControlsTest, AChangeOfTranslationEndsTheQuery) {
    auto verses = sampleVerses();
    for (FixtureVerse& verse : verses) verse.body = "RSV " + verse.body;
    writeFixtureTranslation(t.userFolder + "/RSV.MDB", verses);
    ui().scrMain->setValue(1);
    t.messages.shown.clear();
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_FALSE(t.program->QueryActive);
    EXPECT_EQ(shownVerse(), "Genesis 1:1");

    // No query text is coloured: "light" is painted as the rest of the page.
    const QString page = ui().txtMain->toPlainText();
    const int term = static_cast<int>(page.indexOf("light"));
    ASSERT_GE(term, 0);
    QTextCursor plain(ui().txtMain->document());
    plain.setPosition(1);
    QTextCursor coloured(ui().txtMain->document());
    coloured.setPosition(term + 1);
    EXPECT_EQ(coloured.charFormat().foreground(), plain.charFormat().foreground());

    // The keys of the whole text move again.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string shown;
    } keys[] = {{Qt::Key_PageDown, Qt::ControlModifier, "Exodus 1:1"},
                {Qt::Key_PageDown, Qt::AltModifier, "Exodus 3:1"},
                {Qt::Key_PageDown, Qt::NoModifier, "Exodus 3:12"}};
    for (const auto& k : keys) {
        giveFocus(ui().txtFind);
        pressKey(k.key, k.modifiers);
        EXPECT_EQ(shownVerse(), k.shown) << k.key;
    }

    // And so does the book bar.
    QTest::mouseClick(ui().scrMain, Qt::LeftButton, Qt::NoModifier, middleOf(QStyle::SC_ScrollBarAddLine));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownVerse(), "Exodus 1:1");
    EXPECT_TRUE(refusals().empty());
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
