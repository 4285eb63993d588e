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
#include "frm_main.h"
#include "page_view.h"
#include "highlight.h"
#include "mode_switch.h"
#include "navigation.h"
#include "pointer.h"
#include "program.h"
#include "query_mode.h"
#include "screen_units.h"

namespace quillora {

namespace {
constexpr double DialogWidth = 5640, DialogHeight = 2805;
const QString Caption = "Advanced Find";
const QString NoMatchMessage = "There were no verses containing your search criteria.";
}  // namespace

// A dialog, not a tool window: over a tool window the reading window's menu keys stay live and
// take Alt+F and Alt+C from Find First and Close.
frmHolyTextFind::frmHolyTextFind(frmMain& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      program_(main.program()) {
    setObjectName("frmHolyTextFind");
    setWindowTitle(Caption);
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
        {FindFirst, "&Find First", "FIND FIRST: Search from beginning for text"},
        {FindNext, "Find &Next", "FIND NEXT: Search from this point forward"},
        {FindPrevious, "Find &Previous", "FIND PREVIOUS: Search from this point backward"},
        {Advanced, "&Advanced", "QUERY: List only verses matching conditions"},
        {Close, "&Close", nullptr},
    };
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    for (const ButtonText& text : buttons) {
        auto* button = new QPushButton(text.caption, this);
        button->setObjectName(QString("cmdHolyTextFind(%1)").arg(text.number));
        // Enter presses the button that has the focus, and the default one from anywhere else.
        button->setAutoDefault(true);
        button->setMouseTracking(true);
        if (text.hint) button->setProperty("hint", QString(text.hint));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, number = text.number] { press(number); });
        cmdHolyTextFind[static_cast<size_t>(text.number)] = button;
        buttonRow->addWidget(button);
    }
    cmdHolyTextFind[FindFirst]->setDefault(true);

    fraFind = new QGroupBox("Enter text to look for", this);
    fraFind->setObjectName("fraFind");
    fraFind->setMouseTracking(true);
    fraFind->installEventFilter(this);
    auto* grid = new QGridLayout(fraFind);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    for (size_t i = 0; i < txtFind.size(); ++i) {
        auto* box = new QLineEdit(fraFind);
        box->setObjectName(QString("txtFind(%1)").arg(i));
        box->setAccessibleName(QString("Text %1").arg(i + 1));
        txtFind[i] = box;
        grid->addWidget(box, static_cast<int>(i), 0);
        if (i == 0) continue;
        auto* connector = new QComboBox(fraFind);
        connector->setObjectName(QString("cboAndOr(%1)").arg(i - 1));
        connector->setAccessibleName(QString("Joins text %1").arg(i + 1));
        connector->addItems({"AND", "OR"});
        cboAndOr[i - 1] = connector;
        grid->addWidget(connector, static_cast<int>(i), 1);
    }
    grid->setColumnStretch(0, 1);

    lblFindWhat[2] = new QLabel("Book", this);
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
    showBusyPointer();
    cboBook->clear();
    cboBook->addItem("Any");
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
    // before the first find as after it.
    program_.SuppressNavEvents = true;
    testament_ = main_.cmbTestament->currentIndex();
    try {
        const long long id = program_.MainRecordset.field(FieldID).toInteger();
        rememberPlace();
        if (SwitchToFindMode(program_)) program_.MainRecordset.findFirst("ID = " + std::to_string(id));
    } catch (const std::exception& error) {
        restoreDefaultPointer();
        program_.messages.show("Error in Finding Text: \n\n" + QString::fromStdString(error.what()),
                               MessageIcon::Exclamation);
    }
    restoreDefaultPointer();
}

AdvancedFindForm frmHolyTextFind::form() const {
    AdvancedFindForm form;
    for (size_t i = 0; i < txtFind.size(); ++i) form.texts[i] = txtFind[i]->text();
    for (size_t i = 0; i < cboAndOr.size(); ++i) form.connectors[i] = cboAndOr[i]->currentText();
    form.book = cboBook->currentIndex() > 0 ? cboBook->currentIndex() : 0;
    return form;
}

void frmHolyTextFind::MakeSQL() { criteria_ = advancedFindCriteria(form()); }

void frmHolyTextFind::rememberPlace() {
    ignoringErrors([&] {
        const Recordset& records = program_.MainRecordset;
        const long long book = records.field(FieldBook).toInteger();
        const long long chapter = records.field(FieldChapter).toInteger();
        const long long verse = records.field(FieldVerse).toInteger();
        book_ = book;
        chapter_ = chapter;
        verse_ = verse;
    });
}

