// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_main.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <optional>
#include <tuple>

#include "after_first_paint.h"
#include "bible_entries.h"
#include "bible_menu.h"
#include "bookmark_menu.h"
#include "caption.h"
#include "design_controls.h"
#include "clipboard.h"
#include "command_bar.h"
#include "drawn_icons.h"
#include "finder.h"
#include "frm_compare.h"
#include "frm_go_to.h"
#include "frm_holy_text_find.h"
#include "frm_index.h"
#include "frm_note_search.h"
#include "frm_options.h"
#include "frm_query.h"
#include "help_menu.h"
#include "highlight.h"
#include "keyboard.h"
#include "keyboard_commands.h"
#include "main_layout.h"
#include "navigation.h"
#include "note_pane.h"
#include "output_commands.h"
#include "page_popup.h"
#include "page_view.h"
#include "program.h"
#include "program_icon.h"
#include "progress_when_slow.h"
#include "query_mode.h"
#include "scoped_state.h"
#include "screen_units.h"
#include "settings.h"
#include "shutdown.h"
#include "spin_button.h"
#include "startup.h"
#include "text_styles.h"

namespace quillora {

frmMain::frmMain(Program& program) : program_(program) {
    setObjectName("frmMain");
    createControls();
    createMenus();
    applyStyles = [this] { FormatText(); };
    notePane = std::make_unique<NotePane>(program_, *txtNote, *lblCurrentNote, *lblNoteNotice, KeyPreview);
    pageView = std::make_unique<PageView>(
        program_, PageControls{*this, *txtMain, *txtNote, *cboBook, *cboVerse, *scrMain, mnuBible},
        *notePane);
    navigation = std::make_unique<Navigation>(program_,
                                              NavigationControls{*this, *cmbTestament, *cboBook, *cboChapter,
                                                                 *cboVerse, *scrMain, *cmdFlyOut, *SpinQuery,
                                                                 *txtMain, *txtNote, *txtFind},
                                              *pageView, KeyPreview, applyStyles);
    mainLayout = std::make_unique<MainLayout>(
        program_, LayoutControls{*this, *pnlMain, cmdMain, *txtFind, *cmbTestament, *cboBook, *cboChapter, *cboVerse,
                                 *txtMain, *cmdSplitterBar, *lblCurrentNote, *txtNote, *SpinQuery, *scrMain,
                                 *cmdFlyOut});
    keyboard = std::make_unique<Keyboard>(
        program_, KeyboardControls{*this, *txtMain, *txtNote, *txtFind, {cmbTestament, cboBook, cboChapter, cboVerse}},
        KeyPreview, *pageView, *navigation);
    finder = std::make_unique<Finder>(program_, FinderControls{*this, *txtFind, *txtMain, *cmdMain[8]}, *pageView,
                                      *navigation);
    commandBar = std::make_unique<CommandBar>(
        CommandBarControls{*this, cmdMain, *mnuSearchMenu, mnuSearch, *mnuToolMenu, mnuTool, *txtFind, *txtMain,
                           *txtNote},
        *pageView, *finder);
    bibleMenu = std::make_unique<BibleMenu>(
        program_,
        BibleMenuControls{*this, mnuBible, *mnuAddTranslation, {cmbTestament, cboBook, cboChapter, cboVerse}}, *pageView,
        *navigation, *notePane);
    connect(mnuTool[1], &QAction::triggered, this, &frmMain::showCompareForm);
    connect(notePane.get(), &NotePane::keptPage, this, [this] { navigation->SyncNavigationBoxes(); });
    helpMenu = new HelpMenu(program_, *this, *mnuHelpMenu, *cmdMain[10]);
    connect(cmdMain[3], &QToolButton::clicked, this, [this] {
        if (!noteSearch || noteSearch->isHidden())
            noteSearch = std::make_unique<frmNoteSearch>(program_, *this, *txtNote);
        noteSearch->showDialog();
    });
    pageView->afterDraw = [this] { ColorText(program_, *txtMain); };
    connect(cmdMain[5], &QToolButton::clicked, this, &frmMain::showQueryForm);
    connect(cmdMain[4], &QToolButton::clicked, this, &frmMain::showAdvancedFind);
    connect(cmdMain[6], &QToolButton::clicked, this, [this] { UnQuery(program_, *this); });
    output = std::make_unique<OutputCommands>(program_, OutputControls{*this, *txtMain, mnuFile, *mnuExportNotes, *cmdMain[0]});
    clipboard = std::make_unique<ClipboardCommands>(
        program_, ClipboardControls{*mnuEditMenu, mnuEdit, *txtMain, *txtNote, *txtFind});
    pagePopup = std::make_unique<PagePopup>(
        PagePopupControls{*this, *txtMain, mnuPopText, mnuText, *cmdMain[9], *cmdMain[5], *cmdMain[4], *cmdMain[3]},
        PagePopupActions{[this] { showQueryForm(); }, [this] { showAdvancedFind(); }}, *clipboard);
    bookmarks = std::make_unique<BookmarkMenu>(program_, *this, *mnuBookmarkMenu,
                                               BookmarkMenuControls{*txtFind, *txtMain, *txtNote});
    connect(mnuTool[0], &QAction::triggered, this, &frmMain::showIndex);
    keyboardCommands = std::make_unique<KeyboardCommands>(
        program_, KeyboardCommandControls{*mnuSearchMenu, *mnuOptionsMenu, *txtFind},
        KeyboardCommandActions{[this] { showGoTo(); }, [this] { restyle(); }});
    connect(cmdMain[9], &QToolButton::clicked, this, [this] { showOptions(); });
    connect(&program_.changes, &SettingsChanges::layoutChanged, this,
            [this] { ignoringErrors([&] { MainFormResize(); }); });
    connect(&program_.changes, &SettingsChanges::stylesChanged, this, &frmMain::restyle);
    program_.currentPlacement = [this] { return placementToStore(); };
    // Last, so that the pictures read ahead are ready.
    setWindowIcon(programIcon());
}

frmMain::~frmMain() {
    // Settings saved after the window has gone keep the place it last had.
    program_.currentPlacement = [last = program_.currentPlacement()] { return last; };
}

void frmMain::createControls() {
    client = new QWidget(this);
    client->setObjectName("client");
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    pnlMain = named(new QFrame(client), "pnlMain", tr("Tool panel"));
    pnlMain->setFrameShape(QFrame::StyledPanel);
    pnlMain->setFrameShadow(QFrame::Raised);
    // The panel and the fly-out keep to the font their places were made for.
    const QFont panelFont = designFont();
    pnlMain->setFont(panelFont);
    const Screen& screen = program_.screen;
    const QSize iconSize(toPixelsX(screen, 240), toPixelsY(screen, 240));

    const std::array<std::pair<int, const char*>, 9> buttons{{{0, QT_TRANSLATE_NOOP("quillora::frmMain", "Print")},
                                                              {3, QT_TRANSLATE_NOOP("quillora::frmMain", "Search study notes")},
                                                              {4, QT_TRANSLATE_NOOP("quillora::frmMain", "Advanced search")},
                                                              {5, QT_TRANSLATE_NOOP("quillora::frmMain", "Query pages")},
                                                              {6, QT_TRANSLATE_NOOP("quillora::frmMain", "UnQuery pages")},
                                                              {9, QT_TRANSLATE_NOOP("quillora::frmMain", "Options")},
                                                              {7, QT_TRANSLATE_NOOP("quillora::frmMain", "Find previous")},
                                                              {8, QT_TRANSLATE_NOOP("quillora::frmMain", "Find next")},
                                                              {10, QT_TRANSLATE_NOOP("quillora::frmMain", "Help")}}};
    for (const auto& [index, source] : buttons) {
        const QString hint = tr(source);
        auto* button = named(new QToolButton(pnlMain), QString("cmdMain(%1)").arg(index), hint);
        button->setToolTip(hint);
        button->setProperty("tag", hint);
        button->setAutoRaise(false);
        button->setIconSize(iconSize);
        cmdMain[static_cast<size_t>(index)] = button;
    }
    txtFind = named(new QLineEdit(pnlMain), "txtFind", tr("Find text"));
    txtFind->setPlaceholderText(tr("Find"));
    cmbTestament = named(new QComboBox(pnlMain), "cmbTestament", tr("Testament"));
    cmbTestament->addItems({tr("Both"), tr("Old"), tr("New")});
    cmbTestament->setCurrentIndex(-1);
    cboBook = named(new QComboBox(pnlMain), "cboBook", tr("Book"));
    cboChapter = named(new QComboBox(pnlMain), "cboChapter", tr("Chapter"));
    cboVerse = named(new QComboBox(pnlMain), "cboVerse", tr("Verse"));
    // A screen reader names a drop-down list by its value ("Genesis") and takes what the value
    // means from the label whose buddy it is. The panel has no room for the labels, so they are
    // not shown; hidden, they still name their boxes.
    const std::array<std::pair<QComboBox*, QString>, 4> boxes{{{cmbTestament, tr("View Testament")},
                                                               {cboBook, tr("Go to Book")},
                                                               {cboChapter, tr("Go to Chapter")},
                                                               {cboVerse, tr("Go to Verse")}}};
    for (size_t i = 0; i < boxes.size(); ++i) {
        QComboBox* box = boxes[i].first;
        box->setMaxVisibleItems(20);
        box->setAccessibleDescription(boxes[i].second);
        auto* label = new QLabel(box->accessibleName(), pnlMain);
        label->setObjectName("lbl" + box->objectName());
        label->setBuddy(box);
        label->hide();
        lblNavigation[i] = label;
    }
    // The book box is narrower than the longest names; its list shows them whole.
    const QFontMetrics panelMetrics(panelFont);
    int widestBook = 0;
    for (const CanonBook& book : CanonTable)
        widestBook = std::max(widestBook, panelMetrics.horizontalAdvance(QString::fromUtf8(book.BookName)));
    cboBook->view()->setMinimumWidth(widestBook + toPixelsX(screen, 450));

    txtMain = named(new QTextEdit(client), "txtMain", tr("Page text"));
    txtMain->setReadOnly(true);
    txtMain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMain->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The first page is drawn before the window is laid out; a wrap width of none would put
    // every character of it on a line of its own, so until then lines wrap at the screen's width.
    txtMain->setLineWrapColumnOrWidth(std::max(1, toPixelsX(screen, screen.widthTwips())));
    txtMain->viewport()->setMouseTracking(true);
    txtMain->viewport()->installEventFilter(this);

    cmdSplitterBar = named(new QPushButton(client), "cmdSplitterBar", tr("Splitter between page and note"));
    cmdSplitterBar->setFocusPolicy(Qt::NoFocus);
    // A thin raised bar with a grip rather than a rounded button squeezed flat.
    cmdSplitterBar->setStyleSheet(QStringLiteral(
        "QPushButton { background: palette(button); border: none; border-top: 1px solid palette(light);"
        " border-bottom: 1px solid palette(dark); padding: 0; min-height: 0; }"
        "QPushButton:pressed { border-top-color: palette(dark); border-bottom-color: palette(light); }"));
    cmdSplitterBar->setIcon(drawnIcon(DrawnIcon::SplitterGrip));
    cmdSplitterBar->setIconSize(QSize(toPixelsX(screen, 600), toPixelsY(screen, 60)));
    // A label's name is its text, so a screen reader speaks the reference too.
    lblCurrentNote = new QLabel(client);
    lblCurrentNote->setObjectName("lblCurrentNote");
    QFont labelFont("MS Sans Serif");
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    lblCurrentNote->setFont(labelFont);
    txtNote = named(new QPlainTextEdit(client), "txtNote", tr("Study note"));
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblCurrentNote->setBuddy(txtNote);
    // Why the note is not in the file, told where the user types it without taking the keys.
    lblNoteNotice = new QLabel(client);
    lblNoteNotice->setObjectName("lblNoteNotice");
    lblNoteNotice->setFont(labelFont);
    QPalette noticeColours = lblNoteNotice->palette();
    noticeColours.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
    lblNoteNotice->setPalette(noticeColours);

    SpinQuery = named(new SpinButton(client), "SpinQuery", tr("Next or previous verse"));
    scrMain = named(new BookScrollBar(client), "scrMain", tr("Book scroll bar"));
    scrMain->setRange(1, BookCount);
    scrMain->setSingleStep(1);
    scrMain->setPageStep(5);
    cmdFlyOut = named(new QPushButton(client), "cmdFlyOut", tr("Book under the thumb"));
    cmdFlyOut->setFocusPolicy(Qt::NoFocus);
    cmdFlyOut->setFont(panelFont);
    cmdFlyOut->setVisible(false);

    // Tab order follows the panel from left to right, then the panes.
    QWidget* order[] = {txtFind, cmbTestament, cboBook, cboChapter, cboVerse, txtMain, txtNote};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmMain::createMenus() {
    mnuFileMenu = menuBar()->addMenu(tr("&File"));
    mnuFileMenu->setObjectName("mnuFile");
    mnuFile[0] = mnuFileMenu->addAction(tr("&Print..."));
    mnuFile[0]->setShortcut(QKeySequence("Ctrl+P"));
    mnuFile[1] = mnuFileMenu->addSeparator();
    mnuFile[2] = mnuFileMenu->addAction(tr("&Export to Text File..."));
    mnuExportNotes = mnuFileMenu->addAction(tr("Export &Notes..."));
    mnuExportNotes->setObjectName("mnuExportNotes");
    mnuFile[3] = mnuFileMenu->addSeparator();
    mnuFile[4] = mnuFileMenu->addAction(tr("E&xit"));
    // Ctrl+Q as on every desktop; an editable text box keeps Ctrl+X to cut.
    mnuFile[4]->setShortcuts({QKeySequence("Ctrl+X"), QKeySequence("Ctrl+Q")});
    connect(mnuFile[4], &QAction::triggered, this, &QWidget::close);

    mnuEditMenu = menuBar()->addMenu(tr("&Edit"));
    mnuEditMenu->setObjectName("mnuEdit");
    mnuSearchMenu = menuBar()->addMenu(tr("&Search"));
    mnuSearchMenu->setObjectName("mnuSearch");
    mnuToolMenu = menuBar()->addMenu(tr("&Tools"));
    mnuToolMenu->setObjectName("mnuTool");

    mnuOptionsMenu = menuBar()->addMenu(tr("&Options"));
    mnuOptionsMenu->setObjectName("mnuOptions");
    const std::array<std::tuple<const char*, const char*, int>, 4> options{
        {{QT_TRANSLATE_NOOP("quillora::frmMain", "&Main Text Font/Color..."), "", 0},
         {QT_TRANSLATE_NOOP("quillora::frmMain", "&Note Text Font/Color..."), "", 2},
         {QT_TRANSLATE_NOOP("quillora::frmMain", "&Query Text Font Colors..."), "", 1},
         {QT_TRANSLATE_NOOP("quillora::frmMain", "&General Output Settings..."), "Ctrl+O", 3}}};
    for (size_t entry = 0; entry < options.size(); ++entry) {
        const auto& [caption, shortcut, tab] = options[entry];
        QAction* action = mnuOptionsMenu->addAction(tr(caption));
        action->setObjectName(QString("mnuOptions(%1)").arg(entry));
        if (*shortcut) action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, [this, tab = tab] { showOptions(tab); });
        mnuOptions[entry] = action;
    }
    mnuBookmarkMenu = menuBar()->addMenu(tr("&Favorite Bookmarks"));
    mnuBookmarkMenu->setObjectName("mnuBookmark");
    mnuBibleMenu = menuBar()->addMenu(tr("&Change Bible"));
    mnuBibleMenu->setObjectName("mnuBible");
    mnuBible = addBibleEntries(*mnuBibleMenu, false);
    mnuBible[0]->setChecked(true);
    mnuBibleMenu->addSeparator();
    mnuAddTranslation = mnuBibleMenu->addAction(tr("Add &Translation..."));
    mnuAddTranslation->setObjectName("mnuAddTranslation");

    mnuHelpMenu = menuBar()->addMenu(tr("&Help"));
    mnuHelpMenu->setObjectName("mnuHelp");

    // Opening a menu of the bar clears a hint from the caption and turns key preview on.
    for (QMenu* menu : {mnuFileMenu, mnuEditMenu, mnuSearchMenu, mnuToolMenu, mnuOptionsMenu, mnuBookmarkMenu,
                        mnuBibleMenu, mnuHelpMenu}) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            setCaption(*this, pageView->captionBase());
            KeyPreview = true;
        });
    }
}

void frmMain::showForReading(std::function<void()> afterFirstPaint) {
    new AfterFirstPaint(*txtMain->viewport(), std::move(afterFirstPaint));
    show();
    txtFind->setFocus();
    navigation->selectTestament(0);
}

void frmMain::showQueryForm() {
    if (!queryForm) queryForm = new frmQuery(program_, *this);
    // Open already, it keeps what is typed in it.
    if (!queryForm->isVisible()) queryForm->load();
    queryForm->show();
    queryForm->raise();
    queryForm->activateWindow();
}

void frmMain::showAdvancedFind() {
    if (!advancedFind) {
        advancedFind = new frmHolyTextFind(program_, *this);
        advancedFind->load();
    }
    advancedFind->show();
    advancedFind->raise();
    advancedFind->activateWindow();
}

void frmMain::showCompareForm() {
    if (compareForm) compareForm->close();
    compareForm = new frmCompare(program_, *this);
    compareForm->load();
    compareForm->show();
    compareForm->raise();
    compareForm->activateWindow();
}

void frmMain::showIndex() {
    if (indexWindow && !indexWindow->isHidden()) {
        indexWindow->raise();
        indexWindow->activateWindow();
        return;
    }
    indexWindow = new frmIndex(program_, *this);
    indexWindow->load();
}

void frmMain::CreateMenu() { bookmarks->CreateMenu(); }

void frmMain::showGoTo() {
    if (!goToBox) {
        goToBox = new frmGoTo(program_, *this, [this](const VersePlace& place) {
            return navigation->goToVerse(place) == Navigation::GoTo::Lacking ? GoOutcome::Lacking : GoOutcome::Done;
        });
    }
    goToBox->showBox();
}

void frmMain::showOptions(int tab) {
    // A dialog closed a moment ago may not be deleted yet; it is not brought back.
    if (!optionsForm || !optionsForm->isVisible()) {
        optionsForm = new frmOptions(program_, *this);
        optionsForm->load();
    }
    optionsForm->show();
    optionsForm->raise();
    optionsForm->activateWindow();
    optionsForm->selectTab(tab);
}

void frmMain::restyle() {
    // Styled first, the page is drawn once in the new styles and its query terms are
    // highlighted over them, not painted over. The page about to be drawn again is emptied
    // meanwhile: restyled, it would be laid out anew for each change of font and format.
    const QString shown = txtMain->toPlainText();
    txtMain->clear();
    ignoringErrors([&] { FormatText(); });
    if (!ignoringErrors([&] { UpDateBibleText(); })) txtMain->setPlainText(shown);
}

void frmMain::UpDateBibleText() { pageView->UpDateBibleText(); }
void frmMain::UpDateBibleText(const std::function<void(QTextEdit& page)>& colour) {
    pageView->UpDateBibleText([this, &colour] { colour(*txtMain); });
}
void frmMain::SyncNavigationBoxes() { navigation->SyncNavigationBoxes(); }
void frmMain::FormatText() {
    quillora::FormatText(program_.prefs, *txtMain, *txtNote, pageView->pageFormat, zoomFactor(program_.TextZoomSteps));
}
void frmMain::MainFormResize() { mainLayout->MainFormResize(); }

void frmMain::showPlaceInBoxes(const VersePlace& place) { navigation->showPlaceInBoxes(place); }

VersePlace frmMain::placeInBoxes() const { return navigation->placeInBoxes(); }

std::string frmMain::ReferenceText() { return pageView->ReferenceText(); }

void frmMain::resetBookScrollBar() {
    const FlagHeld quietScroll(program_.SuppressScrollChange);
    scrMain->setValue(1);
}

void frmMain::enableNavigationBoxes(bool enabled) {
    for (QComboBox* box : {cmbTestament, cboBook, cboChapter, cboVerse}) box->setEnabled(enabled);
}

int frmMain::testament() const { return cmbTestament->currentIndex(); }
void frmMain::setTestamentSilently(int entry) { selectSilently(cmbTestament, entry); }
QString frmMain::findText() const { return txtFind->text(); }
void frmMain::HighlightFindButton() { quillora::HighlightFindButton(*txtFind, *txtMain); }

void frmMain::bringBack() {
    show();
    activateWindow();
    txtFind->setFocus();
}

void frmMain::ApplyWindowPlacement() {
    const Screen& screen = program_.screen;
    const WindowPlacement& stored = program_.window;
    const WindowPlacement placement = fitOnScreen(
        stored, screen.availableAreaAt(stored.left + stored.width / 2, stored.top + stored.height / 2));
    move(x(), toPixelsY(screen, placement.top));
    move(toPixelsX(screen, placement.left), y());
    resize(toPixelsX(screen, placement.width), height());
    resize(width(), toPixelsY(screen, placement.height));
    placedAtStart_ = QRect(pos(), size());
}

