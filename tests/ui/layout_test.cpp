// SPDX-License-Identifier: GPL-2.0-or-later
// The reading window's layout in twips, the splitter between page and note, and the real window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <functional>

#include "layout_math.h"
#include "main_layout.h"
#include "reading_window.h"
#include "screen_units.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

void expectRect(const TwipRect& got, const TwipRect& want, const std::string& what) {
    EXPECT_DOUBLE_EQ(got.left, want.left) << what << " left";
    EXPECT_DOUBLE_EQ(got.top, want.top) << what << " top";
    EXPECT_DOUBLE_EQ(got.width, want.width) << what << " width";
    EXPECT_DOUBLE_EQ(got.height, want.height) << what << " height";
}

TEST(MainLayoutMath, RectanglesFollowTheWindowSizeAndNoteHeight) {
    struct Case {
        double twipsPerPixel, width, height, noteHeight, panelHeight;
        TwipRect panel, text, splitter, spin, scroll, noteLabel, note, flyOut, textShown;
        double rightMargin;
    };
    const Case cases[] = {
        {15, 9000, 6000, 73, 435,
         {0, 0, 8880, 435}, {60, 495, 8487, 3492}, {60, 3942, 8487, 135}, {8547, 495, 330, 750},
         {8547, 1245, 330, 4035}, {60, 4077, 0, 195}, {60, 4272, 8487, 1043}, {6957, 0, 1590, 435},
         {60, 495, 8487, 3447}, 0.95 * 8487},
        {12, 12000, 9000, 50, 435,
         {0, 0, 11904, 435}, {60, 483, 11517, 3900}, {60, 4260, 11517, 135}, {11577, 483, 330, 750},
         {11577, 1233, 330, 7191}, {60, 4395, 0, 195}, {60, 4590, 11517, 3881}, {9987, 0, 1590, 435},
         {60, 483, 11517, 3777}, 0.95 * 11517},
        // A tool panel of two rows: the panes start lower, the bar and the bottoms stay.
        {15, 9000, 6000, 73, 870,
         {0, 0, 8880, 870}, {60, 930, 8487, 3057}, {60, 3942, 8487, 135}, {8547, 930, 330, 750},
         {8547, 1680, 330, 3600}, {60, 4077, 0, 195}, {60, 4272, 8487, 1043}, {6957, 0, 1590, 435},
         {60, 930, 8487, 3012}, 0.95 * 8487},
    };
    for (const auto& c : cases) {
        MainLayoutInput in;
        in.twipsPerPixelX = in.twipsPerPixelY = c.twipsPerPixel;
        in.windowWidth = c.width;
        in.windowHeight = c.height;
        in.noteHeight = c.noteHeight;
        in.panel.height = c.panelHeight;
        const MainLayoutResult out = computeMainLayout(in);
        const std::string at = std::to_string(c.twipsPerPixel) + " twips per pixel, panel " +
                               std::to_string(c.panelHeight) + ": ";
        expectRect(out.panel, c.panel, at + "panel");
        expectRect(out.text, c.text, at + "text");
        expectRect(out.splitter, c.splitter, at + "splitter");
        expectRect(out.spin, c.spin, at + "spin");
        expectRect(out.scroll, c.scroll, at + "scroll");
        expectRect(out.noteLabel, c.noteLabel, at + "note label");
        expectRect(out.note, c.note, at + "note");
        expectRect(out.flyOut, c.flyOut, at + "fly-out");
        expectRect(out.textShown, c.textShown, at + "text as placed");
        EXPECT_DOUBLE_EQ(out.textRightMargin, c.rightMargin) << at;
    }
}

// The panel's four groups at their fixed spans: dialog buttons, find, navigation boxes, help.
TEST(MainLayoutMath, ToolPanelGroupsWrapToNewRowsRatherThanLeaveThePanel) {
    const std::vector<PanelSpan> groups{{0, 2550}, {2565, 5100}, {5130, 8655}, {8760, 9090}};
    struct Case {
        double width;
        std::vector<int> rows;
        std::vector<double> shifts;
    };
    const Case cases[] = {
        {9090, {0, 0, 0, 0}, {0, 0, 0, 0}},                // all at their fixed places
        {9089, {0, 0, 0, 1}, {0, 0, 0, -8760}},            // help alone goes to the left of row 2
        {8000, {0, 0, 1, 1}, {0, 0, -5130, -5130}},        // boxes and help keep their gap
        {4000, {0, 1, 2, 2}, {0, -2565, -5130, -5130}},
        {2000, {0, 1, 2, 3}, {0, -2565, -5130, -8760}},    // too narrow for any two groups
    };
    for (const auto& c : cases) {
        const PanelFlow flow = flowToolPanel(groups, c.width);
        EXPECT_EQ(flow.row, c.rows) << c.width;
        EXPECT_EQ(flow.shift, c.shifts) << c.width;
        EXPECT_EQ(flow.rows, c.rows.back() + 1) << c.width;
    }
}