bool frmHolyTextFind::inFindMode() {
    // The find box of the reading window may have put the table back in the meantime, and a
    // query run meanwhile leaves its own result: either way the whole text is opened again.
    if (program_.MainRecordset.kind() == Recordset::Kind::Dynaset && !program_.QueryActive) return true;
    const long long id = program_.MainRecordset.field(FieldID).toInteger();
    if (!SwitchToFindMode(program_)) return false;
    program_.MainRecordset.findFirst("ID = " + std::to_string(id));
    return true;
}

void frmHolyTextFind::press(Button button) {
    showBusyPointer();
    rememberPlace();
    if (button == Close) {
        ignoringErrors([&] {
            if (SwitchToTableMode(program_) && book_ > 0)
                program_.MainRecordset.seek("=", static_cast<double>(book_), static_cast<double>(chapter_),
                                            static_cast<double>(verse_));
        });
        main_.SyncNavigationBoxes();
        main_.UpDateBibleText();
        closeDialog();
        restoreDefaultPointer();
        program_.SuppressNavEvents = false;
        return;
    }
    if (button == Advanced) {
        restoreDefaultPointer();
        closeDialog();
        // Reading goes on in the table whatever the query dialog ends with; a query that runs
        // replaces it anyway.
        backToTableMode(program_);
        // Its loading lets window events run: it opens once the click on this closed dialog has
        // returned.
        QMetaObject::invokeMethod(&main_, &frmMain::showQueryForm, Qt::QueuedConnection);
        return;
    }
    if (txtFind[0]->text().isEmpty()) {
        restoreDefaultPointer();
        program_.messages.show("Please enter some text to search for.", MessageIcon::Information);
        txtFind[0]->setFocus();
        return;
    }
    MakeSQL();
    try {
        if (!inFindMode()) {
            restoreDefaultPointer();
            return;
        }
        Recordset& records = program_.MainRecordset;
        if (button == FindFirst) records.findFirst(criteria_);
        else if (button == FindNext) records.findNext(criteria_);
        else records.findPrevious(criteria_);
    } catch (const std::exception& error) {
        restoreDefaultPointer();
        program_.messages.show("Error in Finding Text: \n\n" + QString::fromStdString(error.what()),
                               MessageIcon::Exclamation);
        return;
    }
    DoSearch();
    rememberPlace();
    showFound();
}

void frmHolyTextFind::DoSearch() {
    if (program_.MainRecordset.noMatch()) program_.messages.show(NoMatchMessage);
    restoreDefaultPointer();
    program_.SuppressNavEvents = true;
    for (size_t i = 0; i < txtFind.size(); ++i)
        if (!txtFind[i]->text().isEmpty()) program_.HighlightTerms[i] = txtFind[i]->text();
}

void frmHolyTextFind::showFound() {
    const long long book = book_, chapter = chapter_, verse = verse_;
    if (book < 1 || book > BookCount) return;
    selectSilently(main_.cboBook, static_cast<int>(book - 1));
    {
        const QSignalBlocker blocker(main_.cboChapter);
        main_.cboChapter->clear();
    }
    main_.navigation->fillChapters(book);
    selectSilently(main_.cboChapter, static_cast<int>(chapter - 1));
    QComboBox* verses = main_.cboVerse;
    if (verse > verses->count()) {
        const QSignalBlocker blocker(verses);
        verses->clear();
        for (long long n = 1; n <= verse + 5; ++n) verses->addItem(QString::number(n));
    }
    selectSilently(verses, static_cast<int>(verse - 1));
    main_.pageView->UpDateBibleText([this] { DoColor(); });
    program_.SuppressNavEvents = true;
    restoreDefaultPointer();
}

void frmHolyTextFind::DoColor() {
    const std::array<QString, 3> texts{txtFind[0]->text(), txtFind[1]->text(), txtFind[2]->text()};
    quillora::DoColor(program_, *main_.txtMain, texts);
}

void frmHolyTextFind::closeDialog() {
    program_.SuppressNavEvents = false;
    selectSilently(main_.cmbTestament, testament_);
    // Not close(): a dialog's close rejects it, and rejecting is Close.
    hide();
    deleteLater();
}

void frmHolyTextFind::reject() { press(Close); }

void frmHolyTextFind::showHint(const QString& caption) { setCaption(*this, caption); }

bool frmHolyTextFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return QDialog::eventFilter(watched, event);
    if (const QVariant hint = watched->property("hint"); hint.isValid()) {
        showHint(hint.toString());
    } else if (watched == fraFind) {
        showHint(Caption);
    } else if (watched == this) {
        // A button takes a move only while it is held down: the moves over it with no button held
        // come on to the dialog, where they must not put the caption back.
        const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
        const QWidget* under = pointer ? childAt(pointer->position().toPoint()) : nullptr;
        if (!under || under == fraFind) showHint(Caption);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillora
