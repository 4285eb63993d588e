// SPDX-License-Identifier: GPL-2.0-or-later
#include "main_layout.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>

#include "accessible_role.h"
#include "canon.h"
#include "layout_math.h"
#include "program.h"
#include "screen_units.h"
#include "spin_button.h"

namespace quillora {

namespace {

constexpr double PanelRowHeight = 435;

constexpr double BookBoxDesignWidth = 1290;

// The width (twips) a box needs to show the widest of the texts whole.
double neededWidth(const Screen& screen, const QComboBox& box, const QStringList& texts) {
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    QStyleOptionComboBox option;
    option.initFrom(&box);
    return toTwipsX(screen, box.style()
                                ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &box)
                                .width());
}

// How much wider than its fixed places the tool panel must be for the boxes' texts to fit.
double panelStretch(const Screen& screen, const LayoutControls& c) {
    // Three digits: the 150 psalms and the 176 verses of the longest one.
    const QStringList digits{QStringLiteral("888")};
    QStringList testaments;
    for (int i = 0; i < c.testamentBox.count(); ++i) testaments << c.testamentBox.itemText(i);
    const struct {
        QComboBox* box;
        QStringList texts;
        double designWidth;
    } needs[] = {{&c.testamentBox, testaments, 765}, {&c.chapterBox, digits, 660}, {&c.verseBox, digits, 750}};
    double stretch = 1.0;
    for (const auto& need : needs)
        stretch = std::max(stretch, neededWidth(screen, *need.box, need.texts) / need.designWidth);
    return stretch;
}

// How much wider than its fixed width (before the panel's stretch) the book box must be for the
// longest book name to show whole. Only the box and the controls after it make room: widening
// the whole row for it would take the page a second panel row on a small screen.
double bookBoxExtra(const Screen& screen, const LayoutControls& c, double stretch) {
    QStringList books;
    for (const CanonBook& book : CanonTable) books << QString::fromUtf8(book.BookName);
    return std::max(0.0, neededWidth(screen, c.bookBox, books) / stretch - BookBoxDesignWidth);
}

}  // namespace

MainLayout::MainLayout(Program& program, const LayoutControls& controls)
    : program_(program), c_(controls), panelStretch_(panelStretch(program.screen, controls)),
      bookBoxExtra_(bookBoxExtra(program.screen, controls, panelStretch_)) {
    c_.splitter.setMouseTracking(true);
    c_.splitter.installEventFilter(this);
    // Dragged, never pressed: a screen reader tells it as the bar between page and note.
    announceAs(c_.splitter, QAccessible::Separator);
    const Screen& screen = program_.screen;
    c_.window.setMinimumSize(toPixelsX(screen, 1000), toPixelsY(screen, 1000));
}

void MainLayout::place(QWidget* widget, const TwipRect& rect) {
    const Screen& screen = program_.screen;
    widget->setGeometry(toPixelsX(screen, rect.left), toPixelsY(screen, rect.top),
                        std::max(0, toPixelsX(screen, rect.width)), std::max(0, toPixelsY(screen, rect.height)));
}


int MainLayout::placeToolPanel(double panelWidth) {
    struct Spot {
        QWidget* widget;
        TwipRect rect;
    };
    const auto& b = c_.buttons;
    // The fixed places, in groups that stay together: the dialog buttons, the find box with
    // its two buttons, the navigation boxes, the help button.
    const std::vector<std::vector<Spot>> groups = {
        {{b[0], {0, 30, 405, 375}},
         {b[3], {450, 30, 405, 375}},
         {b[4], {840, 30, 405, 375}},
         {b[5], {1305, 30, 405, 375}},
         {b[6], {1695, 30, 405, 375}},
         {b[9], {2145, 30, 405, 375}}},
        {{&c_.findBox, {2565, 30, 1710, 360}}, {b[7], {4305, 30, 405, 375}}, {b[8], {4695, 30, 405, 375}}},
        {{&c_.testamentBox, {5130, 60, 765, 315}},
         {&c_.bookBox, {5910, 60, BookBoxDesignWidth + bookBoxExtra_, 315}},
         {&c_.chapterBox, {7230 + bookBoxExtra_, 60, 660, 315}},
         {&c_.verseBox, {7905 + bookBoxExtra_, 60, 750, 315}}},
        {{b[10], {8760 + bookBoxExtra_, 30, 330, 375}}},
    };
    std::vector<PanelSpan> spans;
    for (const auto& group : groups)
        spans.push_back({group.front().rect.left, group.back().rect.left + group.back().rect.width});
    // The places were made for a narrower font: where a box's text needs more room, the whole
    // row widens by one factor, so the controls keep their order and proportions. A panel too
    // narrow for the row wraps whole groups to further rows rather than cut any control off:
    // scaled down, the boxes' texts would no longer fit them, and a scrolled panel would hide
    // controls where the user does not look for them; wrapped, each group stays whole and the
    // order reads as before, left to right and then down.
    const double stretch = panelStretch_;
    const PanelFlow flow = flowToolPanel(spans, panelWidth / stretch);
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const auto& spot : groups[g]) {
            TwipRect rect = spot.rect;
            rect.left = (rect.left + flow.shift[g]) * stretch;
            rect.width *= stretch;
            rect.top += flow.row[g] * PanelRowHeight;
            place(spot.widget, rect);
        }
    }
    return flow.rows;
}

