// SPDX-License-Identifier: GPL-2.0-or-later
// The page drawn anew is laid out once, at the width it has: a page taller than the pane keeps its
// scroll bar all the while, and only a page that fits lets it go.
#include <QComboBox>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "reading_window.h"

namespace quillora::test {
namespace {

// Counts the page's scroll bar going and the page's width changing: each change lays the whole
// page out again, and paints the bar and the frame around it.
class PageWidthWatch : public QObject {
public:
    explicit PageWidthWatch(QTextEdit& page) : page_(page) {
        page_.verticalScrollBar()->installEventFilter(this);
        page_.viewport()->installEventFilter(this);
    }
    ~PageWidthWatch() override {
        page_.verticalScrollBar()->removeEventFilter(this);
        page_.viewport()->removeEventFilter(this);
    }
    PageWidthWatch(const PageWidthWatch&) = delete;
    PageWidthWatch& operator=(const PageWidthWatch&) = delete;

    int barHidden = 0;
    int widthChanges = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == page_.verticalScrollBar() && event->type() == QEvent::Hide) ++barHidden;
        if (watched == page_.viewport() && event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->oldSize().width() != resize->size().width()) ++widthChanges;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTextEdit& page_;
};

class PageRedrawTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open();
        writeFixtureTranslation(t.userFolder + "/RSV.MDB", sampleVerses());
        t.program->VersesPerPage = 80;  // more lines than the pane shows
        startAt(1, 1, 1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(ui().txtMain->verticalScrollBar()->isVisible());
    }
};

TEST_F(PageRedrawTest, APageTallerThanThePaneIsLaidOutAtTheWidthItHas) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::string firstVerse;
        bool barAfter;
    } cases[] = {
        {"another translation, Ctrl+F3", [&] { pressKey(Qt::Key_F3, Qt::ControlModifier); }, "Genesis 1:1", true},
        {"a book chosen", [&] { choose(ui().cboBook, "Exodus"); }, "Exodus 1:1", true},
        {"back, Ctrl+F2", [&] { pressKey(Qt::Key_F2, Qt::ControlModifier); }, "Genesis 1:1", true},
        // The last verse fits the pane: the bar goes, and the page takes the room it leaves.
        {"a page that fits", [&] { startAt(66, 22, 21); }, "Revelation 22:21", false},
        {"a tall page again", [&] { choose(ui().cboBook, "Genesis"); }, "Genesis 1:1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        giveFocus(ui().txtMain);
        const bool barBefore = ui().txtMain->verticalScrollBar()->isVisible();
        PageWidthWatch watch(*ui().txtMain);
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(shownVerse(), c.firstVerse);
        EXPECT_EQ(ui().txtMain->verticalScrollBar()->isVisible(), c.barAfter);
        EXPECT_EQ(watch.barHidden, barBefore && !c.barAfter ? 1 : 0);
        EXPECT_EQ(watch.widthChanges, barBefore == c.barAfter ? 0 : 1);
        EXPECT_EQ(ui().txtMain->verticalScrollBar()->value(), 0);
        EXPECT_EQ(ui().txtMain->textCursor().position(), 0);
        EXPECT_FALSE(ui().txtMain->document()->isUndoAvailable());
    }
}

}  // namespace
}  // namespace quillora::test
