// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_compare.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "bible_entries.h"
#include "box_cascade.h"
#include "caption.h"
#include "design_controls.h"
#include "compare_layout.h"
#include "program.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "screen_units.h"
#include "spin_button.h"
#include "translation_names.h"
#include "translation_switch.h"

namespace quillora {

// Builds the compare window, connects its controls to their handlers and arranges it beside the
// reading window. After construction, load() opens records_, looks up the reading window's verse,
// moves the boxes there through cascade_ and fills the page. Sizes are reckoned in twips and
// turned into pixels where they reach a widget. load() keeps the reading window's placement in
// SavedMainPlacement before Tile() changes it, and closeEvent() puts it back and calls release().
frmCompare::frmCompare(Program& program, ReadingWindow& window)
    : QMainWindow(&window.widget(), Qt::Window), program_(program), main_(window) {
    setObjectName("frmCompare");
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    // Takes the boxes by reference, so createControls() must have made them by now.
    cascade_ = std::make_unique<BoxCascade>(records_, *cboBook, *cboChapter, *cboVerse);
    createMenus();
    // activated is sent only for a choice made by the user, so setting a box from code does not
    // run these handlers.
    connect(cboBook, &QComboBox::activated, this, [this] { cboBook_Click(); });
    connect(cboChapter, &QComboBox::activated, this, [this] { cboChapter_Click(); });
    connect(cboVerse, &QComboBox::activated, this, [this] { cboVerse_Click(); });
    // With tracking off, dragging the thumb sends only sliderMoved, handled by scrMain_Scroll();
    // valueChanged, and so scrMain_Change(), waits until the thumb is released.
    scrMain->setTracking(false);
    connect(scrMain, &QScrollBar::valueChanged, this, [this] { scrMain_Change(); });
    connect(scrMain, &QScrollBar::sliderMoved, this, [this](int value) { scrMain_Scroll(value); });
    connect(SpinQuery, &SpinButton::spinDown, this, [this] { SpinQuery_SpinDown(); });
    connect(SpinQuery, &SpinButton::spinUp, this, [this] { SpinQuery_SpinUp(); });
    connect(cmdCompare, &QPushButton::clicked, this, [this] { cmdCompare_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // The page follows the options while the window is open: the main style's font and the
    // page size.
    connect(&program_.changes, &SettingsChanges::stylesChanged, this, [this] {
        applyMainFont();
        UpdateCompareText();
    });
    connect(&program_.changes, &SettingsChanges::translationNamesChanged, this, [this] {
        nameBibleEntries(mnuBible, program_);
        setCompareCaption();
    });
}

// An ordinary close has already called release() from closeEvent(), so it must bear a second call.
// This one serves a window destroyed without being closed, such as along with its parent.
frmCompare::~frmCompare() { release(); }

void frmCompare::createControls() {
    const Screen& screen = program_.screen;
    client = new QWidget(this);
    client->setObjectName("client");
    // Without mouse tracking, move events arrive only while a button is held, and eventFilter()
    // could not hide the fly-out on a plain move.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    pnlCompare = named(new QFrame(client), "pnlCompare", tr("Compare panel"));
    pnlCompare->setFrameShape(QFrame::StyledPanel);
    pnlCompare->setFrameShadow(QFrame::Raised);
    const QFont panelFont = designFont();
    pnlCompare->setFont(panelFont);

    cboBook = named(new QComboBox(pnlCompare), "cboBook", tr("Book"));
    cboChapter = named(new QComboBox(pnlCompare), "cboChapter", tr("Chapter"));
    cboVerse = named(new QComboBox(pnlCompare), "cboVerse", tr("Verse"));
    for (QComboBox* box : {cboBook, cboChapter, cboVerse}) {
        box->setMaxVisibleItems(20);
        hiddenLabelFor(box, box->accessibleName());
    }
    cmdCompare = named(new QPushButton(tr("&Synchronize "), pnlCompare), "cmdCompare", tr("Synchronize"));
    Command1 = named(new QPushButton(tr("&Close"), pnlCompare), "Command1", tr("Close"));
    cmdCompare->setDefault(true);

    // Left to right in the panel: the three boxes, then the two buttons, each at least as wide
    // as its caption needs.
    const int top = toPixelsY(screen, 60);
    // Lengths given to toPixelsX() and toPixelsY() are in twips: at 15 to the pixel, 315 makes 21
    // pixels. The box's own size hint wins when the font or style needs more height.
    const int boxHeight = std::max(toPixelsY(screen, 315), cboBook->sizeHint().height());
    int left = toPixelsX(screen, 60);
    const int gap = toPixelsX(screen, 60);
    const QFontMetrics panelMetrics(panelFont);
    int widestBook = 0;
    for (const CanonBook& book : CanonTable)
        widestBook = std::max(widestBook, panelMetrics.horizontalAdvance(QString::fromUtf8(book.BookName)));
    // The book box shows the longest name whole.
    QStyleOptionComboBox bookOption;
    bookOption.initFrom(cboBook);
    // The style adds its frame and arrow to the bare text size, so the width suits whichever style
    // is in use.
    const int bookBoxWidth =
        cboBook->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &bookOption, QSize(widestBook, panelMetrics.height()), cboBook)
            .width();
    const std::array<std::pair<QWidget*, double>, 5> row{
        {{cboBook, 1290}, {cboChapter, 660}, {cboVerse, 600}, {cmdCompare, 1200}, {Command1, 900}}};
    // Each width is a minimum, and left carries the running position. At 15 twips to the pixel the
    // book box starts at 4 and would be 86 pixels wide; if the longest name needs 120, it gets
    // 120, and the chapter box starts at 4 + 120 + 4 = 128.
    for (const auto& [widget, width] : row) {
        int pixels = toPixelsX(screen, width);
        if (qobject_cast<QPushButton*>(widget)) pixels = std::max(pixels, widget->sizeHint().width());
        if (widget == cboBook) pixels = std::max(pixels, bookBoxWidth);
        widget->setGeometry(left, top, pixels, boxHeight);
        left += pixels + gap;
    }
    // The drop-down list is sized apart from the box, so it needs its own minimum to show the
    // names whole.
    cboBook->view()->setMinimumWidth(widestBook + toPixelsX(screen, 450));

    txtCompare = named(new QPlainTextEdit(client), "txtCompare", tr("Compared page text"));
    txtCompare->setReadOnly(true);
    txtCompare->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtCompare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events over the text go to the viewport and not to the text widget, so tracking and
    // the filter are set there.
    txtCompare->viewport()->setMouseTracking(true);
    txtCompare->viewport()->installEventFilter(this);

    SpinQuery = named(new SpinButton(client), "SpinQuery", tr("Next or previous verse"));
    scrMain = named(new QScrollBar(Qt::Vertical, client), "scrMain", tr("Book scroll bar"));
    // The bar's value counts books from 1 to BookCount. It is set up before the constructor
    // connects valueChanged, so these calls do not run scrMain_Change().
    scrMain->setRange(1, BookCount);
    scrMain->setSingleStep(1);
    scrMain->setPageStep(5);
    scrMain->setValue(1);
    cmdFlyOut = named(new QPushButton(client), "cmdFlyOut", tr("Book under the thumb"));
    // Keeps the fly-out from taking the focus from the control in use.
    cmdFlyOut->setFocusPolicy(Qt::NoFocus);
    cmdFlyOut->setFont(panelFont);
    cmdFlyOut->setVisible(false);
    statCompare = new QStatusBar(client);
    statCompare->setObjectName("statCompare");
    statCompare->setSizeGripEnabled(true);

    QWidget* order[] = {cboBook, cboChapter, cboVerse, cmdCompare, Command1, txtCompare};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    setMinimumSize(toPixelsX(screen, 3000), toPixelsY(screen, 2000));
}

void frmCompare::createMenus() {
    mnuFileMenu = menuBar()->addMenu(tr("&File"));
    mnuFileMenu->setObjectName("mnuFile");
    mnuExit = mnuFileMenu->addAction(tr("E&xit"));
    mnuExit->setObjectName("mnuExit");
    mnuExit->setShortcut(QKeySequence("Ctrl+X"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuBibleMenu = menuBar()->addMenu(tr("Change &Bible"));
    mnuBibleMenu->setObjectName("mnuBible");
    // mnuBible must be filled before it is named and connected; the position of an action in it is
    // the entry number that mnuBible_Click() receives.
    mnuBible = addBibleEntries(*mnuBibleMenu, true);
    nameBibleEntries(mnuBible, program_);
    // entry is captured by value because the loop variable is gone by the time an action is
    // triggered.
    for (size_t entry = 0; entry < mnuBible.size(); ++entry)
        connect(mnuBible[entry], &QAction::triggered, this, [this, entry] { mnuBible_Click(static_cast<int>(entry)); });

    mnuTileMenu = menuBar()->addMenu(tr("&Tile Windows"));
    mnuTileMenu->setObjectName("mnuTile");
    mnuTile[0] = mnuTileMenu->addAction(tr("Tile &Horizontally"));
    mnuTile[0]->setShortcut(QKeySequence("Ctrl+H"));
    mnuTile[1] = mnuTileMenu->addAction(tr("Tile &Vertically"));
    mnuTile[1]->setShortcut(QKeySequence("Ctrl+W"));
    for (size_t index = 0; index < mnuTile.size(); ++index) {
        mnuTile[index]->setObjectName(QString("mnuTile(%1)").arg(index));
        connect(mnuTile[index], &QAction::triggered, this,
                [this, index] { Tile(index == 0 ? Tiling::Horizontally : Tiling::Vertically); });
    }
}

void frmCompare::load() {
    // The guard lives until load() returns, so it also covers the seek and the page update at the
    // end.
    const FlagHeld quietBoxes(SuppressBoxEvents);
    const Screen& screen = program_.screen;
    const QWidget& main = main_.widget();
    // x() and y() include the window frame while width() and height() leave it out, just as move()
    // and resize() expect in closeEvent(). This has to be stored before Tile() moves the reading
    // window.
    SavedMainPlacement = {toTwipsX(screen, main.x()), toTwipsY(screen, main.y()), toTwipsX(screen, main.width()),
                          toTwipsY(screen, main.height())};
    // The steps are guarded separately, so one that fails does not keep the later ones from
    // running. Within this one, a failed openTable() skips setIndex().
    ignoringErrors([&] {
        records_ = program_.MainDatabase.openTable();
        records_.setIndex("VerseIndex");
    });
    ignoringErrors([&] { Screensetup(); });
    CompareTranslation = PreviousCompareTranslation = program_.CurrentTranslation;
    applyMainFont();
    // Full width and half height is the size that stays if Tile() declines because a window is
    // minimized, maximized or full screen.
    resize(toPixelsX(screen, screen.widthTwips()), toPixelsY(screen, screen.heightTwips() / 2));
    ignoringErrors([&] { Tile(Tiling::Horizontally); });
    setCompareCaption();
    checkEntry(CompareTranslation);
    std::optional<VersePlace> reading;
    ignoringErrors([&] { reading = placeOf(program_.MainRecordset); });
    // When the reading window's place cannot be read, reading stays empty and the boxes are not
    // moved, but the page is still updated.
    if (reading) cascade_->seek(*reading);
    UpdateCompareText();
}

void frmCompare::applyMainFont() {
    // The font of the main style, not its colours, underline or strikethrough.
    const TextStyle& style = program_.prefs.MainStyle;
    QFont font(style.fontName);
    // A point size must be above zero, so a style with a size of zero or less gets 12.
    font.setPointSizeF(style.fontSize > 0 ? style.fontSize : 12);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    txtCompare->setFont(font);
}

bool frmCompare::eitherWindowStretched() const {
    for (const QWidget* window : {static_cast<const QWidget*>(&main_.widget()), static_cast<const QWidget*>(this)})
        if (window->isMinimized() || window->isMaximized() || window->isFullScreen()) return true;
    return false;
}

// Makes the window fill outer with its frame included. move() already counts the frame, but
// resize() does not, so the frame is taken off the size: a width of 9600 twips is 640 pixels at 15
// to the pixel, and a frame 8 pixels wide leaves 632. The result is never below 1 pixel, however
// small outer is.
void frmCompare::placeOuter(QWidget& window, const TwipRect& outer) {
    const Screen& screen = program_.screen;
    // The frame the window manager adds; the compare window, not yet framed at its opening,
    // gets the one of the reading window.
    QSize frame = window.frameGeometry().size() - window.size();
    const QWidget& main = main_.widget();
    if (frame.isEmpty() && &window != &main) frame = main.frameGeometry().size() - main.size();
    window.move(toPixelsX(screen, outer.left), toPixelsY(screen, outer.top));
    window.resize(std::max(1, toPixelsX(screen, outer.width) - std::max(0, frame.width())),
                  std::max(1, toPixelsY(screen, outer.height) - std::max(0, frame.height())));
}

void frmCompare::Tile(Tiling tiling) {
    // Tiling does nothing if either window is minimized, maximized or full screen, so neither is
    // moved out of that state.
    if (eitherWindowStretched()) return;
    const Screen& screen = program_.screen;
    const double width = screen.widthTwips();
    const double height = screen.heightTwips();
    QWidget& main = main_.widget();
    placeOuter(main, tiledMainWindow(tiling, width, height));
    // Measured after the move, because the reading window may not get the size asked for, for
    // instance when its minimum is larger. The compare window is then fitted to the real size.
    const QRect mainOuter = main.frameGeometry();
    placeOuter(*this, tiledCompareWindow(tiling, width, height, toTwipsX(screen, mainOuter.width()),
                                         toTwipsY(screen, mainOuter.height())));
}

void frmCompare::closeEvent(QCloseEvent* event) {
    QWidget& main = main_.widget();
    // A reading window that is now minimized, maximized or full screen is left so, and the saved
    // placement is not applied.
    if (!main.isMinimized() && !main.isMaximized() && !main.isFullScreen()) {
        const Screen& screen = program_.screen;
        main.move(toPixelsX(screen, SavedMainPlacement.left), toPixelsY(screen, SavedMainPlacement.top));
        main.resize(toPixelsX(screen, SavedMainPlacement.width), toPixelsY(screen, SavedMainPlacement.height));
    }
    release();
    event->accept();
}

void frmCompare::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimized window has no useful size to lay out for.
    if (!isMinimized()) layOut();
}

void frmCompare::layOut() {
    const Screen& screen = program_.screen;
    CompareLayoutInput in;
    in.innerWidth = toTwipsX(screen, client->width());
    in.innerHeight = toTwipsY(screen, client->height());
    in.statusHeight = toTwipsY(screen, statCompare->sizeHint().height());
    const CompareLayoutResult out = computeCompareLayout(in);
    const auto place = [&screen](QWidget* widget, const TwipRect& rect) {
        // A window too small for its parts can yield negative sizes, which are cut to zero here.
        widget->setGeometry(toPixelsX(screen, rect.left), toPixelsY(screen, rect.top),
                            std::max(0, toPixelsX(screen, rect.width)), std::max(0, toPixelsY(screen, rect.height)));
    };
    place(pnlCompare, out.panel);
    place(txtCompare, out.text);
    place(SpinQuery, out.spin);
    place(scrMain, out.scroll);
    place(statCompare, out.status);
    TwipRect flyOut = out.flyOut;
    // Keeps the fly-out at its present height in the window, so a new layout changes its left edge
    // and size but not its top.
    flyOut.top = toTwipsY(screen, cmdFlyOut->y());
    place(cmdFlyOut, flyOut);
}

void frmCompare::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button with the focus, else "Synchronize"; Esc is "Close".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The main window does not click a default button on Enter as a QDialog does, so the
        // choice is made here.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        else cmdCompare->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Command1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmCompare::eventFilter(QObject* watched, QEvent* event) {
    // The fly-out goes away when the mouse moves over the background or the page.
    if (event->type() == QEvent::MouseMove && (watched == client || watched == txtCompare->viewport()))
        cmdFlyOut->setVisible(false);
    // The move is passed on after the fly-out is hidden, so selecting text with the mouse still
    // works.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quillora
