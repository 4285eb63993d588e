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
#include <QSignalBlocker>
#include <QStatusBar>

#include "caption.h"
#include "compare_layout.h"
#include "frm_main.h"
#include "navigation.h"
#include "page_text.h"
#include "pointer.h"
#include "program.h"
#include "screen_units.h"
#include "spin_button.h"
#include "text_styles.h"
#include "translation_switch.h"

namespace quillora {

namespace {

constexpr int VerseEntries = 175;

template <typename T>
T* named(T* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A box's number, as the box shows it.
double numberIn(const QComboBox* box) { return box->currentText().toDouble(); }

}  // namespace

frmCompare::frmCompare(frmMain& main)
    : QMainWindow(&main, Qt::Window), main_(main), program_(main.program()) {
    setObjectName("frmCompare");
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    createMenus();
    connect(cboBook, &QComboBox::activated, this, [this] { cboBook_Click(); });
    connect(cboChapter, &QComboBox::activated, this, [this] { cboChapter_Click(); });
    connect(cboVerse, &QComboBox::activated, this, [this] { cboVerse_Click(); });
    scrMain->setTracking(false);
    connect(scrMain, &QScrollBar::valueChanged, this, [this] { scrMain_Change(); });
    connect(scrMain, &QScrollBar::sliderMoved, this, [this](int value) { scrMain_Scroll(value); });
    connect(SpinQuery, &SpinButton::spinDown, this, [this] { SpinQuery_SpinDown(); });
    connect(SpinQuery, &SpinButton::spinUp, this, [this] { SpinQuery_SpinUp(); });
    connect(cmdCompare, &QPushButton::clicked, this, [this] { cmdCompare_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

frmCompare::~frmCompare() { release(); }

void frmCompare::createControls() {
    const Screen& screen = program_.screen;
    client = new QWidget(this);
    client->setObjectName("client");
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    pnlCompare = named(new QFrame(client), "pnlCompare", "Compare panel");
    pnlCompare->setFrameShape(QFrame::StyledPanel);
    pnlCompare->setFrameShadow(QFrame::Raised);
    // Made for an 8-point font, as the reading window's panel.
    QFont panelFont = QApplication::font();
    if (panelFont.pointSizeF() > 8) panelFont.setPointSizeF(8);
    pnlCompare->setFont(panelFont);

    cboBook = named(new QComboBox(pnlCompare), "cboBook", "Book");
    cboChapter = named(new QComboBox(pnlCompare), "cboChapter", "Chapter");
    cboVerse = named(new QComboBox(pnlCompare), "cboVerse", "Verse");
    for (QComboBox* box : {cboBook, cboChapter, cboVerse}) box->setMaxVisibleItems(20);
    cmdCompare = named(new QPushButton("&Synchronize ", pnlCompare), "cmdCompare", "Synchronize");
    Command1 = named(new QPushButton("&Close", pnlCompare), "Command1", "Close");
    cmdCompare->setDefault(true);

    // Left to right in the panel: the three boxes, then the two buttons, each at least as wide
    // as its caption needs.
    const int top = toPixelsY(screen, 60);
    const int boxHeight = std::max(toPixelsY(screen, 315), cboBook->sizeHint().height());
    int left = toPixelsX(screen, 60);
    const int gap = toPixelsX(screen, 60);
    const std::array<std::pair<QWidget*, double>, 5> row{
        {{cboBook, 1290}, {cboChapter, 660}, {cboVerse, 600}, {cmdCompare, 1200}, {Command1, 900}}};
    for (const auto& [widget, width] : row) {
        const int pixels = std::max(toPixelsX(screen, width), qobject_cast<QPushButton*>(widget)
                                                                  ? widget->sizeHint().width()
                                                                  : 0);
        widget->setGeometry(left, top, pixels, boxHeight);
        left += pixels + gap;
    }
    const QFontMetrics panelMetrics(panelFont);
    int widestBook = 0;
    for (const CanonBook& book : CanonTable)
        widestBook = std::max(widestBook, panelMetrics.horizontalAdvance(QString::fromUtf8(book.BookName)));
    cboBook->view()->setMinimumWidth(widestBook + toPixelsX(screen, 450));

    txtCompare = named(new QPlainTextEdit(client), "txtCompare", "Compared page text");
    txtCompare->setReadOnly(true);
    txtCompare->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtCompare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCompare->viewport()->setMouseTracking(true);
    txtCompare->viewport()->installEventFilter(this);

    SpinQuery = named(new SpinButton(client), "SpinQuery", "Next or previous verse");
    scrMain = named(new QScrollBar(Qt::Vertical, client), "scrMain", "Book scroll bar");
    scrMain->setRange(1, BookCount);
    scrMain->setSingleStep(1);
    scrMain->setPageStep(5);
    scrMain->setValue(1);
    cmdFlyOut = named(new QPushButton(client), "cmdFlyOut", "Book under the thumb");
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
    mnuFileMenu = menuBar()->addMenu("&File");
    mnuFileMenu->setObjectName("mnuFile");
    mnuExit = mnuFileMenu->addAction("E&xit");
    mnuExit->setObjectName("mnuExit");
    mnuExit->setShortcut(QKeySequence("Ctrl+X"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuBibleMenu = menuBar()->addMenu("Change &Bible");
    mnuBibleMenu->setObjectName("mnuBible");
    const std::array<std::pair<const char*, const char*>, 9> bibles{{{"&NIV", "Ctrl+F1"},
                                                                    {"&King James (Classic)", "Ctrl+F2"},
                                                                    {"&RSV", "Ctrl+F3"},
                                                                    {"&Darby", "Ctrl+F4"},
                                                                    {"&ASV", "Ctrl+F5"},
                                                                    {"NAS&V", "Ctrl+F6"},
                                                                    {"King &James (Modern)", "Ctrl+F7"},
                                                                    {"&Greek", "Ctrl+F8"},
                                                                    {"S&trong's Concordance", "Ctrl+F9"}}};
    for (size_t entry = 0; entry < bibles.size(); ++entry) {
        QAction* action = mnuBibleMenu->addAction(bibles[entry].first);
        action->setObjectName(QString("mnuBible(%1)").arg(entry));
        action->setShortcut(QKeySequence(bibles[entry].second));
        action->setCheckable(static_cast<int>(entry) < InstalledTranslations);
        connect(action, &QAction::triggered, this, [this, entry] { mnuBible_Click(static_cast<int>(entry)); });
        mnuBible[entry] = action;
    }

    mnuTileMenu = menuBar()->addMenu("&Tile Windows");
    mnuTileMenu->setObjectName("mnuTile");
    mnuTile[0] = mnuTileMenu->addAction("Tile &Horizontally");
    mnuTile[0]->setShortcut(QKeySequence("Ctrl+H"));
    mnuTile[1] = mnuTileMenu->addAction("Tile &Vertically");
    mnuTile[1]->setShortcut(QKeySequence("Ctrl+W"));
    for (size_t index = 0; index < mnuTile.size(); ++index) {
        mnuTile[index]->setObjectName(QString("mnuTile(%1)").arg(index));
        connect(mnuTile[index], &QAction::triggered, this,
                [this, index] { Tile(index == 0 ? Tiling::Horizontally : Tiling::Vertically); });
    }
}

void frmCompare::load() {
    SuppressBoxEvents = true;
    const Screen& screen = program_.screen;
    SavedMainPlacement = {toTwipsX(screen, main_.x()), toTwipsY(screen, main_.y()), toTwipsX(screen, main_.width()),
                          toTwipsY(screen, main_.height())};
    ignoringErrors([&] {
        records_ = program_.MainDatabase.openTable();
        records_.setIndex("VerseIndex");
    });
    ignoringErrors([&] { Screensetup(); });
    CompareTranslation = PreviousCompareTranslation = program_.CurrentTranslation;
    QFont font(program_.prefs.MainStyle.fontName);
    font.setPointSizeF(program_.prefs.MainStyle.fontSize > 0 ? program_.prefs.MainStyle.fontSize : 12);
    font.setBold(program_.prefs.MainStyle.bold);
    font.setItalic(program_.prefs.MainStyle.italic);
    txtCompare->setFont(font);
    resize(toPixelsX(screen, screen.widthTwips()), toPixelsY(screen, screen.heightTwips() / 2));
    ignoringErrors([&] { Tile(Tiling::Horizontally); });
    setCompareCaption();
    checkEntry(CompareTranslation);
    ignoringErrors([&] {
        const Recordset& main = program_.MainRecordset;
        seek(static_cast<double>(main.field(FieldBook).toInteger()),
             static_cast<double>(main.field(FieldChapter).toInteger()),
             static_cast<double>(main.field(FieldVerse).toInteger()));
    });
    UpdateCompareText();
    SuppressBoxEvents = false;
}

void frmCompare::Screensetup() {
    {
        const QSignalBlocker blocker(cboBook);
        cboBook->clear();
        for (const CanonBook& book : CanonTable) cboBook->addItem(QString::fromUtf8(book.BookName));
        cboBook->setCurrentIndex(main_.cboBook->currentIndex());
    }
    {
        const QSignalBlocker blocker(cboChapter);
        cboChapter->clear();
        fillChapters(cboBook->currentIndex() + 1);
        cboChapter->setCurrentIndex(main_.cboChapter->currentIndex());
    }
    const QSignalBlocker blocker(cboVerse);
    cboVerse->clear();
    for (int verse = 1; verse <= VerseEntries; ++verse) cboVerse->addItem(QString::number(verse));
    cboVerse->setCurrentIndex(main_.cboVerse->currentIndex());
}

void frmCompare::fillChapters(long long book) {
    const QSignalBlocker blocker(cboChapter);
    cboChapter->clear();
    for (int chapter = 1; chapter <= chapterCount(book); ++chapter) cboChapter->addItem(QString::number(chapter));
}

void frmCompare::UpdateCompareText() {
    const PageText page = buildPageText(records_, program_.VersesPerPage);
    txtCompare->setPlainText(QString::fromStdString(page.text));
    if (page.reachedFirstRecord) {
        const QSignalBlocker blocker(scrMain);
        scrMain->setValue(scrMain->minimum());
    }
    ignoringErrors([&] {
        shown_ = Place{records_.field(FieldBook).toInteger(), records_.field(FieldChapter).toInteger(),
                       records_.field(FieldVerse).toInteger()};
    });
}

void frmCompare::seek(double book, double chapter, double verse) {
    ignoringErrors([&] { records_.seek("=", book, chapter, verse); });
}

void frmCompare::selectBox(QComboBox* box, int index) {
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    if (box == cboBook) cboBook_Click();
    else if (box == cboChapter) cboChapter_Click();
    else if (box == cboVerse) cboVerse_Click();
}

void frmCompare::cboBook_Click() {
    if (SuppressBoxEvents) return;
    const long long book = cboBook->currentIndex() + 1;
    seek(static_cast<double>(book), 1, 1);
    fillChapters(book);
    if (cboChapter->count() > 0) selectBox(cboChapter, 0);
    UpdateCompareText();
}

void frmCompare::cboChapter_Click() {
    if (SuppressBoxEvents) return;
    seek(cboBook->currentIndex() + 1, numberIn(cboChapter), 1);
    UpdateCompareText();
    if (cboVerse->count() > 0) selectBox(cboVerse, 0);
}

void frmCompare::cboVerse_Click() {
    if (SuppressBoxEvents) return;
    const double book = cboBook->currentIndex() + 1;
    const double chapter = numberIn(cboChapter);
    double verse = numberIn(cboVerse);
    bool found = false;
    ignoringErrors([&] {
        records_.seek("=", book, chapter, verse);
        while (records_.noMatch() && verse > 1) {
            verse -= 1;
            records_.seek("=", book, chapter, verse);
        }
        found = !records_.noMatch();
    });
    if (!found) {
        // Not even verse 1 of the chapter is in this translation: the page stays where it was.
        backToShownVerse();
        return;
    }
    if (verse >= 1 && verse <= cboVerse->count()) {
        const QSignalBlocker blocker(cboVerse);
        cboVerse->setCurrentIndex(static_cast<int>(verse) - 1);
    }
    UpdateCompareText();
}

void frmCompare::backToShownVerse() {
    if (shown_) seek(static_cast<double>(shown_->book), static_cast<double>(shown_->chapter),
                     static_cast<double>(shown_->verse));
    UpdateCompareText();
    if (!shown_) return;
    const long long book = shown_->book;
    if (book < 1 || book > BookCount) return;
    {
        const QSignalBlocker blocker(cboBook);
        cboBook->setCurrentIndex(static_cast<int>(book - 1));
    }
    fillChapters(book);
    const QSignalBlocker chapters(cboChapter);
    if (shown_->chapter >= 1 && shown_->chapter <= cboChapter->count())
        cboChapter->setCurrentIndex(static_cast<int>(shown_->chapter - 1));
    const QSignalBlocker verses(cboVerse);
    if (shown_->verse >= 1 && shown_->verse <= cboVerse->count())
        cboVerse->setCurrentIndex(static_cast<int>(shown_->verse - 1));
}

void frmCompare::scrMain_Change() {
    cmdFlyOut->setVisible(false);
    showBusyPointer();
    const int index = scrMain->value() - 1;
    if (index != cboBook->currentIndex()) selectBox(cboBook, index);
    restoreDefaultPointer();
}

void frmCompare::scrMain_Scroll(int value) {
    txtCompare->lower();
    showBookFlyOut(program_.screen, *scrMain, *cmdFlyOut, value);
}

void frmCompare::SpinQuery_SpinDown() {
    showBusyPointer();
    bool pastEnd = false;
    ignoringErrors([&] { records_.moveNext(); });
    ignoringErrors([&] { pastEnd = records_.eof(); });
    if (pastEnd) {
        ignoringErrors([&] { records_.moveLast(); });
        UpdateCompareText();
        restoreDefaultPointer();
        program_.messages.show("There are no more verses");
    }
    restoreDefaultPointer();
    UpdateCompareText();
}

void frmCompare::SpinQuery_SpinUp() {
    showBusyPointer();
    bool beforeStart = false;
    ignoringErrors([&] { records_.movePrevious(); });
    ignoringErrors([&] { beforeStart = records_.bof(); });
    if (beforeStart) {
        ignoringErrors([&] { records_.moveFirst(); });
        UpdateCompareText();
        restoreDefaultPointer();
        program_.messages.show("You are at the beginning");
    }
    restoreDefaultPointer();
    UpdateCompareText();
}

void frmCompare::cmdCompare_Click() {
    SuppressBoxEvents = true;
    ignoringErrors([&] { Screensetup(); });
    SuppressBoxEvents = false;
    OpenCompareDataBase(CompareTranslation);
    seek(main_.cboBook->currentIndex() + 1, numberIn(main_.cboChapter), numberIn(main_.cboVerse));
    UpdateCompareText();
}

void frmCompare::mnuBible_Click(int Index) {
    if (Index >= InstalledTranslations) {
        // A checkable entry has checked itself; the marks stay as they were.
        checkEntry(CompareTranslation);
        program_.messages.show(pluginMessage(program_), MessageIcon::Information);
        return;
    }
    SuppressBoxEvents = true;
    PreviousCompareTranslation = CompareTranslation;
    OpenCompareDataBase(Index);
    seek(cboBook->currentIndex() + 1, numberIn(cboChapter), numberIn(cboVerse));
    UpdateCompareText();
    SuppressBoxEvents = false;
}

void frmCompare::OpenCompareDataBase(int WhichOne) {
    const auto found = findTranslationOrTell(program_, WhichOne, "quillora.EXE");
    std::optional<OpenedTranslation> opened;
    if (found) {
        try {
            opened = openTranslation(program_, *found);
        } catch (const std::exception& error) {
            program_.messages.show(assignErrorMessage(error), MessageIcon::None);
        }
    }
    if (!opened) {
        CompareTranslation = PreviousCompareTranslation;
        checkEntry(CompareTranslation);
        return;
    }
    release();
    ownWorkspace_ = std::move(opened->workspace);
    ownDatabase_ = std::move(opened->database);
    records_ = std::move(opened->records);
    CompareTranslation = WhichOne;
    checkEntry(WhichOne);
    setCompareCaption();
}

void frmCompare::release() {
    records_.close();
    ownDatabase_.close();
    ownWorkspace_.close();
}

void frmCompare::checkEntry(int entry) {
    for (int n = 0; n < InstalledTranslations; ++n) mnuBible[static_cast<size_t>(n)]->setChecked(n == entry);
}

void frmCompare::setCompareCaption() {
    const auto& table = program_.TranslationTable;
    if (CompareTranslation < 0 || CompareTranslation >= static_cast<int>(table.size())) return;
    setCaption(*this, "Quillora: " + QString::fromStdString(table[static_cast<size_t>(CompareTranslation)].DisplayName));
}

bool frmCompare::eitherWindowStretched() const {
    for (const QWidget* window : {static_cast<const QWidget*>(&main_), static_cast<const QWidget*>(this)})
        if (window->isMinimized() || window->isMaximized() || window->isFullScreen()) return true;
    return false;
}

void frmCompare::placeOuter(QWidget& window, const TwipRect& outer) {
    const Screen& screen = program_.screen;
    // The frame the window manager adds; the compare window, not yet framed at its opening,
    // gets the one of the reading window.
    QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isEmpty() && &window != &main_) frame = main_.frameGeometry().size() - main_.size();
    window.move(toPixelsX(screen, outer.left), toPixelsY(screen, outer.top));
    window.resize(std::max(1, toPixelsX(screen, outer.width) - std::max(0, frame.width())),
                  std::max(1, toPixelsY(screen, outer.height) - std::max(0, frame.height())));
}

void frmCompare::Tile(Tiling tiling) {
    if (eitherWindowStretched()) return;
    const Screen& screen = program_.screen;
    const double width = screen.widthTwips();
    const double height = screen.heightTwips();
    placeOuter(main_, tiledMainWindow(tiling, width, height));
    const QRect mainOuter = main_.frameGeometry();
    placeOuter(*this, tiledCompareWindow(tiling, width, height, toTwipsX(screen, mainOuter.width()),
                                         toTwipsY(screen, mainOuter.height())));
}

void frmCompare::closeEvent(QCloseEvent* event) {
    if (!main_.isMinimized() && !main_.isMaximized() && !main_.isFullScreen()) {
        const Screen& screen = program_.screen;
        main_.move(toPixelsX(screen, SavedMainPlacement.left), toPixelsY(screen, SavedMainPlacement.top));
        main_.resize(toPixelsX(screen, SavedMainPlacement.width), toPixelsY(screen, SavedMainPlacement.height));
    }
    release();
    event->accept();
}

void frmCompare::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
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
        widget->setGeometry(toPixelsX(screen, rect.left), toPixelsY(screen, rect.top),
                            std::max(0, toPixelsX(screen, rect.width)), std::max(0, toPixelsY(screen, rect.height)));
    };
    place(pnlCompare, out.panel);
    place(txtCompare, out.text);
    place(SpinQuery, out.spin);
    place(scrMain, out.scroll);
    place(statCompare, out.status);
    TwipRect flyOut = out.flyOut;
    flyOut.top = toTwipsY(screen, cmdFlyOut->y());
    place(cmdFlyOut, flyOut);
}

void frmCompare::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button with the focus, else "Synchronize"; Esc is "Close".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quillora
