// SPDX-License-Identifier: GPL-2.0-or-later
// The compare window's moves through its own record set: the boxes, the book bar, the spin
// arrows, "Synchronize" and its own change of translation. None of them touches MainRecordset.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "box_cascade.h"
#include "caption.h"
#include "frm_compare.h"
#include "navigation_boxes.h"
#include "page_text.h"
#include "program.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "spin_button.h"
#include "translation_names.h"
#include "translation_switch.h"

namespace quillora {

// A move positions the record set, then UpdateCompareText builds the page and notes the place in
// shown_, and boxesToShownVerse puts that place in the boxes. The spin arrows leave out the last
// step, so the boxes stay as they were. SuppressBoxEvents makes the box handlers return at once
// while code sets the boxes. A change of translation replaces workspace, database and record set
// together, after which the place is sought again in the new records.
void frmCompare::Screensetup() {
    cascade_->fillBookList();
    cascade_->fillVerseList();
    cascade_->showPlace(main_.placeInBoxes());
}

void frmCompare::UpdateCompareText() {
    const PageText page = buildPageText(records_, program_.VersesPerPage);
    txtCompare->setPlainText(QString::fromStdString(page.text));
    if (page.reachedFirstRecord) {
        // The blocker silences the bar's signals, so putting it back to its minimum starts no
        // further move.
        const QSignalBlocker blocker(scrMain);
        scrMain->setValue(scrMain->minimum());
    }
    // Cleared first: when the place cannot be read, shown_ stays empty instead of naming an
    // earlier verse, and the boxes are left alone.
    shown_.reset();
    ignoringErrors([&] { shown_ = placeOf(records_); });
}

void frmCompare::cboBook_Click() {
    if (SuppressBoxEvents) return;
    cascade_->seekChoice(NavigationBox::Book);
    UpdateCompareText();
    boxesToShownVerse();
}

void frmCompare::cboChapter_Click() {
    if (SuppressBoxEvents) return;
    cascade_->seekChoice(NavigationBox::Chapter);
    UpdateCompareText();
    boxesToShownVerse();
}

void frmCompare::cboVerse_Click() {
    if (SuppressBoxEvents) return;
    cascade_->seekChoice(NavigationBox::Verse);
    UpdateCompareText();
    boxesToShownVerse();
}

void frmCompare::showVerseOrNearest(const VersePlace& place) {
    cascade_->seek(place);
    UpdateCompareText();
    boxesToShownVerse();
}

void frmCompare::boxesToShownVerse() {
    if (shown_) cascade_->showPlace(*shown_);
}

void frmCompare::scrMain_Change() {
    cmdFlyOut->setVisible(false);
    const BusyPointer busy;
    // The bar counts books from 1 and the box from 0, so value 3 is row 2. When the box already
    // has that row, the page is not sought again.
    const int index = scrMain->value() - 1;
    if (index == cboBook->currentIndex()) return;
    selectSilently(cboBook, index);
    cboBook_Click();
}

void frmCompare::scrMain_Scroll(int value) {
    txtCompare->lower();
    showBookFlyOut(program_.screen, *scrMain, *cmdFlyOut, value);
}

void frmCompare::SpinQuery_SpinDown() {
    BusyPointer busy;
    bool pastEnd = false;
    // The step and the test are guarded apart: after a failed move the end is still tested, and a
    // failed test leaves pastEnd false.
    ignoringErrors([&] { records_.moveNext(); });
    ignoringErrors([&] { pastEnd = records_.eof(); });
    if (pastEnd) {
        // Past the end there is no current record, so the set goes back onto its last one before
        // the page is built.
        ignoringErrors([&] { records_.moveLast(); });
        UpdateCompareText();
        busy.release();
        // The repeat stops before the message opens, so that an arrow held down does not raise it
        // again.
        SpinQuery->stopRepeating();
        program_.messages.show(tr("There are no more verses"));
    }
    busy.release();
    UpdateCompareText();
}

void frmCompare::SpinQuery_SpinUp() {
    BusyPointer busy;
    bool beforeStart = false;
    ignoringErrors([&] { records_.movePrevious(); });
    ignoringErrors([&] { beforeStart = records_.bof(); });
    if (beforeStart) {
        // Before the first record there is none to build a page from either.
        ignoringErrors([&] { records_.moveFirst(); });
        UpdateCompareText();
        busy.release();
        SpinQuery->stopRepeating();
        program_.messages.show(tr("You are at the beginning"));
    }
    busy.release();
    UpdateCompareText();
}

void frmCompare::cmdCompare_Click() {
    {
        // Held for this block alone, while the lists are filled and the boxes set.
        const FlagHeld quietBoxes(SuppressBoxEvents);
        ignoringErrors([&] { Screensetup(); });
    }
    OpenCompareDataBase(CompareTranslation);
    // The two translations need not hold the same verses: one this file lacks shows the nearest
    // before it, as in the verse box.
    showVerseOrNearest(main_.placeInBoxes());
}

void frmCompare::mnuBible_Click(int Index) {
    if (Index >= InstalledTranslations) {
        // A checkable entry has checked itself; the marks stay as they were.
        checkEntry(CompareTranslation);
        program_.messages.show(pluginMessage(program_), MessageIcon::Information);
        return;
    }
    const FlagHeld quietBoxes(SuppressBoxEvents);
    // Noted before the opening, because a failed one goes back to this entry.
    PreviousCompareTranslation = CompareTranslation;
    OpenCompareDataBase(Index);
    // The boxes still hold the place from before the change, which carries it over to the new
    // records.
    showVerseOrNearest(cascade_->place());
}

void frmCompare::OpenCompareDataBase(int WhichOne) {
    const auto found = findTranslationOrTell(program_, WhichOne);
    std::optional<OpenedTranslation> opened;
    if (found) {
        try {
            // Opened into a local: the members are replaced only after success, so a failure
            // leaves the old record set open and in use.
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

// Closes from the inside out: the records before their database, the database before its
// workspace.
void frmCompare::release() {
    records_.close();
    ownDatabase_.close();
    ownWorkspace_.close();
}

void frmCompare::checkEntry(int entry) {
    // An entry outside this range clears every mark.
    for (int n = 0; n < InstalledTranslations; ++n) mnuBible[static_cast<size_t>(n)]->setChecked(n == entry);
}

void frmCompare::setCompareCaption() {
    if (CompareTranslation < 0 || CompareTranslation >= TranslationEntries) return;
    setCaption(*this, tr("Quillora: %1").arg(translationName(program_, CompareTranslation)));
}

}  // namespace quillora