TEST(MainLayoutMath, TheSplitterStopsAboveTheScrollBarsBottomAndNoteHeightIsKeptInRange) {
    struct Case {
        double barTop, pointerY;
        double barAfter, noteHeightDuring, noteHeightAfter;
    };
    // A window 6000 twips high at 15 twips per pixel; the scroll bar ends at 5280.
    const Case cases[] = {
        {3942, -5000, -1058, -1058.0 / 5280 * 100, 10},  // to the very top
        {3942, 3000, 5080, 6942.0 / 5280 * 100, 90},     // far down: the bar stops, the number not
        {3942, 60, 4002, 4002.0 / 5280 * 100, 4002.0 / 5280 * 100},
        {600, -100, 500, 500.0 / 5280 * 100, 10},
    };
    for (const auto& c : cases) {
        const SplitterMove move = dragSplitter(c.barTop, c.pointerY, 6000, 15, 5280);
        EXPECT_DOUBLE_EQ(move.barTop, c.barAfter) << c.pointerY;
        EXPECT_DOUBLE_EQ(move.noteHeight, c.noteHeightDuring) << c.pointerY;
        EXPECT_DOUBLE_EQ(clampNoteHeight(move.noteHeight), c.noteHeightAfter) << c.pointerY;
    }
}

class LayoutWindowTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    // Resizes the window so that its outer size is width x height twips.
    void setOuterSize(double width, double height) {
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(toPixelsX(t.screen, width) - frame.width(), toPixelsY(t.screen, height) - frame.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(window->frameGeometry().height(), toPixelsY(t.screen, height));
    }
    std::vector<QWidget*> placed() const {
        return {ui().pnlMain,    ui().txtMain, ui().cmdSplitterBar, ui().lblCurrentNote,
                ui().txtNote,    ui().SpinQuery, ui().scrMain,      ui().cmdFlyOut};
    }
    std::vector<QRect> geometries() const {
        std::vector<QRect> rects;
        for (QWidget* widget : placed()) rects.push_back(widget->geometry());
        return rects;
    }
    void sendMouse(QEvent::Type type, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(10, y);
        QMouseEvent event(type, at, ui().cmdSplitterBar->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(ui().cmdSplitterBar, &event);
    }
    int pixelsY(double twips) const { return toPixelsY(t.screen, twips); }
};

TEST_F(LayoutWindowTest, TheWindowIsLaidOutFromItsOuterSize) {
    setOuterSize(12000, 6000);
    EXPECT_EQ(ui().txtMain->y(), pixelsY(495));
    EXPECT_EQ(ui().cmdSplitterBar->y(), pixelsY(3942));
    // The pane's full extent (3492) runs under the bar; placed, it ends where the bar begins.
    EXPECT_EQ(ui().txtMain->geometry().bottom() + 1, ui().cmdSplitterBar->y());
    EXPECT_EQ(ui().cmdSplitterBar->width(), ui().txtMain->width());
    EXPECT_EQ(ui().scrMain->x(), ui().txtMain->geometry().right() + 1);
    EXPECT_EQ(ui().lblCurrentNote->y(), ui().cmdSplitterBar->geometry().bottom() + 1);
    EXPECT_EQ(ui().txtNote->y(), ui().lblCurrentNote->geometry().bottom() + 1);
    EXPECT_EQ(ui().txtMain->lineWrapColumnOrWidth(), toPixelsX(t.screen, 0.95 * 11487));
}

// However narrow the window (down to 400 pixels), every control of the tool panel stays whole
// within the panel, in their order: left to right, then row after row.
TEST_F(LayoutWindowTest, EveryToolPanelControlStaysReachable) {
    const auto& b = ui().cmdMain;
    const std::vector<QWidget*> inOrder{b[0],   b[3],   b[4],   b[5],   b[6],   b[9],   ui().txtFind,
                                        b[7],   b[8],   ui().cmbTestament, ui().cboBook,
                                        ui().cboChapter, ui().cboVerse, b[10]};
    for (const int pixels : {1280, 800, 600, 400}) {
        setOuterSize(pixels * 15.0, 600 * 15.0);
        const QRect panel = ui().pnlMain->geometry();
        EXPECT_LE(panel.right(), ui().client->width()) << pixels;
        for (size_t i = 0; i < inOrder.size(); ++i) {
            const QRect control = inOrder[i]->geometry();
            const std::string what = std::to_string(pixels) + " " + inOrder[i]->objectName().toStdString();
            EXPECT_TRUE(QRect(QPoint(0, 0), panel.size()).contains(control)) << what;
            if (i == 0) continue;
            const QRect before = inOrder[i - 1]->geometry();
            const int row = pixelsY(435);  // one row of the panel
            if (control.top() / row == before.top() / row) EXPECT_GT(control.left(), before.left()) << what;
            else EXPECT_GT(control.top(), before.top()) << what;
        }
        // The panes start below the panel, however many rows it has.
        EXPECT_GT(ui().txtMain->y(), panel.bottom()) << pixels;
        EXPECT_GT(ui().txtNote->height(), 0) << pixels;
    }
}

// The longest names ("Song of Solomon", "2 Thessalonians") show whole in the book box, however
// the panel is laid out.
TEST_F(LayoutWindowTest, EveryBookNameFitsTheBookBox) {
    for (const int pixels : {1280, 800}) {
        setOuterSize(pixels * 15.0, 600 * 15.0);
        EXPECT_EQ(bookNamesCutOffIn(*ui().cboBook), std::vector<std::string>{}) << pixels;
    }
}

// "Let pending window events run" inside a resize or a drag step would run other events inside
// the handler: the next resize, the release of the thumb. Work queued before the step waits.
TEST_F(LayoutWindowTest, AResizeOrADragStepRunsNoOtherEventInsideIt) {
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"resize",
         [&] {
             QResizeEvent resize(window->size(), window->size());
             QApplication::sendEvent(window.get(), &resize);
         }},
        {"thumb drag", [&] { emit ui().scrMain->sliderMoved(19); }},
    };
    for (const auto& [what, step] : steps) {
        bool ran = false;
        QMetaObject::invokeMethod(window.get(), [&ran] { ran = true; }, Qt::QueuedConnection);
        step();
        EXPECT_FALSE(ran) << what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << what;
    }
    EXPECT_TRUE(ui().cmdFlyOut->isVisible());
    EXPECT_EQ(ui().cmdFlyOut->text(), "Psalms");
}

