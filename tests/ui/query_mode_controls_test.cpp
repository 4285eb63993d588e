// The reading window's controls in a query: the book scroll bar refuses once for one click,
// however long its button is held.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>

#include "query_mode.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

class QueryControlsTest : public ReadingWindowTest {
protected:
    // The sample Bible in a query for "light", Genesis 1:3 to 1:5.
    void SetUp() override {
        open();
        t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
        t.program->HighlightTerms[0] = "light";
        ASSERT_TRUE(ExecuteSQL(*window));
        ASSERT_EQ(shownVerse(), "Genesis 1:3");
    }

    // The middle of a part of the book scroll bar: its down arrow, or the trough below the thumb.
    QPoint middleOf(QStyle::SubControl part) const {
        QScrollBar* bar = window->scrMain;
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
        QScrollBar* bar = window->scrMain;
        const int before = bar->value();
        const QPoint at = middleOf(click.part);
        t.messages.shown.clear();
        // The box is modal: its event loop runs while the user reads it.
        bool read = false;
        t.messages.whileShown = [&](const QString&) {
            if (read) return;
            read = true;
            QTest::qWait(700);
        };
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

}  // namespace
}  // namespace quillora::test
