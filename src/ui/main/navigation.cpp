#include "navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include "book_scroll_bar.h"
#include "caption.h"
#include "finder.h"
#include "page_view.h"
#include "pointer.h"
#include "program.h"
#include "screen_units.h"
#include "spin_button.h"
#include "verse_seek.h"

namespace quillora {

void selectSilently(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

namespace {
const QString QueryLockMessage = "Feature unavailable while in a Query. Simply press the UnQuery button.";

}  // namespace

Navigation::Navigation(Program& program, const NavigationControls& controls, PageView& page, bool& keyPreview,
                       const std::function<void()>& formatText)
    : program_(program), c_(controls), page_(page), keyPreview_(keyPreview), formatText_(formatText) {
    connect(&c_.bookBox, &QComboBox::activated, this, [this] { cboBook_Click(); });
    connect(&c_.chapterBox, &QComboBox::activated, this, [this] { cboChapter_Click(); });
    connect(&c_.verseBox, &QComboBox::activated, this, [this] { cboVerse_Click(); });
    connect(&c_.testamentBox, &QComboBox::activated, this, [this] { cmbTestament_Click(); });
    // Without tracking, a drag moves only the fly-out and the value changes once, on release.
    c_.bookScroll.setTracking(false);
    connect(&c_.bookScroll, &QScrollBar::valueChanged, this, [this] { scrMain_Change(); });
    connect(&c_.bookScroll, &QScrollBar::sliderMoved, this, [this](int value) { scrMain_Scroll(value); });
    // Told after the release has been handled, from the event loop.
    connect(&c_.bookScroll, &BookScrollBar::letGo, this, [this] {
        if (!barRefusalWaits_) return;
        QTimer::singleShot(0, this, [this] {
            if (barRefusalWaits_) tellBarRefusal();
        });
    });
    connect(&c_.spin, &SpinButton::spinDown, this, [this] { SpinQuery_SpinDown(); });
    connect(&c_.spin, &SpinButton::spinUp, this, [this] { SpinQuery_SpinUp(); });
    for (QComboBox* box : {&c_.testamentBox, &c_.bookBox, &c_.chapterBox, &c_.verseBox}) box->installEventFilter(this);
    connect(&page_, &PageView::reachedFirstRecord, this, [this] {
        // A query result shorter than a page reaches its first record at every redraw; the bar's
        // reset is no use of the bar, which query mode refuses.
        const bool suppress = program_.SuppressScrollChange;
        if (program_.QueryActive) program_.SuppressScrollChange = true;
        setScrollValue(c_.bookScroll.minimum());
        program_.SuppressScrollChange = suppress;
    });
}

void Navigation::selectTestament(int index) {
    if (index == c_.testamentBox.currentIndex()) return;
    selectSilently(&c_.testamentBox, index);
    cmbTestament_Click();
}

void Navigation::selectBook(int index) {
    selectSilently(&c_.bookBox, index);
    cboBook_Click();
}

void Navigation::selectChapter(int index) {
    selectSilently(&c_.chapterBox, index);
    cboChapter_Click();
}

void Navigation::selectVerse(int index) {
    selectSilently(&c_.verseBox, index);
    cboVerse_Click();
}

void Navigation::setScrollValue(int value) {
    QScrollBar* bar = &c_.bookScroll;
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
    seekVerseOrNearest(program_.MainRecordset, static_cast<double>(book), chapter, verse);
}

bool Navigation::standsOn(long long book, long long chapter) const {
    bool there = false;
    ignoringErrors([&] {
        const Recordset& records = program_.MainRecordset;
        there = records.field(FieldBook).toInteger() == book && records.field(FieldChapter).toInteger() == chapter;
    });
    return there;
}

void Navigation::fillChapters(long long book) {
    QComboBox* box = &c_.chapterBox;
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
    const long long book = c_.bookBox.currentIndex() + 1;
    ignoringErrors([&] { seek(book, 1, 1); });
    page_.UpDateBibleText();
    if (standsOn(book, 1)) {
        fillChapters(book);
        if (c_.chapterBox.count() > 0) {
            selectChapter(0);
            selectVerse(0);
        }
    } else {
        // A book this file lacks: the page went to the nearest verse it holds, the boxes follow.
        SyncNavigationBoxes();
    }
    keyPreview_ = true;
}

void Navigation::cboChapter_Click() {
    if (refusedInQuery()) return;
    // The verse box's handler seeks verse 1 of the chapter chosen and draws the page there.
    selectVerse(0);
    keyPreview_ = true;
}

void Navigation::cboVerse_Click() {
    if (refusedInQuery()) return;
    const long long book = c_.bookBox.currentIndex() + 1;
    const double chapter = c_.chapterBox.currentText().toDouble();
    const double verse = c_.verseBox.currentText().toDouble();
    // A chapter shorter than the chosen number lands on its last verse; a chapter the file lacks
    // on the nearest verse before it.
    ignoringErrors([&] { seek(book, chapter, verse); });
    SyncNavigationBoxes();
    page_.UpDateBibleText();
    keyPreview_ = true;
}

void Navigation::cmbTestament_Click() {
    if (program_.StartingUp || program_.SuppressNavEvents) return;
    if (program_.QueryLock) {
        program_.messages.show(QueryLockMessage, MessageIcon::Information);
        return;
    }
    const int choice = c_.testamentBox.currentIndex();
    if (choice == 0) {
        ignoringErrors([&] { program_.MainRecordset.moveFirst(); });
        if (c_.bookBox.count() > 0) selectBook(0);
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
    keyPreview_ = true;
    c_.page.setFocus();
}

void Navigation::scrMain_Change() {
    hideFlyOut();
    if (program_.SuppressScrollChange) return;
    if (program_.QueryActive) {
        refuseTheBar();
        return;
    }
    showBusyPointer();
    const int book = c_.bookScroll.value();
    ignoringErrors([&] { seek(book, 1, 1); });
    selectBook(book - 1);
    if (!c_.findBox.text().isEmpty()) HighlightFindButton(c_.findBox, c_.page);
    restoreDefaultPointer();
}

void Navigation::refuseTheBar() {
    // A box shown while the button is still down would take its release: the bar would repeat
    // the step behind the box, and refuse each step again. So the repeat ends here and a held
    // bar is told once, after it has been let go.
    c_.bookScroll.stopRepeating();
    if (c_.bookScroll.held()) {
        barRefusalWaits_ = true;
        return;
    }
    tellBarRefusal();
}

void Navigation::tellBarRefusal() {
    barRefusalWaits_ = false;
    program_.messages.show("In a query you can't use this control. Instead use the big black arrows on top. To "
                           "turn off the query, choose the button seventh from the left.");
}

void Navigation::scrMain_Scroll(int value) {
    c_.page.lower();
    c_.note.lower();
    showBookFlyOut(program_.screen, c_.bookScroll, c_.flyOut, value);
}

void showBookFlyOut(const Screen& screen, const QScrollBar& bar, QPushButton& flyOut, int value) {
    flyOut.setVisible(true);
    flyOut.raise();
    flyOut.setText(bookName(value) ? QString(bookName(value)) : QString());
    const double range = bar.maximum() - bar.minimum();
    const double share = range > 0 ? (value - bar.minimum()) / range : 0.0;
    const double barTop = toTwipsY(screen, bar.y());
    const double barHeight = toTwipsY(screen, bar.height());
    flyOut.move(flyOut.x(), toPixelsY(screen, barTop - 100 + barHeight * share * 0.94));
    // Painted now, while the thumb is held, without running the event loop inside the drag:
    // that would run the next drag step, or the release, before this one has ended.
    flyOut.repaint();
}

void Navigation::hideFlyOut() { c_.flyOut.setVisible(false); }

void Navigation::afterSpin() {
    restoreDefaultPointer();
    page_.UpDateBibleText();
    if (!program_.QueryActive) {
        if (c_.findBox.text().isEmpty()) {
            if (formatText_) formatText_();
        } else {
            HighlightFindButton(c_.findBox, c_.page);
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
        c_.spin.stopRepeating();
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
        if (formatText_) formatText_();
        restoreDefaultPointer();
        c_.spin.stopRepeating();
        program_.messages.show("You are at the beginning");
    }
    afterSpin();
}

void Navigation::SyncNavigationBoxes() {
    // A hold set by someone else (a query, the advanced find while it is open) outlasts this
    // call: clearing it would let the boxes seek a record set that is not the table.
    const bool held = program_.SuppressNavEvents;
    program_.SuppressNavEvents = true;
    ignoringErrors([&] {
        const Recordset& records = program_.MainRecordset;
        const long long book = records.field(FieldBook).toInteger();
        if (book < 1 || book > BookCount) return;
        selectSilently(&c_.bookBox, static_cast<int>(book - 1));
        fillChapters(book);
        const long long chapter = records.field(FieldChapter).toInteger();
        if (chapter >= 1 && chapter <= c_.chapterBox.count())
            selectSilently(&c_.chapterBox, static_cast<int>(chapter - 1));
        const long long verse = records.field(FieldVerse).toInteger();
        if (verse >= 1 && verse <= c_.verseBox.count())
            selectSilently(&c_.verseBox, static_cast<int>(verse - 1));
    });
    program_.SuppressNavEvents = held;
}

void Navigation::showFocusHint(const QString& hint) {
    const QString caption = page_.captionBase() + " :" + hint;
    setCaption(c_.window, caption);
}

namespace {
// A key that types into a box, as opposed to one that moves or commands.
bool typesACharacter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}
}  // namespace

bool Navigation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == &c_.bookBox) showFocusHint("Go to Book");
            else if (watched == &c_.chapterBox) showFocusHint("Go to Chapter");
            else if (watched == &c_.verseBox) showFocusHint("Go to Verse");
            else if (watched == &c_.testamentBox) showFocusHint("View Testament");
            break;
        case QEvent::KeyPress:
            // Once the user types in a box, arrows and letters work the box's own list until the
            // focus leaves it; the box's own handler turning key preview on does not end that.
            if (typesACharacter(*static_cast<QKeyEvent*>(event))) typing_ = true;
            break;
        case QEvent::FocusOut:
            typing_ = false;
            keyPreview_ = true;
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