TEST_F(LayoutWindowTest, MinimisingMovesNothing) {
    setOuterSize(12000, 6000);
    const auto before = geometries();
    t.program->prefs.NoteHeight = 40;  // a layout now would move the bar
    window->showMinimized();
    QCoreApplication::processEvents();
    ui().mainLayout->MainFormResize();
    EXPECT_EQ(geometries(), before);
}

TEST_F(LayoutWindowTest, TheWindowIsNeverSmallerThan1000Twips) {
    window->resize(10, 10);
    QCoreApplication::processEvents();
    for (const double twips : {toTwipsX(t.screen, window->width()), toTwipsY(t.screen, window->height())}) {
        EXPECT_GE(twips, 1000);
        EXPECT_LT(twips, 1000 + t.screen.twipsPerPixel);
    }
    // The panes were laid out at that size without a negative extent.
    for (QWidget* widget : placed()) EXPECT_GE(widget->height(), 0) << widget->objectName().toStdString();
}

TEST_F(LayoutWindowTest, AMouseMoveWithoutAButtonOnlyChangesTheSplitterPointer) {
    setOuterSize(12000, 6000);
    const auto before = geometries();
    ASSERT_NE(ui().cmdSplitterBar->cursor().shape(), Qt::SplitVCursor);
    sendMouse(QEvent::MouseMove, 40, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ui().cmdSplitterBar->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(geometries(), before);
    EXPECT_EQ(t.program->prefs.NoteHeight, 73);
    // The right button alone does not drag either.
    sendMouse(QEvent::MouseMove, 40, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(geometries(), before);
}

TEST_F(LayoutWindowTest, DraggingTheSplitterMovesTheBarAndReleasingLaysOutThePanes) {
    setOuterSize(12000, 6000);
    QPushButton* bar = ui().cmdSplitterBar;
    const QRect page = ui().txtMain->geometry();

    // To the very top.
    sendMouse(QEvent::MouseButtonPress, 5, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, -bar->y() - 50, Qt::NoButton, Qt::LeftButton);
    EXPECT_LT(bar->y(), 0);
    EXPECT_EQ(ui().txtMain->geometry(), page) << "the panes wait for the release";
    sendMouse(QEvent::MouseButtonRelease, 0, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.program->prefs.NoteHeight, 10);
    EXPECT_EQ(bar->y(), pixelsY((6000 - 600) * 0.10));
    EXPECT_EQ(ui().txtMain->height(), std::max(0, bar->y() - ui().txtMain->y()));
    EXPECT_NE(bar->cursor().shape(), Qt::SplitVCursor);
    EXPECT_FALSE(bar->isDown());

    // Far down: the bar stops 200 twips above the bottom of the scroll bar.
    const int scrollBottom = ui().scrMain->geometry().bottom() + 1;
    sendMouse(QEvent::MouseButtonPress, 5, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, 2000, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(bar->y(), scrollBottom - pixelsY(200));
    EXPECT_GT(t.program->prefs.NoteHeight, 90);
    sendMouse(QEvent::MouseButtonRelease, 0, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.program->prefs.NoteHeight, 90);
    EXPECT_EQ(bar->y(), pixelsY((6000 - 600) * 0.90));
    EXPECT_EQ(ui().txtNote->y(), ui().lblCurrentNote->geometry().bottom() + 1);
}

}  // namespace
}  // namespace quillora::test
