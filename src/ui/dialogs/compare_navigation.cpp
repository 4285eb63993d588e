// The compare window's moves through its own record set: the boxes, the book bar, the spin
// arrows, "Synchronize" and its own change of translation. None of them touches MainRecordset.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "caption.h"
#include "frm_compare.h"
#include "frm_main.h"
#include "navigation.h"
#include "page_text.h"
#include "pointer.h"
#include "program.h"
#include "spin_button.h"
#include "translation_switch.h"
#include "verse_seek.h"

namespace quillora {

namespace {

constexpr int VerseEntries = 175;

// A box's number, as the box shows it.
double numberIn(const QComboBox* box) { return box->currentText().toDouble(); }

}  // namespace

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
    shown_.reset();
    ignoringErrors([&] {
        shown_ = Place{records_.field(FieldBook).toInteger(), records_.field(FieldChapter).toInteger(),
                       records_.field(FieldVerse).toInteger()};
    });
}

void frmCompare::seek(double book, double chapter, double verse) {
    ignoringErrors([&] { seekVerseOrNearest(records_, book, chapter, verse); });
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

// A book chosen puts the chapter and verse boxes at 1, a chapter the verse box, before the page
// is looked for: they read so even when there is no page to show.
void frmCompare::cboBook_Click() {
    if (SuppressBoxEvents) return;
    const long long book = cboBook->currentIndex() + 1;
    fillChapters(book);
    selectSilently(cboChapter, 0);
    selectSilently(cboVerse, 0);
    showVerseOrNearest(static_cast<double>(book), 1, 1);
}

void frmCompare::cboChapter_Click() {
    if (SuppressBoxEvents) return;
    selectSilently(cboVerse, 0);
    showVerseOrNearest(cboBook->currentIndex() + 1, numberIn(cboChapter), 1);
}

void frmCompare::cboVerse_Click() {
    if (SuppressBoxEvents) return;
    showVerseOrNearest(cboBook->currentIndex() + 1, numberIn(cboChapter), numberIn(cboVerse));
}

void frmCompare::showVerseOrNearest(double book, double chapter, double verse) {
    seek(book, chapter, verse);
    UpdateCompareText();
    boxesToShownVerse();
}

void frmCompare::boxesToShownVerse() {
    if (!shown_) return;
    const long long book = shown_->book;
    if (book < 1 || book > BookCount) return;
    {
        const QSignalBlocker blocker(cboBook);
        cboBook->setCurrentIndex(static_cast<int>(book - 1));
    }
    if (cboChapter->count() != chapterCount(book)) fillChapters(book);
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
        SpinQuery->stopRepeating();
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
        SpinQuery->stopRepeating();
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
    // The two translations need not hold the same verses: one this file lacks shows the nearest
    // before it, as in the verse box.
    showVerseOrNearest(main_.cboBook->currentIndex() + 1, numberIn(main_.cboChapter), numberIn(main_.cboVerse));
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
    showVerseOrNearest(cboBook->currentIndex() + 1, numberIn(cboChapter), numberIn(cboVerse));
    SuppressBoxEvents = false;
}

void frmCompare::OpenCompareDataBase(int WhichOne) {
    const auto found = findTranslationOrTell(program_, WhichOne);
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

}  // namespace quillora