void MainLayout::MainFormResize() {
    if (c_.window.isMinimized()) return;
    const Screen& screen = program_.screen;
    const QSize outer = c_.window.frameGeometry().size();
    laidOutFor_ = outer;
    MainLayoutInput in;
    in.windowWidth = toTwipsX(screen, outer.width());
    in.windowHeight = toTwipsY(screen, outer.height());
    in.twipsPerPixelX = screen.twipsPerPixelX();
    in.twipsPerPixelY = screen.twipsPerPixelY();
    in.noteHeight = program_.prefs.NoteHeight;
    in.noteLabelHeight = toTwipsY(screen, c_.noteLabel.sizeHint().height());
    const double panelWidth = computeMainLayout(in).panel.width;
    in.panel.height = placeToolPanel(panelWidth) * PanelRowHeight;
    const MainLayoutResult out = computeMainLayout(in);

    place(&c_.panel, out.panel);
    place(&c_.page, out.textShown);
    place(&c_.splitter, out.splitter);
    // Setting the wrap width lays the whole page out again, even when the width stays.
    if (const int wrap = std::max(1, toPixelsX(screen, out.textRightMargin)); c_.page.lineWrapColumnOrWidth() != wrap)
        c_.page.setLineWrapColumnOrWidth(wrap);
    c_.splitter.raise();
    place(&c_.spin, out.spin);
    place(&c_.bookScroll, out.scroll);
    c_.noteLabel.adjustSize();
    c_.noteLabel.move(toPixelsX(screen, out.noteLabel.left), toPixelsY(screen, out.noteLabel.top));
    place(&c_.note, out.note);
    TwipRect flyOut = out.flyOut;
    flyOut.top = toTwipsY(screen, c_.flyOut.y());
    place(&c_.flyOut, flyOut);
}

void MainLayout::frameMayHaveChanged() {
    if (c_.window.frameGeometry().size() != laidOutFor_) MainFormResize();
}

void MainLayout::windowResized() {
    // The minimum size keeps the window at 1000 x 1000 twips at least, and the resize event
    // already carries the settled size: no need to run the event loop first, which would run
    // the next resize (or any other event) inside this one. The window shown for the first time
    // sends the size it was already laid out for.
    frameMayHaveChanged();
}

bool MainLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &c_.splitter) return QObject::eventFilter(watched, event);
    QPushButton* bar = &c_.splitter;
    const Screen& screen = program_.screen;
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        bar->setCursor(Qt::SplitVCursor);
        if (mouse->buttons() != Qt::LeftButton) return false;
        c_.page.lower();
        c_.note.lower();
        const double scrollBottom = toTwipsY(screen, c_.bookScroll.y() + c_.bookScroll.height());
        const SplitterMove move =
            dragSplitter(toTwipsY(screen, bar->y()), toTwipsY(screen, static_cast<int>(mouse->position().y())),
                         toTwipsY(screen, c_.window.frameGeometry().height()), screen.twipsPerPixelY(), scrollBottom);
        program_.prefs.NoteHeight = move.noteHeight;
        bar->move(bar->x(), toPixelsY(screen, move.barTop));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) bar->unsetCursor();
        program_.prefs.NoteHeight = clampNoteHeight(program_.prefs.NoteHeight);
        MainFormResize();
        bar->setDown(false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
