#include "main_layout.h"

#include <QComboBox>
#include <QCoreApplication>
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

#include "frm_main.h"
#include "frm_working.h"
#include "layout_math.h"
#include "program.h"
#include "spin_button.h"

namespace quillora {

MainLayout::MainLayout(Program& program, frmMain& window) : QObject(&window), program_(program), window_(window) {
    placeToolPanel();
    window_.cmdSplitterBar->setMouseTracking(true);
    window_.cmdSplitterBar->installEventFilter(this);
    const Screen& screen = program_.screen;
    window_.setMinimumSize(toPixelsX(screen, 1000), toPixelsY(screen, 1000));
}

void MainLayout::place(QWidget* widget, const TwipRect& rect) {
    const Screen& screen = program_.screen;
    widget->setGeometry(toPixelsX(screen, rect.left), toPixelsY(screen, rect.top),
                        std::max(0, toPixelsX(screen, rect.width)), std::max(0, toPixelsY(screen, rect.height)));
}

namespace {

// How much wider than its design places the tool panel must be for the boxes' texts to fit.
double panelStretch(const Screen& screen, const frmMain& window) {
    // Three digits: the 150 psalms and the 176 verses of the longest one.
    const QStringList digits{QStringLiteral("888")};
    QStringList testaments;
    for (int i = 0; i < window.cmbTestament->count(); ++i) testaments << window.cmbTestament->itemText(i);
    const struct {
        QComboBox* box;
        QStringList texts;
        double designWidth;
    } needs[] = {{window.cmbTestament, testaments, 765},
                 {window.cboChapter, digits, 660},
                 {window.cboVerse, digits, 750}};
    double stretch = 1.0;
    for (const auto& need : needs) {
        const QFontMetrics metrics(need.box->font());
        int widest = 0;
        for (const QString& text : need.texts) widest = std::max(widest, metrics.horizontalAdvance(text));
        QStyleOptionComboBox option;
        option.initFrom(need.box);
        const QSize box = need.box->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                              QSize(widest, metrics.height()), need.box);
        stretch = std::max(stretch, toTwipsX(screen, box.width()) / need.designWidth);
    }
    return stretch;
}

}  // namespace

void MainLayout::placeToolPanel() {
    struct Spot {
        QWidget* widget;
        TwipRect rect;
    };
    const auto& b = window_.cmdMain;
    const Spot spots[] = {
        {b[0], {0, 30, 405, 375}},           {b[3], {450, 30, 405, 375}},
        {b[4], {840, 30, 405, 375}},         {b[5], {1305, 30, 405, 375}},
        {b[6], {1695, 30, 405, 375}},        {b[9], {2145, 30, 405, 375}},
        {window_.txtFind, {2565, 30, 1710, 360}}, {b[7], {4305, 30, 405, 375}},
        {b[8], {4695, 30, 405, 375}},        {window_.cmbTestament, {5130, 60, 765, 315}},
        {window_.cboBook, {5910, 60, 1290, 315}}, {window_.cboChapter, {7230, 60, 660, 315}},
        {window_.cboVerse, {7905, 60, 750, 315}}, {b[10], {8760, 30, 330, 375}},
    };
    // The places were made for a narrower font: where a box's text needs more room, the whole
    // row widens by one factor, so the controls keep their order and proportions.
    const double stretch = panelStretch(program_.screen, window_);
    for (const auto& spot : spots) {
        TwipRect rect = spot.rect;
        rect.left *= stretch;
        rect.width *= stretch;
        place(spot.widget, rect);
    }
}

void MainLayout::MainFormResize() {
    if (window_.isMinimized()) return;
    const Screen& screen = program_.screen;
    MainLayoutInput in;
    in.windowWidth = toTwipsX(screen, window_.frameGeometry().width());
    in.windowHeight = toTwipsY(screen, window_.frameGeometry().height());
    in.twipsPerPixelX = screen.twipsPerPixelX();
    in.twipsPerPixelY = screen.twipsPerPixelY();
    in.noteHeight = program_.prefs.NoteHeight;
    in.noteLabelHeight = toTwipsY(screen, window_.lblCurrentNote->sizeHint().height());
    const MainLayoutResult out = computeMainLayout(in);

    place(window_.pnlMain, out.panel);
    place(window_.txtMain, out.text);
    place(window_.cmdSplitterBar, out.splitter);
    window_.txtMain->setLineWrapColumnOrWidth(std::max(1, toPixelsX(screen, out.textRightMargin)));
    window_.cmdSplitterBar->raise();
    place(window_.SpinQuery, out.spin);
    place(window_.scrMain, out.scroll);
    window_.lblCurrentNote->adjustSize();
    window_.lblCurrentNote->move(toPixelsX(screen, out.noteLabel.left), toPixelsY(screen, out.noteLabel.top));
    place(window_.txtNote, out.note);
    TwipRect flyOut = out.flyOut;
    flyOut.top = toTwipsY(screen, window_.cmdFlyOut->y());
    place(window_.cmdFlyOut, flyOut);
}

void MainLayout::windowResized() {
    // The minimum size keeps the window at 1000 x 1000 twips at least; let the resize settle.
    QCoreApplication::processEvents();
    MainFormResize();
}

bool MainLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.cmdSplitterBar) return QObject::eventFilter(watched, event);
    QPushButton* bar = window_.cmdSplitterBar;
    const Screen& screen = program_.screen;
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        bar->setCursor(Qt::SplitVCursor);
        if (mouse->buttons() != Qt::LeftButton) return false;
        window_.txtMain->lower();
        window_.txtNote->lower();
        const double scrollBottom = toTwipsY(screen, window_.scrMain->y() + window_.scrMain->height());
        const SplitterMove move =
            dragSplitter(toTwipsY(screen, bar->y()), toTwipsY(screen, static_cast<int>(mouse->position().y())),
                         toTwipsY(screen, window_.frameGeometry().height()), screen.twipsPerPixelY(), scrollBottom);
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