WindowPlacement frmMain::placementToStore() const {
    const Screen& screen = program_.screen;
    QRect placed(pos(), size());
    // The compare window tiles this one and on closing puts it back where it stood before.
    if (compareForm && compareForm->isVisible() && !isMinimized() && !isMaximized() && !isFullScreen()) {
        const TwipRect& before = compareForm->SavedMainPlacement;
        placed = QRect(toPixelsX(screen, before.left), toPixelsY(screen, before.top), toPixelsX(screen, before.width),
                       toPixelsY(screen, before.height));
    }
    // Not moved or sized since the start, the window keeps the stored placement: fitted to this
    // screen, it would shrink for every later run on a larger one or at another scale.
    if (placed == placedAtStart_) return program_.window;
    return WindowPlacement{toTwipsY(screen, placed.y()), toTwipsX(screen, placed.x()),
                           toTwipsX(screen, placed.width()), toTwipsY(screen, placed.height())};
}

bool frmMain::load() {
    // Until the first page is drawn; a load that fails gives both flags back.
    std::optional<FlagHeld> startingUp(std::in_place, program_.StartingUp);
    InitTables(program_);
    const FlagHeld quietScroll(program_.SuppressScrollChange);
    ProgressWhenSlow working(program_.screen, progressAfter);
    working.step(tr("Assigning Settings"), 30);
    ignoringErrors([&] { ApplyWindowPlacement(); });
    working.step(tr("Loading Databases"), 65);
    const auto makeFirst = [&] {
        if (!makeFirstTranslation) return false;
        // The list of Bibles stands alone while it is open.
        if (working.window()) working.window()->hide();
        const bool made = makeFirstTranslation();
        if (working.window()) working.window()->show();
        return made;
    };
    if (!LoadDatabases(program_, [this] { pageView->UpdateMenu(); }, makeFirst)) return false;
    working.step(tr("Assigning Values"), 70);
    working.step(tr("Creating Screen"), 80);
    // The first page and the boxes' cascade each draw the page; the window is not shown yet.
    pageView->holdDrawing();
    ignoringErrors([&] { UpDateBibleText(); });
    startingUp.reset();
    ignoringErrors([&] { pageView->Screensetup(*mainLayout, *navigation); });
    ignoringErrors([&] { CreateMenu(); });
    // Styled before it is drawn, the page is laid out once, in its own font.
    ignoringErrors([&] { FormatText(); });
    ignoringErrors([&] { pageView->drawHeld(); });
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    // A note that cannot be stored is not dropped unasked; on No the window stays open.
    if (!notePane->mayLeave()) {
        event->ignore();
        return;
    }
    closed_ = true;
    ShutDownProgram(program_, [&] { notePane->storePending(); });
    event->accept();
    // The other windows close without their own closing steps.
    QCoreApplication::quit();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (mainLayout) mainLayout->windowResized();
}

bool frmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The frame comes from the window manager after the window is made: when the window is
    // shown, placed in its frame (a move) or first activated, lay out again if the outer size
    // the layout used has changed since.
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowActivate:
            if (mainLayout) mainLayout->frameMayHaveChanged();
            break;
        default: break;
    }
    return handled;
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) KeyPreview = true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The fly-out goes away when the mouse moves over the background or the page.
    if (event->type() == QEvent::MouseMove && (watched == client || watched == txtMain->viewport()))
        navigation->hideFlyOut();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quillora
