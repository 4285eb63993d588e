// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_options.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "db_error.h"
#include "design_controls.h"
#include "frm_working.h"
#include "keep_in_front.h"
#include "program.h"
#include "reading_window.h"
#include "screen_units.h"
#include "text_styles.h"

namespace quillora {

namespace {
// Lets the user edit fonts, colours and sizes on a private copy of the preferences and see the
// result in a preview. The constructor only builds the controls; load() must follow, as it raises
// the open flag, takes the copy and fills the controls. Each font or colour button changes the
// copy through a picker and then redraws what depends on it. ok() writes the whole copy back and
// announces the change, while cancel() lets it go with the dialog. The page size is not part of
// the copy: it lives in the program and is written as its scroll bar moves.
constexpr double DialogWidth = 8340, DialogHeight = 6015;
constexpr int VersesMinimum = 1, VersesMaximum = 15, PagesMinimum = 1, PagesMaximum = 100;

QString versesHint() { return frmOptions::tr("Sets how many verses per pages will be shown as once."); }
QString pagesHint() { return frmOptions::tr("Sets how many pages will be indexed when index is chosen"); }

// Changes one colour role on a copy of the widget's palette, so its other colours stay as they
// are.
void setBase(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

}  // namespace

// No preference is read here, so until load() runs the working copy holds default values.
frmOptions::frmOptions(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program_(program) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The condition reads the flag that load() raises, so it does not hold for this dialog before
    // load(), and it ends when open_ is reset.
    new KeepInFront(*this, {[this] { return program_.OptionsDialogOpen; }, {}, KeepInFront::Focus::Take});
    createControls();
}

// The dialog is only the first parent: adding the button to a group's layout moves it under that
// group. The hint is kept as a property because eventFilter() looks it up on whichever widget the
// mouse is over.
QPushButton* frmOptions::button(const QString& name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setProperty("hint", hint);
    // Enter is the Ok button's wherever the focus is.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    return b;
}

void frmOptions::createControls() {
    // Has to come before the tabs are made, because createGeneralTab() measures text in the
    // dialog's font.
    setFont(designFont());

    tabOptions = new QTabWidget(this);
    tabOptions->setObjectName("tabOptions");
    // All four tabs in sight, never behind scroll arrows.
    tabOptions->setUsesScrollButtons(false);
    tabOptions->addTab(createMainTab(), tr("Main Text"));
    tabOptions->addTab(createQueryTab(), tr("Query Text"));
    tabOptions->addTab(createNoteTab(), tr("Study Notes"));
    tabOptions->addTab(createGeneralTab(), tr("General"));
    // The dialog opens on Query Text, index 1, unless selectTab() picks another tab.
    tabOptions->setCurrentIndex(1);

    fraPreview = new QGroupBox(tr("Preview"), this);
    fraPreview->setObjectName("fraPreview");
    txtPreview = new QTextEdit(fraPreview);
    txtPreview->setObjectName("txtPreview");
    txtPreview->setAccessibleName(tr("Preview of the text styles"));
    txtPreview->setReadOnly(true);
    txtPreview->setPlainText(previewText());
    // In a text edit the mouse events go to the viewport, so the hint, the tracking and the filter
    // belong there. Without tracking, moves would arrive only while a button is held down.
    txtPreview->viewport()->setProperty("hint", tr("An example of how the main text will look"));
    txtPreview->viewport()->setMouseTracking(true);
    txtPreview->viewport()->installEventFilter(this);
    txtNote = new QPlainTextEdit(fraPreview);
    txtNote->setObjectName("txtNote");
    txtNote->setAccessibleName(tr("Preview of the study note"));
    txtNote->setReadOnly(true);
    txtNote->setPlainText(previewNote());
    // Beside the tabs the preview has the height for many lines of the main style.
    auto* previewColumn = new QVBoxLayout(fraPreview);
    previewColumn->setContentsMargins(4, 2, 4, 4);
    previewColumn->addWidget(txtPreview, 1);
    previewColumn->addWidget(txtNote);

    cdmOption[0] = button("cdmOption(0)", tr("Ok"), "");
    cdmOption[1] = button("cdmOption(1)", tr("Cancel"), "");
    cdmOption[0]->setDefault(true);
    connect(cdmOption[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(cdmOption[1], &QPushButton::clicked, this, [this] { cancel(); });
    // Created after the tabs, so no slot that shows a message may run while the tabs are being
    // built.
    help = new QStatusBar(this);
    help->setObjectName("help");
    help->setSizeGripEnabled(false);
    // The hints share the bottom row with the buttons, which leaves the preview more lines.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help, 1);
    bottom->addWidget(cdmOption[0]);
    bottom->addWidget(cdmOption[1]);

    auto* top = new QHBoxLayout;
    // Of 20 parts the tabs take 11 and the preview 9, which is 55 and 45 per cent of the width.
    top->addWidget(tabOptions, 11);
    top->addWidget(fraPreview, 9);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(4);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    const Screen& screen = program_.screen;
    txtNote->setFixedHeight(toPixelsY(screen, 780));
    setFixedSize(toPixelsX(screen, DialogWidth), toPixelsY(screen, DialogHeight));
}

QWidget* frmOptions::createMainTab() {
    auto* page = new QWidget;
    auto* style = new QGroupBox(tr("Font Style"), page);
    cmdFontStyle[0] = button("cmdFontStyle(0)", tr("Text Style"), tr("Change search font settings"));
    (new QVBoxLayout(style))->addWidget(cmdFontStyle[0]);
    connect(cmdFontStyle[0], &QPushButton::clicked, this, [this] {
        // Replaces the hover hint while the font picker is open.
        help->showMessage(tr("Change main font settings"));
        chooseFont(copy_.MainStyle, StyleSet::Main);
        // Runs even when the picker was dismissed; the copy is then unchanged and the same preview
        // is drawn again.
        initialize();
    });

    auto* colors = new QGroupBox(tr("Advanced Color Selection"), page);
    cmdcolor[0] = button("cmdcolor(0)", tr("Text Color"), tr("Change main font color settings"));
    cmdcolor[1] = button("cmdcolor(1)", tr("Background Color"), tr("Change main font background color settings"));
    auto* colorRow = new QVBoxLayout(colors);
    colorRow->addWidget(cmdcolor[0]);
    colorRow->addWidget(cmdcolor[1]);
    connect(cmdcolor[0], &QPushButton::clicked, this, [this] { chooseColor(ColorButton::MainText); });
    connect(cmdcolor[1], &QPushButton::clicked, this, [this] { chooseColor(ColorButton::MainBackground); });

    auto* row = new QHBoxLayout(page);
    row->addWidget(style, 1, Qt::AlignTop);
    row->addWidget(colors, 1, Qt::AlignTop);
    return page;
}

QWidget* frmOptions::createQueryTab() {
    auto* page = new QWidget;
    auto* style = new QGroupBox(tr("Font Style"), page);
    auto* grid = new QGridLayout(style);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(6, 2, 6, 4);
    // k counts from 1 as the captions do, while the styles, colour buttons and grid rows count
    // from 0. For k = 3 the buttons are cmdFontStyle[3] and cmdQueryColor[2], the style is
    // QueryStyles[2] and the row is 2. Slot 0 of cmdFontStyle belongs to the main text, so that
    // array needs one slot more than QueryStyleCount.
    for (int k = 1; k <= QueryStyleCount; ++k) {
        auto* font = button(QString("cmdFontStyle(%1)").arg(k), tr("Text Style %1").arg(k),
                            tr("Change search font settings"));
        auto* color = button(QString("cmdQueryColor(%1)").arg(k - 1), tr("Text Color %1").arg(k),
                             tr("Change search font color settings"));
        cmdFontStyle[static_cast<size_t>(k)] = font;
        cmdQueryColor[static_cast<size_t>(k - 1)] = color;
        grid->addWidget(font, k - 1, 0);
        grid->addWidget(color, k - 1, 1);
        // k is captured by value, so each button keeps its own style number after the loop has
        // moved on.
        connect(font, &QPushButton::clicked, this, [this, k] {
            chooseFont(copy_.QueryStyles[static_cast<size_t>(k - 1)], StyleSet::Query);
            initialize();
        });
        connect(color, &QPushButton::clicked, this, [this, k] { chooseColor(ColorButton::QueryText, k - 1); });
    }
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(style);
    layout->addStretch(1);
    return page;
}

// Works as the main tab does, but on the note style and note colours, whose result shows in
// txtNote rather than in txtPreview.
QWidget* frmOptions::createNoteTab() {
    auto* page = new QWidget;
    auto* style = new QGroupBox(tr("Font Style"), page);
    cmdNote[0] = button("cmdNote(0)", tr("Text Style"), tr("Change study note font settings"));
    (new QVBoxLayout(style))->addWidget(cmdNote[0]);
    connect(cmdNote[0], &QPushButton::clicked, this, [this] {
        chooseFont(copy_.NoteStyle, StyleSet::Note);
        initialize();
    });

    auto* colors = new QGroupBox(tr("Advanced Color Selection"), page);
    cmdNote[1] = button("cmdNote(1)", tr("Text Color"), tr("Change studt note font color settings"));
    cmdNote[2] = button("cmdNote(2)", tr("Background Color"), tr("Change studt note font color settings"));
    auto* colorRow = new QVBoxLayout(colors);
    colorRow->addWidget(cmdNote[1]);
    colorRow->addWidget(cmdNote[2]);
    connect(cmdNote[1], &QPushButton::clicked, this, [this] { chooseColor(ColorButton::NoteText); });
    connect(cmdNote[2], &QPushButton::clicked, this, [this] { chooseColor(ColorButton::NoteBackground); });

    auto* row = new QHBoxLayout(page);
    row->addWidget(style, 1, Qt::AlignTop);
    row->addWidget(colors, 1, Qt::AlignTop);
    return page;
}

QWidget* frmOptions::createGeneralTab() {
    auto* page = new QWidget;
    const QFontMetrics metrics(font());
    // Room for four digits, so the text beside a number does not shift when the number goes from 9
    // to 10 or from 99 to 100.
    const int numberWidth = metrics.horizontalAdvance("0000");

    auto* verses = new QGroupBox(tr("Number of Verses Per Page to Show"), page);
    scrNumVerses = new QScrollBar(Qt::Horizontal, verses);
    scrNumVerses->setObjectName("scrNumVerses");
    scrNumVerses->setAccessibleName(tr("Verses per page"));
    // Lifts the bar's initial value from 0 to 1, which emits valueChanged. The slot is connected
    // further down for that reason: called now, it would overwrite the program's page size with 1
    // and use the status bar, which does not exist yet.
    scrNumVerses->setRange(VersesMinimum, VersesMaximum);
    scrNumVerses->setPageStep(2);
    // A scroll bar takes no focus of its own: without it the page size needs a mouse. Its keys
    // are a scroll bar's, Right making the number smaller: here they count as a slider's do.
    scrNumVerses->setFocusPolicy(Qt::StrongFocus);
    scrNumVerses->setInvertedControls(false);
    lblNumVerses = new QLabel(verses);
    lblNumVerses->setObjectName("lblNumVerses");
    lblNumVerses->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumVerses->setFixedWidth(numberWidth);
    lblVersesShown = new QLabel(tr("verses will be shown per page."), verses);
    lblVersesShown->setObjectName("lblVersesShown");
    lblVersesShown->setProperty("hint", tr("How many verses to show per page"));
    // Labels report mouse moves only with tracking on. With it, a move over the label brings its
    // hint back after another message has replaced it.
    lblVersesShown->setMouseTracking(true);
    lblVersesShown->installEventFilter(this);
    auto* versesRow = new QGridLayout(verses);
    versesRow->setVerticalSpacing(2);
    versesRow->addWidget(scrNumVerses, 0, 0, 1, 2);
    versesRow->addWidget(lblNumVerses, 1, 0);
    versesRow->addWidget(lblVersesShown, 1, 1);
    lblVersesShown->setWordWrap(true);
    connect(scrNumVerses, &QScrollBar::valueChanged, this, &frmOptions::versesChanged);
    // During a drag versesChanged() holds the hint back, so it is shown once when the slider is
    // let go.
    connect(scrNumVerses, &QScrollBar::sliderReleased, this, [this] { help->showMessage(versesHint()); });

    auto* pages = new QGroupBox(tr("Max Number of Pages to Index"), page);
    scrIndex = new QScrollBar(Qt::Horizontal, pages);
    scrIndex->setObjectName("scrIndex");
    scrIndex->setAccessibleName(tr("Pages to index"));
    // As with the verses bar, this moves the value from 0 to 1, so it must stay ahead of the
    // connect below or that 1 would be stored as the number of pages.
    scrIndex->setRange(PagesMinimum, PagesMaximum);
    scrIndex->setPageStep(5);
    scrIndex->setFocusPolicy(Qt::StrongFocus);
    scrIndex->setInvertedControls(false);
    lblIndex = new QLabel(pages);
    lblIndex->setObjectName("lblIndex");
    lblIndex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIndex->setFixedWidth(numberWidth);
    lblPagesIndexed = new QLabel(tr("pages will be in the index when you ask for it."), pages);
    lblPagesIndexed->setObjectName("lblPagesIndexed");
    lblPagesIndexed->setProperty("hint", tr("How many verses to index"));
    lblPagesIndexed->setMouseTracking(true);
    lblPagesIndexed->installEventFilter(this);
    auto* pagesRow = new QGridLayout(pages);
    pagesRow->setVerticalSpacing(2);
    pagesRow->addWidget(scrIndex, 0, 0, 1, 2);
    pagesRow->addWidget(lblIndex, 1, 0);
    pagesRow->addWidget(lblPagesIndexed, 1, 1);
    lblPagesIndexed->setWordWrap(true);
    connect(scrIndex, &QScrollBar::valueChanged, this, &frmOptions::pagesToIndexChanged);
    connect(scrIndex, &QScrollBar::sliderReleased, this, [this] { help->showMessage(pagesHint()); });

    auto* indexStyle = new QGroupBox(tr("Font Style of Index"), page);
    cmdIndex = button("cmdIndex", tr("Font"), tr("Changes index font settings"));
    lblIndexFont = new QLabel(tr("Example Text"), indexStyle);
    lblIndexFont->setObjectName("lblIndexFont");
    lblIndexFont->setAlignment(Qt::AlignCenter);
    lblIndexFont->setWordWrap(true);
    // However large the index font, the example wraps in the room the tab has: asking for its
    // own width, it would take it from the preview beside the tabs.
    lblIndexFont->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* indexRow = new QHBoxLayout(indexStyle);
    indexRow->addWidget(cmdIndex, 0, Qt::AlignVCenter);
    indexRow->addWidget(lblIndexFont, 1);
    // The index style has its own sample label, so only that is redrawn and the previews are left
    // alone.
    connect(cmdIndex, &QPushButton::clicked, this, [this] {
        chooseFont(copy_.IndexStyle, StyleSet::Index);
        showIndexFont();
    });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(verses);
    layout->addWidget(pages);
    layout->addWidget(indexStyle);
    layout->addStretch(1);
    return page;
}

// The flag is raised first and stays up for as long as open_ holds it. The copy has to be taken
// before initialize(), which reads nearly everything from it.
void frmOptions::load() {
    open_.emplace(program_.OptionsDialogOpen);
    copy_ = program_.prefs;
    initialize();
    CenterForm(*this, program_.screen);
}

// Safe to repeat after each change, since it sets every control afresh from the copy and from the
// program's page size. It does not write styles back; only the scroll bars can, through their
// slots.
void frmOptions::initialize() {
    ignoringErrors([&] {
        txtPreview->setUpdatesEnabled(false);
        setBase(txtPreview, colorFromValue(copy_.BackColor));
        const std::vector<int> missing = stylePreview(*txtPreview->document(), copy_);
        // One message for each entry: a result with three entries shows the same text three times.
        for (size_t i = 0; i < missing.size(); ++i) program_.messages.show(tr("preview text bad"));
        // textCursor() returns a copy, so moving it has no effect on the preview until
        // setTextCursor() hands it back.
        QTextCursor caret = txtPreview->textCursor();
        caret.clearSelection();
        caret.movePosition(QTextCursor::Start);
        txtPreview->setTextCursor(caret);
    });
    // Each query button shows its caption in its own style's font family. Only the family is
    // replaced, so the size stays the dialog's and the rows keep fitting the tab.
    for (int k = 1; k <= QueryStyleCount; ++k) {
        QPushButton* font = cmdFontStyle[static_cast<size_t>(k)];
        QFont caption = font->font();
        caption.setFamily(copy_.QueryStyles[static_cast<size_t>(k - 1)].fontName);
        font->setFont(caption);
    }
    // Stands outside the block above so that drawing is switched on again even if that block ends
    // early.
    txtPreview->setUpdatesEnabled(true);

    // Without a position the bar stays where it was. With one that differs from the current value,
    // setValue() runs pagesToIndexChanged(), which stores the number and shows its hint; the
    // labels are therefore set afterwards, from the stored numbers.
    if (const auto position = scrollPositionFor(copy_.NumIndexItems, PagesMinimum, PagesMaximum))
        scrIndex->setValue(*position);
    if (const auto position = scrollPositionFor(program_.VersesPerPage, VersesMinimum, VersesMaximum))
        scrNumVerses->setValue(*position);
    // The stored page size is one less than the number shown, so a stored 4 reads as 5 and the
    // bar's range of 1 to 15 reads as 2 to 16.
    lblNumVerses->setText(QString::number(program_.VersesPerPage + 1));
    // A stored number the bar cannot show is still the one in force.
    lblIndex->setText(QString::number(copy_.NumIndexItems));
    showIndexFont();

    txtNote->setUpdatesEnabled(false);
    QFont noteFont = styleFont(copy_.NoteStyle);
    // Strikeout is dropped from this local font only; the style in the copy keeps what it has.
    noteFont.setStrikeOut(false);
    txtNote->setFont(noteFont);
    QPalette palette = txtNote->palette();
    palette.setColor(QPalette::Text, colorFromValue(copy_.NoteStyle.color));
    palette.setColor(QPalette::Base, colorFromValue(copy_.NoteBackColor));
    txtNote->setPalette(palette);
    txtNote->setUpdatesEnabled(true);
}

void frmOptions::showIndexFont() {
    QFont font = styleFont(copy_.IndexStyle);
    font.setStrikeOut(false);
    lblIndexFont->setFont(font);
}

// A number outside the tabs is ignored: with four tabs, -1 or 4 leaves the current one showing.
void frmOptions::selectTab(int tab) {
    if (tab >= 0 && tab < tabOptions->count()) tabOptions->setCurrentIndex(tab);
}

// The style is changed in place, so callers pass a reference into copy_. A dismissed picker gives
// no font and leaves the style as it was. Redrawing is left to the caller, because the index font
// needs less of it than the others.
void frmOptions::chooseFont(TextStyle& style, StyleSet set) {
    const QFont preset = fontDialogPreset(style, set);
    if (const auto chosen = program_.cdlCommon.chooseFont(preset, this)) takeChosenFont(style, *chosen, preset, set);
}

// queryStyle counts from 0, so the button captioned Text Color 3 passes 2; the main and note
// buttons leave it at its default. The picker's result goes to takeChosenColor() unchecked, so a
// dismissed picker is that function's to handle.
void frmOptions::chooseColor(ColorButton target, int queryStyle) {
    takeChosenColor(copy_, target, queryStyle, program_.cdlCommon.chooseColor(this));
    initialize();
}

// Writes to the program at once, not to the copy, so cancel() does not bring the earlier page size
// back. The hint appears here for keys and clicks; during a drag it waits for the release.
void frmOptions::versesChanged(int value) {
    program_.VersesPerPage = value;
    lblNumVerses->setText(QString::number(value + 1));
    if (!scrNumVerses->isSliderDown()) help->showMessage(versesHint());
}

// Unlike the page size, this number goes into the copy and reaches the preferences only through
// ok().
void frmOptions::pagesToIndexChanged(int value) {
    copy_.NumIndexItems = value;
    lblIndex->setText(QString::number(value));
    if (!scrIndex->isSliderDown()) help->showMessage(pagesHint());
}

void frmOptions::ok() {
    // Lowers the flag before the signals go out, so slots that run during them already find the
    // options dialog marked as closed.
    open_.reset();
    // The whole copy, so a splitter drag made meanwhile gives way to it and the window is laid
    // out for it again; the page size set here takes effect in the restyled page.
    program_.prefs = copy_;
    // Both signals follow the assignment because their receivers are to find the new preferences
    // in place.
    emit program_.changes.layoutChanged();
    emit program_.changes.stylesChanged();
    close();
}

// Nothing needs undoing in the preferences, as they were never touched; the copy is destroyed with
// the dialog.
void frmOptions::cancel() {
    open_.reset();
    close();
}

// Esc arrives here. QDialog's own reject() is not called, so closing runs through close() and
// closeEvent() like every other way out.
void frmOptions::reject() { cancel(); }

// Reached from ok(), cancel() and the title bar's close button. After the first two the flag is
// already released and resetting it again does nothing; for the title bar this is the only
// release.
void frmOptions::closeEvent(QCloseEvent* event) {
    // However it closes, the copy goes with it.
    open_.reset();
    // The dialog's own close handling would reject, which closes again: it is done here.
    event->accept();
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    // The widget type is tested first because the cast is valid only for widgets. While the tabs
    // are being built their pages have no parent yet, so widgets on them do not count as ours
    // until addTab() has run.
    const bool ours = watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched));
    if (ours && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        // A missing or empty hint leaves the last message standing. The event is never swallowed,
        // so buttons and labels still react to the mouse as usual.
        if (const QVariant hint = watched->property("hint"); hint.isValid() && !hint.toString().isEmpty())
            help->showMessage(hint.toString());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillora
