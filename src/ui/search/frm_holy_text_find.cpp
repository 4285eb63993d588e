// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_holy_text_find.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canon.h"
#include "caption.h"
#include "find_from_verse.h"
#include "highlight.h"
#include "mode_switch.h"
#include "program.h"
#include "query_mode.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "screen_units.h"

namespace quillora {

namespace {
constexpr double DialogWidth = 5640, DialogHeight = 2805;
// The connectors' entries carry the words the criteria are built from, whatever they show.
constexpr const char* And = "AND";
constexpr const char* Or = "OR";
}  // namespace

// A dialog, not a tool window: over a tool window the reading window's menu keys stay live and
// take Alt+F and Alt+C from Find First and Close.
frmHolyTextFind::frmHolyTextFind(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program),
      window_(window) {
    setObjectName("frmHolyTextFind");
    setWindowTitle(caption());
    setMouseTracking(true);
    installEventFilter(this);
    createControls();
}

void frmHolyTextFind::createControls() {
    struct ButtonText {
        Button number;
        const char* caption;
        const char* hint;  // nullptr: the caption stays as it is
    };
    const ButtonText buttons[] = {
        {FindFirst, QT_TR_NOOP("&Find First"), QT_TR_NOOP("FIND FIRST: Search from beginning for text")},
        {FindNext, QT_TR_NOOP("Find &Next"), QT_TR_NOOP("FIND NEXT: Search from this point forward")},
        {FindPrevious, QT_TR_NOOP("Find &Previous"), QT_TR_NOOP("FIND PREVIOUS: Search from this point backward")},
        {Advanced, QT_TR_NOOP("&Advanced"), QT_TR_NOOP("QUERY: List only verses matching conditions")},
        {Close, QT_TR_NOOP("&Close"), nullptr},
    };
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    for (const ButtonText& text : buttons) {
        auto* button = new QPushButton(tr(text.caption), this);
        button->setObjectName(QString("cmdHolyTextFind(%1)").arg(text.number));
        // Enter presses the button that has the focus, and the default one from anywhere else.
        button->setAutoDefault(true);
        button->setMouseTracking(true);
        if (text.hint) button->setProperty("hint", tr(text.hint));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, number = text.number] { press(number); });
        cmdHolyTextFind[static_cast<size_t>(text.number)] = button;
        buttonRow->addWidget(button);
    }
    cmdHolyTextFind[FindFirst]->setDefault(true);

    fraFind = new QGroupBox(tr("Enter text to look for"), this);
    fraFind->setObjectName("fraFind");
    fraFind->setMouseTracking(true);
    fraFind->installEventFilter(this);
    auto* grid = new QGridLayout(fraFind);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    for (size_t i = 0; i < txtFind.size(); ++i) {
        auto* box = new QLineEdit(fraFind);
        box->setObjectName(QString("txtFind(%1)").arg(i));
        box->setAccessibleName(tr("Text %1").arg(i + 1));
        txtFind[i] = box;
        grid->addWidget(box, static_cast<int>(i), 0);
        if (i == 0) continue;
        auto* connector = new QComboBox(fraFind);
        connector->setObjectName(QString("cboAndOr(%1)").arg(i - 1));
        connector->setAccessibleName(tr("Joins text %1").arg(i + 1));
        connector->addItem(tr("AND"), QString(And));
        connector->addItem(tr("OR"), QString(Or));
        cboAndOr[i - 1] = connector;
        grid->addWidget(connector, static_cast<int>(i), 1);
    }
    grid->setColumnStretch(0, 1);

    lblFindWhat[2] = new QLabel(tr("Book"), this);
    lblFindWhat[2]->setObjectName("lblFindWhat(2)");
    cboBook = new QComboBox(this);
    cboBook->setObjectName("cboBook");
    cboBook->setMaxVisibleItems(20);
    // The buttons, not the longest book name, set the width.
    cboBook->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboBook->setMinimumContentsLength(12);
    lblFindWhat[2]->setBuddy(cboBook);
    auto* bookRow = new QHBoxLayout;
    bookRow->addWidget(lblFindWhat[2]);
    bookRow->addWidget(cboBook, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addLayout(buttonRow);
    column->addWidget(fraFind);
    column->addLayout(bookRow);
    setTabOrder(txtFind[0], txtFind[1]);
}

void frmHolyTextFind::load() {
    BusyPointer busy;
    cboBook->clear();
    cboBook->addItem(tr("Any"));
    for (int book = 1; book <= BookCount; ++book) cboBook->addItem(bookName(book));
    cboBook->setCurrentIndex(0);
    for (QComboBox* connector : cboAndOr) connector->setCurrentIndex(0);
    txtFind[0]->setFocus();
    const Screen& screen = program_.screen;
    // Where the system's font makes the five buttons wider than its fixed width, the dialog
    // grows to show their captions whole; it keeps to the lower right either way.
    const QSize needed = sizeHint();
    const double width = std::max(DialogWidth, toTwipsX(screen, needed.width()));
    const double height = std::max(DialogHeight, toTwipsY(screen, needed.height()));
    setFixedSize(toPixelsX(screen, width), toPixelsY(screen, height));
    move(toPixelsX(screen, screen.widthTwips() - width - 100), toPixelsY(screen, screen.heightTwips() - height - 390));
    // The boxes of the reading window must not seek the record set this dialog holds in FindMode,
    // before the first find as after it: held until the dialog closes.
    program_.SuppressNavEvents = true;
    testament_ = window_.testament();
    rememberPlace();
    const FindResult held = holdFindMode(program_);
    if (held.outcome == FindOutcome::Failed) {
        busy.release();
        program_.messages.show(tr("Error in Finding Text: \n\n%1").arg(held.error), MessageIcon::Exclamation);
    }
}

AdvancedFindForm frmHolyTextFind::form() const {
    AdvancedFindForm form;
    for (size_t i = 0; i < txtFind.size(); ++i) form.texts[i] = txtFind[i]->text();
    for (size_t i = 0; i < cboAndOr.size(); ++i) form.connectors[i] = cboAndOr[i]->currentData().toString();
    form.book = cboBook->currentIndex() > 0 ? cboBook->currentIndex() : 0;
    return form;
}

void frmHolyTextFind::MakeSQL() { criteria_ = advancedFindCriteria(form()); }

void frmHolyTextFind::rememberPlace() {
    ignoringErrors([&] {
        if (const auto place = placeOf(program_.MainRecordset)) place_ = place;
    });
}

void frmHolyTextFind::press(Button button) {
    BusyPointer busy;
    rememberPlace();
    if (button == Close) {
        ignoringErrors([&] {
            if (SwitchToTableMode(program_) && place_ && place_->book > 0) seekPlace(program_.MainRecordset, *place_);
        });
        window_.SyncNavigationBoxes();
        window_.UpDateBibleText();
        closeDialog();
        busy.release();
        program_.SuppressNavEvents = false;
        return;
    }
    if (button == Advanced) {
        busy.release();
        closeDialog();
        // Reading goes on in the table whatever the query dialog ends with; a query that runs
        // replaces it anyway.
        backToTableMode(program_);
        // Its loading lets window events run: it opens once the click on this closed dialog has
        // returned.
        ReadingWindow& window = window_;
        QMetaObject::invokeMethod(&window.widget(), [&window] { window.showQueryForm(); }, Qt::QueuedConnection);
        return;
    }
    if (txtFind[0]->text().isEmpty()) {
        busy.release();
        program_.messages.show(tr("Please enter some text to search for."), MessageIcon::Information);
        txtFind[0]->setFocus();
        return;
    }
    MakeSQL();
    const FindStep step = button == FindFirst ? FindStep::First
                          : button == FindNext ? FindStep::Next
                                               : FindStep::Previous;
    const FindResult result = findHoldingFindMode(program_, step, criteria_);
    if (result.outcome == FindOutcome::Stopped) return;
    if (result.outcome == FindOutcome::Failed) {
        busy.release();
        program_.messages.show(tr("Error in Finding Text: \n\n%1").arg(result.error), MessageIcon::Exclamation);
        return;
    }
    DoSearch(result.outcome == FindOutcome::Found);
    busy.release();
    rememberPlace();
    showFound();
}

void frmHolyTextFind::DoSearch(bool found) {
    if (!found) program_.messages.show(tr("There were no verses containing your search criteria."));
    program_.SuppressNavEvents = true;
    for (size_t i = 0; i < txtFind.size(); ++i)
        if (!txtFind[i]->text().isEmpty()) program_.HighlightTerms[i] = txtFind[i]->text();
}

void frmHolyTextFind::showFound() {
    if (!place_ || place_->book < 1 || place_->book > BookCount) return;
    window_.showPlaceInBoxes(*place_);
    window_.UpDateBibleText([this](QTextEdit& page) { DoColor(page); });
    program_.SuppressNavEvents = true;
}

void frmHolyTextFind::DoColor(QTextEdit& page) {
    const std::array<QString, 3> texts{txtFind[0]->text(), txtFind[1]->text(), txtFind[2]->text()};
    quillora::DoColor(program_, page, texts);
}

void frmHolyTextFind::closeDialog() {
    program_.SuppressNavEvents = false;
    window_.setTestamentSilently(testament_);
    // Not close(): a dialog's close rejects it, and rejecting is Close.
    hide();
    deleteLater();
}

void frmHolyTextFind::reject() { press(Close); }

QString frmHolyTextFind::caption() const { return tr("Advanced Find"); }

void frmHolyTextFind::showHint(const QString& caption) { setCaption(*this, caption); }

bool frmHolyTextFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return QDialog::eventFilter(watched, event);
    if (const QVariant hint = watched->property("hint"); hint.isValid()) {
        showHint(hint.toString());
    } else if (watched == fraFind) {
        showHint(caption());
    } else if (watched == this) {
        // A button takes a move only while it is held down: the moves over it with no button held
        // come on to the dialog, where they must not put the caption back.
        const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
        const QWidget* under = pointer ? childAt(pointer->position().toPoint()) : nullptr;
        if (!under || under == fraFind) showHint(caption());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillora
