// SPDX-License-Identifier: GPL-2.0-or-later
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
#include "scoped_state.h"
#include "spin_button.h"

namespace quillora {

namespace {
QString queryLockMessage() {
    return Navigation::tr("Feature unavailable while in a Query. Simply press the UnQuery button.");
}
}  // namespace

Navigation::Navigation(Program& program, const NavigationControls& controls, PageView& page, bool& keyPreview,
                       const std::function<void()>& formatText)
    : program_(program),
      c_(controls),
      cascade_(program.MainRecordset, controls.bookBox, controls.chapterBox, controls.verseBox),
      page_(page),
      keyPreview_(keyPreview),
      formatText_(formatText) {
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
        const FlagHeld hold(program_.SuppressScrollChange, program_.SuppressScrollChange || program_.QueryActive);
        setScrollValue(c_.bookScroll.minimum());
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
        program_.messages.show(queryLockMessage(), MessageIcon::Information);
        return true;
    }
    return false;
}

void Navigation::fillBoxLists() {
    cascade_.fillBookList();
    cascade_.fillVerseList();
}

void Navigation::goToChoice(NavigationBox box) {
    if (refusedInQuery()) return;
    // A chapter shorter than the chosen number lands on its last verse; a verse, chapter or book
    // the file lacks on the nearest verse it holds, and the boxes follow the page there.
    cascade_.seekChoice(box);
    page_.UpDateBibleText();
    SyncNavigationBoxes();
    keyPreview_ = true;
}

Navigation::GoTo Navigation::goToVerse(const VersePlace& place) {
    // A query holds the boxes back silently, as they are switched off then; a reference typed
    // while one is in force is told why it goes nowhere.
    if (program_.QueryActive) {
        program_.messages.show(queryLockMessage(), MessageIcon::Information);
        return GoTo::Refused;
    }
    if (refusedInQuery()) return GoTo::Refused;
    Recordset& records = program_.MainRecordset;
    std::optional<VersePlace> before;
    ignoringErrors([&] { before = placeOf(records); });
    bool found = false;
    ignoringErrors([&] {
        seekPlace(records, place);
        found = !records.noMatch();
    });
    if (!found) {
        // A miss leaves no current verse: the page's own verse is sought again.
        if (before) ignoringErrors([&] { seekPlace(records, *before); });
        return GoTo::Lacking;
    }
    page_.UpDateBibleText();
    SyncNavigationBoxes();
    keyPreview_ = true;
    return GoTo::Moved;
}

void Navigation::cboBook_Click() { goToChoice(NavigationBox::Book); }
void Navigation::cboChapter_Click() { goToChoice(NavigationBox::Chapter); }
void Navigation::cboVerse_Click() { goToChoice(NavigationBox::Verse); }

void Navigation::cmbTestament_Click() {
    if (program_.StartingUp || program_.SuppressNavEvents) return;
    if (program_.QueryLock) {
        program_.messages.show(queryLockMessage(), MessageIcon::Information);
        return;
    }
    const int choice = c_.testamentBox.currentIndex();
    if (choice == 0) {
        ignoringErrors([&] { program_.MainRecordset.moveFirst(); });
        if (c_.bookBox.count() > 0) selectBook(0);
    } else if (choice == 1 || choice == 2) {
        const int book = choice == 1 ? 1 : FirstNewTestamentBook;
        cascade_.seek({book, 1, 1});
        selectBook(book - 1);
        const FlagHeld quietBar(program_.SuppressScrollChange);
        setScrollValue(book);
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
    const BusyPointer busy;
    const int book = c_.bookScroll.value();
    cascade_.seek({book, 1, 1});
    selectBook(book - 1);
    if (!c_.findBox.text().isEmpty()) HighlightFindButton(c_.findBox, c_.page);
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
    program_.messages.show(tr("In a query you can't use this control. Instead use the big black arrows on top. To "
                              "turn off the query, choose the button seventh from the left."));
}

void Navigation::scrMain_Scroll(int value) {
    c_.page.lower();
    c_.note.lower();
    showBookFlyOut(program_.screen, c_.bookScroll, c_.flyOut, value);
}

void Navigation::hideFlyOut() { c_.flyOut.setVisible(false); }

void Navigation::afterSpin() {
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
    BusyPointer busy;
    Recordset& records = program_.MainRecordset;
    ignoringErrors([&] { records.moveNext(); });
    bool pastEnd = false;
    ignoringErrors([&] { pastEnd = records.eof(); });
    if (pastEnd) {
        ignoringErrors([&] { records.movePrevious(); });
        page_.UpDateBibleText();
        busy.release();
        c_.spin.stopRepeating();
        program_.messages.show(tr("There are no more verses"));
    }
    busy.release();
    afterSpin();
}

void Navigation::SpinQuery_SpinUp() {
    BusyPointer busy;
    Recordset& records = program_.MainRecordset;
    ignoringErrors([&] { records.movePrevious(); });
    bool beforeStart = false;
    ignoringErrors([&] { beforeStart = records.bof(); });
    if (beforeStart) {
        ignoringErrors([&] { records.moveNext(); });
        page_.UpDateBibleText();
        if (formatText_) formatText_();
        busy.release();
        c_.spin.stopRepeating();
        program_.messages.show(tr("You are at the beginning"));
    }
    busy.release();
    afterSpin();
}

void Navigation::SyncNavigationBoxes() {
    // A hold set by someone else (a query, the advanced find while it is open) outlasts this
    // call: clearing it would let the boxes seek a record set that is not the table.
    const FlagHeld hold(program_.SuppressNavEvents);
    cascade_.showCurrentVerse();
}

void Navigation::showPlaceInBoxes(const VersePlace& place) { cascade_.showPlace(place); }

VersePlace Navigation::placeInBoxes() const { return cascade_.place(); }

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
            if (watched == &c_.bookBox) showFocusHint(tr("Go to Book"));
            else if (watched == &c_.chapterBox) showFocusHint(tr("Go to Chapter"));
            else if (watched == &c_.verseBox) showFocusHint(tr("Go to Verse"));
            else if (watched == &c_.testamentBox) showFocusHint(tr("View Testament"));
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
