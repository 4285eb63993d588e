// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_query.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "canon.h"
#include "design_controls.h"
#include "error_text.h"
#include "frm_working.h"
#include "keep_in_front.h"
#include "navigation_boxes.h"
#include "program.h"
#include "query_mode.h"
#include "reading_window.h"
#include "screen_units.h"

namespace quillora {

namespace {
// The connectors' entries carry the words the query is built from and kept by, whatever they show.
constexpr const char* And = "AND";
// MakeSQL compares the kept word with "AND" alone, so whatever else a connector holds joins with
// OR.
constexpr const char* Or = "OR";
// In the design's units, not pixels: toPixelsX and toPixelsY convert them for the screen. The
// taller height makes room for lblHelp.
constexpr double DialogWidth = 6210, DialogHeight = 5220, DialogHeightWithHelp = 6660;
}  // namespace

// Only builds the widgets. The scope and book boxes have no entries until load() runs, which also
// puts the kept terms in the text boxes. The window hints give a title bar without a close button.
frmQuery::frmQuery(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program),
      window_(window) {
    setObjectName("frmQuery");
    setWindowTitle(tr("Query Bible to view only certain verses"));
    new KeepInFront(*this, {[this] { return !program_.QueryLock && !program_.OptionsDialogOpen; },
                            // What was typed so far is kept: the reload fills the boxes from the kept terms.
                            [this] {
                                RememberOldQuery();
                                load();
                            }});
    createControls();
}

void frmQuery::createControls() {
    setFont(designFont());
    famBooks = new QGroupBox(tr("Choose the the scope of your Query"), this);
    famBooks->setObjectName("famBooks");
    cboScope = new QComboBox(famBooks);
    cboScope->setObjectName("cboScope");
    (new QVBoxLayout(famBooks))->addWidget(cboScope);
    // The activated signal comes from the user's choice alone, not from setCurrentIndex, so a
    // scope chosen in code goes through selectScope instead.
    connect(cboScope, &QComboBox::activated, this, [this] { scopeChosen(); });

    famAuthor = new QGroupBox(tr("Book(s) to search through"), this);
    famAuthor->setObjectName("famAuthor");
    cboBook = new QComboBox(famAuthor);
    cboBook->setObjectName("cboBook");
    cboBook->setMaxVisibleItems(20);
    (new QVBoxLayout(famAuthor))->addWidget(cboBook);

    famQuery = new QGroupBox(tr("Enter text(s) to search for"), this);
    famQuery->setObjectName("famQuery");
    auto* grid = new QGridLayout(famQuery);
    grid->setVerticalSpacing(2);
    for (size_t i = 0; i < txtQuery.size(); ++i) {
        auto* box = new QLineEdit(famQuery);
        box->setObjectName(QString("txtQuery(%1)").arg(i));
        box->setAccessibleName(tr("Text %1").arg(i + 1));
        // The filter gives the box its hint in the status bar and selects its whole text on focus.
        box->installEventFilter(this);
        txtQuery[i] = box;
        grid->addWidget(box, static_cast<int>(i), 1);
        // Seven texts need six connectors: connector i - 1 shares row i with the text it leads to,
        // so cboAndOr[0] stands in row 1, before txtQuery[1].
        if (i == 0) continue;
        auto* connector = new QComboBox(famQuery);
        connector->setObjectName(QString("cboAndOr(%1)").arg(i - 1));
        const QString between = tr("Between text %1 and %2").arg(i).arg(i + 1);
        connector->setAccessibleName(between);
        hiddenLabelFor(connector, between);
        connector->addItem(tr("AND"), QString(And));
        connector->addItem(tr("OR"), QString(Or));
        connector->setCurrentIndex(1);
        cboAndOr[i - 1] = connector;
        grid->addWidget(connector, static_cast<int>(i), 0);
    }
    grid->setColumnStretch(1, 1);

    const std::array<std::pair<const char*, const char*>, 4> buttons{
        {{QT_TR_NOOP("&OK"), QT_TR_NOOP("Starts the search")},
         {QT_TR_NOOP("Clear &Form"), QT_TR_NOOP("Clears all text from this form")},
         {QT_TR_NOOP("&Cancel"), QT_TR_NOOP("Cancels search")},
         {QT_TR_NOOP("&Help"), QT_TR_NOOP("Advanced search techniques for selected texts")}}};
    auto* buttonRow = new QHBoxLayout;
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(tr(buttons[i].first), this);
        button->setObjectName(QString("cmdQuery(%1)").arg(i));
        // eventFilter reads this property when the pointer is over the button and shows it in the
        // status bar.
        button->setProperty("hint", tr(buttons[i].second));
        // Enter presses the button that has the focus, and the default one from anywhere else.
        button->setAutoDefault(true);
        button->installEventFilter(this);
        cmdQuery[i] = button;
        buttonRow->addWidget(button);
    }
    cmdQuery[0]->setDefault(true);
    connect(cmdQuery[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdQuery[1], &QPushButton::clicked, this, [this] { clearForm(); });
    connect(cmdQuery[2], &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmdQuery[3], &QPushButton::clicked, this, [this] { showHelp(); });

    lblHelp = new QLabel(
        tr("What's a Query? Simply put, when you specify what to look for, Quillora will only then list those "
           "verses that match your conditions. You may want to make an Index of these pages. To do this, press the "
           "OK button, then from the TOOLS menu choose INDEX.  To get all the verses back, just press the UNQUERY "
           "button."),
        this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->hide();

    help = new QStatusBar(this);
    help->setObjectName("help");
    help->setSizeGripEnabled(false);

    auto* limits = new QHBoxLayout;
    // The scope's caption is the longer one: its frame takes the width the caption needs.
    famBooks->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(famBooks->title()) + 24);
    limits->addWidget(famBooks, 0);
    limits->addWidget(famAuthor, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addLayout(limits);
    layout->addWidget(famQuery);
    layout->addLayout(buttonRow);
    // The stretch gives the help text the extra height once showHelp() enlarges the dialog.
    layout->addWidget(lblHelp, 1);
    layout->addWidget(help);

    // Row by row: each connector, then the text it joins; then the buttons and the limits.
    QWidget* order[] = {txtQuery[0], cboAndOr[0], txtQuery[1], cboAndOr[1], txtQuery[2], cboAndOr[2], txtQuery[3],
                        cboAndOr[3], txtQuery[4], cboAndOr[4], txtQuery[5], cboAndOr[5], txtQuery[6], cmdQuery[0],
                        cmdQuery[1], cmdQuery[2], cmdQuery[3], cboScope, cboBook};
    // Each call links one neighbouring pair, so the loop stops one short of the end: 19 widgets
    // make 18 links.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    const Screen& screen = program_.screen;
    setFixedSize(toPixelsX(screen, DialogWidth), toPixelsY(screen, DialogHeight));
}

// May run again on an open dialog, so it also undoes showHelp(): the label goes, the status bar
// returns and the height shrinks. The form is set up for the whole Bible first, and the main
// window's testament then narrows it.
void frmQuery::load() {
    program_.QueryLock = false;
    const Screen& screen = program_.screen;
    lblHelp->hide();
    help->show();
    setFixedSize(toPixelsX(screen, DialogWidth), toPixelsY(screen, DialogHeight));
    CenterForm(*this, screen);
    SetupQueryForm();
    // The testament box's entries: 0 both, 1 the Old, 2 the New.
    const int testament = window_.testament();
    // The two boxes number the testaments differently: the Old is 1 in the main window but 2 in
    // QueryScope, so the number can't be passed straight through.
    if (testament == 1) selectScope(static_cast<int>(QueryScope::OldTestament));
    else if (testament == 2) selectScope(static_cast<int>(QueryScope::NewTestament));
    // Comes after the scope is chosen, because scopeChosen() leaves a message of its own in the
    // status bar.
    help->showMessage(tr("Search current Database"));
    txtQuery[0]->setFocus();
}

// The kept terms must be in the boxes before the scope is selected: selectScope() leads to
// RememberOldQuery(), which copies the boxes back over the kept terms and would wipe them with
// empty boxes.
void frmQuery::SetupQueryForm() {
    SetupOldQueryTexts();
    cboBook->clear();
    for (const CanonBook& book : CanonTable) cboBook->addItem(book.BookName);
    cboBook->setCurrentIndex(0);
    // The entries are added once, however often load() runs. Their order must stay that of
    // QueryScope, since the position is cast to it.
    if (cboScope->count() == 0)
        cboScope->addItems({tr("Entire Bible"), tr("Only New Testament"), tr("Only Old Testament")});
    selectScope(static_cast<int>(QueryScope::EntireBible));
}

// A kept connector other than "AND", an empty one included, shows as OR.
void frmQuery::SetupOldQueryTexts() {
    for (size_t i = 0; i < txtQuery.size(); ++i) txtQuery[i]->setText(program_.QueryTerms[i]);
    for (size_t i = 0; i < cboAndOr.size(); ++i) cboAndOr[i]->setCurrentIndex(program_.QueryConnectors[i] == And ? 0 : 1);
}

// Takes the connector from the entry's data, not its visible text, so that a translated dialog
// still keeps "AND" or "OR".
void frmQuery::RememberOldQuery() {
    for (size_t i = 0; i < txtQuery.size(); ++i) program_.QueryTerms[i] = txtQuery[i]->text();
    for (size_t i = 0; i < cboAndOr.size(); ++i) program_.QueryConnectors[i] = cboAndOr[i]->currentData().toString();
}

// Calls scopeChosen() itself, since a choice made in code doesn't emit activated and the book list
// would keep the former scope's books.
void frmQuery::selectScope(int index) {
    selectSilently(cboScope, index);
    scopeChosen();
}

// Rebuilds the book list for the scope now shown and goes back to its "All Books" entry. The texts
// are kept before waiting events run and written back afterwards; the scope is read only then, so
// a change made by those events counts.
void frmQuery::scopeChosen() {
    RememberOldQuery();
    QCoreApplication::processEvents();
    SetupOldQueryTexts();
    cboBook->clear();
    const auto scope = static_cast<QueryScope>(cboScope->currentIndex());
    // Both ends are inclusive. The entry added first takes position 0, so under the Old Testament
    // or the whole Bible a position equals the book number, while under the New it starts from
    // FirstNewTestamentBook; queryBook() relies on this layout.
    int first = 1, last = BookCount;
    if (scope == QueryScope::NewTestament) {
        cboBook->addItem(tr("All Books (New)"));
        first = FirstNewTestamentBook;
    } else if (scope == QueryScope::OldTestament) {
        cboBook->addItem(tr("All Books (Old)"));
        last = FirstNewTestamentBook - 1;
    } else {
        cboBook->addItem(tr("All Books (Both)"));
    }
    for (int book = first; book <= last; ++book) cboBook->addItem(bookName(book));
    cboBook->setCurrentIndex(0);
    help->showMessage(tr("Chooses which texts to search through"));
}

// An empty combo box reports position -1; raising it to 0 gives the whole Bible and all books.
QueryForm frmQuery::form() const {
    QueryForm form;
    for (size_t i = 0; i < txtQuery.size(); ++i) form.texts[i] = txtQuery[i]->text();
    for (size_t i = 0; i < cboAndOr.size(); ++i) form.connectors[i] = cboAndOr[i]->currentData().toString();
    form.scope = static_cast<QueryScope>(std::max(0, cboScope->currentIndex()));
    form.bookEntry = std::max(0, cboBook->currentIndex());
    return form;
}

// QuerySql changes only when the first text is filled, while HighlightTerms takes the boxes' texts
// in either case. On false the user has been told and the focus is back in the first box.
bool frmQuery::MakeSQLString() {
    for (size_t i = 0; i < txtQuery.size(); ++i) program_.HighlightTerms[i] = txtQuery[i]->text();
    const auto sql = MakeSQL(form());
    if (!sql) {
        program_.messages.show(tr("Please enter some text to look for in at least the first text box."),
                               MessageIcon::Information);
        txtQuery[0]->setFocus();
        return false;
    }
    program_.QuerySql = *sql;
    return true;
}

void frmQuery::DisplaySQLResults() {
    try {
        // Set before any events run: the first function given to KeepInFront then answers false
        // for as long as the search lasts.
        program_.QueryLock = true;
        hide();
        // Lets the hiding take effect on the screen before the search occupies the thread.
        QCoreApplication::processEvents();
        // The progress is shown while the search has the text to read from the file. Over the
        // text held in memory the query is done within a frame or two, before a window could be
        // seen: shown and painted, it would only cost that time again.
        WorkingWindow working;
        if (!program_.MainDatabase.holdsVerseText()) {
            working = showWorking(program_.screen);
            QCoreApplication::processEvents();
            ShowProgress(*working, tr("Setting up Query"), 20);
            ShowProgress(*working, tr("Doing the Search"), 30);
        }
        // The result isn't needed here: with no match or an engine failure, ExecuteSQL has shown
        // its message and restored the whole text itself.
        ExecuteSQL(program_, window_);
        // Empty when the verse text is held in memory, as no progress window was made.
        if (working) ShowProgress(*working, tr("Finished"), 90);
        hide();
    } catch (const std::exception& error) {
        program_.messages.show(tr("Error in Displaying Query: \n\n%1").arg(errorText(error)));
    }
}

// The terms are kept even when the form is refused. A refused form leaves the dialog open for
// correction; an accepted one hides it and queues showResults().
void frmQuery::ok() {
    RememberOldQuery();
    if (!MakeSQLString()) return;
    hide();
    // The search lets window events run while its progress is shown: it starts once the click or
    // the key that asked for it has returned.
    QMetaObject::invokeMethod(this, &frmQuery::showResults, Qt::QueuedConnection);
}

// Runs from the event queue after ok(), and takes the same steps whether or not verses were found.
void frmQuery::showResults() {
    DisplaySQLResults();
    // With a result the boxes only show the verse: the hold the query set outlasts the sync.
    window_.SyncNavigationBoxes();
    hide();
    if (!window_.findText().isEmpty()) window_.HighlightFindButton();
    backToMainWindow();
}

// Empties the boxes alone: the scope and book stay, and the kept terms in program_ change only at
// the next RememberOldQuery().
void frmQuery::clearForm() {
    for (QLineEdit* box : txtQuery) box->clear();
    for (QComboBox* connector : cboAndOr) connector->setCurrentIndex(1);
}

// The help text takes the place of the status bar, so hints stay out of sight until load() shows
// the bar again. The dialog is centred anew because its height has changed.
void frmQuery::showHelp() {
    const Screen& screen = program_.screen;
    help->hide();
    lblHelp->show();
    setFixedSize(toPixelsX(screen, DialogWidth), toPixelsY(screen, DialogHeightWithHelp));
    CenterForm(*this, screen);
}

// Doesn't call RememberOldQuery(), so texts typed since the last keeping are not stored. A query
// already in force stays, as backToTableMode() returns at once while QueryActive is set.
void frmQuery::cancel() {
    hide();
    backToTableMode(program_);
    backToMainWindow();
}

// Qt sends Esc here; without this the dialog would just hide, and neither the record set nor the
// main window would be brought back.
void frmQuery::reject() { cancel(); }

void frmQuery::backToMainWindow() { window_.bringBack(); }

// Only watches: each event still goes on to QDialog's filter, so typing and clicking work as
// usual.
bool frmQuery::eventFilter(QObject* watched, QEvent* event) {
    const bool textBox = std::find(txtQuery.begin(), txtQuery.end(), watched) != txtQuery.end();
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (textBox) help->showMessage(tr("Enter the text here to search for"));
        else if (const QVariant hint = watched->property("hint"); hint.isValid()) help->showMessage(hint.toString());
    } else if (event->type() == QEvent::FocusIn && textBox) {
        // After the click that gave the focus has placed the caret.
        auto* box = static_cast<QLineEdit*>(watched);
        // The zero delay runs the selection after the current event. With box as the context, the
        // call is dropped if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillora
