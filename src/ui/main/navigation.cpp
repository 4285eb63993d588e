#include "navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>

#include "frm_main.h"
#include "frm_working.h"
#include "page_view.h"
#include "pointer.h"
#include "program.h"
#include "spin_button.h"

namespace quillora {

void selectSilently(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

namespace {
const QString QueryLockMessage = "Feature unavailable while in a Query. Simply press the UnQuery button.";

}  // namespace

Navigation::Navigation(Program& program, frmMain& window, PageView& page)
    : QObject(&window), program_(program), window_(window), page_(page) {
    connect(window_.cboBook, &QComboBox::activated, this, [this] { cboBook_Click(); });
    connect(window_.cboChapter, &QComboBox::activated, this, [this] { cboChapter_Click(); });
    connect(window_.cboVerse, &QComboBox::activated, this, [this] { cboVerse_Click(); });
    connect(window_.cmbTestament, &QComboBox::activated, this, [this] { cmbTestament_Click(); });
    // Without tracking, a drag moves only the fly-out and the value changes once, on release.
    window_.scrMain->setTracking(false);
    connect(window_.scrMain, &QScrollBar::valueChanged, this, [this] { scrMain_Change(); });
    connect(window_.scrMain, &QScrollBar::sliderMoved, this, [this](int value) { scrMain_Scroll(value); });
    connect(window_.SpinQuery, &SpinButton::spinDown, this, [this] { SpinQuery_SpinDown(); });
    connect(window_.SpinQuery, &SpinButton::spinUp, this, [this] { SpinQuery_SpinUp(); });
    for (QComboBox* box : {window_.cmbTestament, window_.cboBook, window_.cboChapter, window_.cboVerse})
        box->installEventFilter(this);
}

void Navigation::selectTestament(int index) {
    if (index == window_.cmbTestament->currentIndex()) return;
    selectSilently(window_.cmbTestament, index);
    cmbTestament_Click();
}

void Navigation::selectBook(int index) {
    selectSilently(window_.cboBook, index);
    cboBook_Click();
}

void Navigation::selectChapter(int index) {
    selectSilently(window_.cboChapter, index);
    cboChapter_Click();
}

void Navigation::selectVerse(int index) {
    selectSilently(window_.cboVerse, index);
    cboVerse_Click();
}

void Navigation::setScrollValue(int value) {
    QScrollBar* bar = window_.scrMain;
    const int before = bar->value();
    {
        const QSignalBlocker blocker(bar);
        bar->setValue(value);
    }
    if (bar->value() != before) scrMain_Change();
}

bool Navigation::refusedInQuery() {
    if (program_.SuppressNavEvents) return true;
    if (program_.QueryLock) {
        program_.messages.show(QueryLockMessage, MessageIcon::Information);
        return true;
    }
    return false;
}

void Navigation::seek(long long book, double chapter, double verse) {
    program_.MainRecordset.seek("=", static_cast<double>(book), chapter, verse);
}

void Navigation::fillChapters(long long book) {
    QComboBox* box = window_.cboChapter;
    const int chapters = chapterCount(book);
    // The entries are always "1" to the count, so a box of the right length already holds them;
    // refilling it on every book step would cost more than the page itself.
    if (box->count() == chapters && chapters > 0) return;
    QStringList numbers;
    numbers.reserve(chapters);
    for (int chapter = 1; chapter <= chapters; ++chapter) numbers.append(QString::number(chapter));
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(numbers);
}

void Navigation::cboBook_Click() {
    if (refusedInQuery()) return;
    const long long book = window_.cboBook->currentIndex() + 1;
    ignoringErrors([&] { seek(book, 1, 1); });
    page_.UpDateBibleText();
    fillChapters(book);
    if (window_.cboChapter->count() > 0) {
        selectChapter(0);
        selectVerse(0);
    }
    window_.KeyPreview = true;
}

void Navigation::cboChapter_Click() {
    if (refusedInQuery()) return;
    selectVerse(0);
    ignoringErrors([&] {
        seek(window_.cboBook->currentIndex() + 1, window_.cboChapter->currentText().toDouble(),
             window_.cboVerse->currentText().toDouble());
    });
    page_.UpDateBibleText();
    window_.KeyPreview = true;
}

void Navigation::cboVerse_Click() {
    if (refusedInQuery()) return;
    const long long book = window_.cboBook->currentIndex() + 1;
    const double chapter = window_.cboChapter->currentText().toDouble();
    double verse = window_.cboVerse->currentText().toDouble();
    ignoringErrors([&] {
        seek(book, chapter, verse);
        // A chapter shorter than the chosen number lands on its last verse.
        while (program_.MainRecordset.noMatch() && verse > 1) {
            verse -= 1;
            seek(book, chapter, verse);
        }
    });
    if (verse >= 1 && verse <= window_.cboVerse->count()) selectSilently(window_.cboVerse, static_cast<int>(verse) - 1);
    page_.UpDateBibleText();
    window_.KeyPreview = true;
}

void Navigation::cmbTestament_Click() {
    if (program_.StartingUp || program_.SuppressNavEvents) return;
    if (program_.QueryLock) {
        program_.messages.show(QueryLockMessage, MessageIcon::Information);
        return;
    }
    const int choice = window_.cmbTestament->currentIndex();
    if (choice == 0) {
        ignoringErrors([&] { program_.MainRecordset.moveFirst(); });
        if (window_.cboBook->count() > 0) selectBook(0);
    } else if (choice == 1 || choice == 2) {
        const int book = choice == 1 ? 1 : FirstNewTestamentBook;
        ignoringErrors([&] { seek(book, 1, 1); });
        selectBook(book - 1);
        program_.SuppressScrollChange = true;
        setScrollValue(book);
        program_.SuppressScrollChange = false;
    }
    page_.UpDateBibleText();
    restoreDefaultPointer();
    window_.KeyPreview = true;
    window_.txtMain->setFocus();
}

void Navigation::scrMain_Change() {
    hideFlyOut();
    if (program_.SuppressScrollChange) return;
    if (program_.QueryActive) {
        program_.messages.show("In a query you can't use this control. Instead use the big black arrows on top. To "
                               "turn off the query, choose the button seventh from the left.");
        return;
    }
    showBusyPointer();
    const int book = window_.scrMain->value();
    ignoringErrors([&] { seek(book, 1, 1); });
    selectBook(book - 1);
    if (!window_.txtFind->text().isEmpty() && window_.HighlightFindButton) window_.HighlightFindButton();
    restoreDefaultPointer();
}

void Navigation::scrMain_Scroll(int value) {
    window_.txtMain->lower();
    window_.txtNote->lower();
    QPushButton* flyOut = window_.cmdFlyOut;
    flyOut->setVisible(true);
    flyOut->raise();
    QCoreApplication::processEvents();
    flyOut->setText(bookName(value) ? QString(bookName(value)) : QString());
    const QScrollBar* bar = window_.scrMain;
    const double range = bar->maximum() - bar->minimum();
    const double share = range > 0 ? (value - bar->minimum()) / range : 0.0;
    const Screen& screen = program_.screen;
    const double barTop = toTwipsY(screen, bar->y());
    const double barHeight = toTwipsY(screen, bar->height());
    flyOut->move(flyOut->x(), toPixelsY(screen, barTop - 100 + barHeight * share * 0.94));
}

void Navigation::hideFlyOut() { window_.cmdFlyOut->setVisible(false); }

void Navigation::afterSpin() {
    restoreDefaultPointer();
    page_.UpDateBibleText();
    if (!program_.QueryActive) {
        if (window_.txtFind->text().isEmpty()) {
            if (window_.FormatText) window_.FormatText();
        } else if (window_.HighlightFindButton) {
            window_.HighlightFindButton();
        }
    }
    SyncNavigationBoxes();
}

void Navigation::SpinQuery_SpinDown() {
    showBusyPointer();
    Recordset& records = program_.MainRecordset;
    ignoringErrors([&] { records.moveNext(); });
    bool pastEnd = false;
    ignoringErrors([&] { pastEnd = records.eof(); });
    if (pastEnd) {
        ignoringErrors([&] { records.movePrevious(); });
        page_.UpDateBibleText();
        restoreDefaultPointer();
        program_.messages.show("There are no more verses");
    }
    afterSpin();
}

void Navigation::SpinQuery_SpinUp() {
    showBusyPointer();
    Recordset& records = program_.MainRecordset;
    ignoringErrors([&] { records.movePrevious(); });
    bool beforeStart = false;
    ignoringErrors([&] { beforeStart = records.bof(); });
    if (beforeStart) {
        ignoringErrors([&] { records.moveNext(); });
        page_.UpDateBibleText();
        if (window_.FormatText) window_.FormatText();
        restoreDefaultPointer();
        program_.messages.show("You are at the beginning");
    }
    afterSpin();
}

void Navigation::SyncNavigationBoxes() {
    program_.SuppressNavEvents = true;
    ignoringErrors([&] {
        const Recordset& records = program_.MainRecordset;
        const long long book = records.field(FieldBook).toInteger();
        if (book < 1 || book > BookCount) return;
        selectSilently(window_.cboBook, static_cast<int>(book - 1));
        fillChapters(book);
        const long long chapter = records.field(FieldChapter).toInteger();
        if (chapter >= 1 && chapter <= window_.cboChapter->count())
            selectSilently(window_.cboChapter, static_cast<int>(chapter - 1));
        const long long verse = records.field(FieldVerse).toInteger();
        if (verse >= 1 && verse <= window_.cboVerse->count())
            selectSilently(window_.cboVerse, static_cast<int>(verse - 1));
    });
    program_.SuppressNavEvents = false;
}

void Navigation::showFocusHint(const QString& hint) {
    const QString caption = page_.captionBase() + " :" + hint;
    if (window_.windowTitle() != caption) window_.setWindowTitle(caption);
}

bool Navigation::eventFilter(QObject* watched, QEvent* event) {
    const bool isListBox = watched == window_.cboBook || watched == window_.cboChapter || watched == window_.cboVerse;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == window_.cboBook) showFocusHint("Go to Book");
            else if (watched == window_.cboChapter) showFocusHint("Go to Chapter");
            else if (watched == window_.cboVerse) showFocusHint("Go to Verse");
            else if (watched == window_.cmbTestament) showFocusHint("View Testament");
            break;
        case QEvent::KeyRelease:
            // Once the user types in a box, arrows and letters work the box's own list.
            if (isListBox) window_.KeyPreview = false;
            break;
        case QEvent::FocusOut:
            if (isListBox) window_.KeyPreview = true;
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
