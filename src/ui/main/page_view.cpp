#include "page_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "frm_main.h"
#include "main_layout.h"
#include "navigation.h"
#include "note_pane.h"
#include "page_text.h"
#include "program.h"
#include "reference.h"

namespace quillora {

PageView::PageView(Program& program, frmMain& window) : program_(program), window_(window) {}

std::string PageView::ReferenceText() {
    if (auto reference = referenceOf(program_.MainRecordset)) return *reference;
    // A repair that cannot reach a first record (nothing open) gives up rather than recurse.
    if (repairing_) return {};
    repairing_ = true;
    std::string reference;
    try {
        program_.MainRecordset.moveFirst();
        reference = referenceOf(program_.MainRecordset).value_or(std::string());
        if (!reference.empty()) UpDateBibleText();
    } catch (const DbError&) {
    }
    repairing_ = false;
    return reference;
}

QString PageView::captionBase() {
    return "Quillora " + program_.displayName() + " [" + QString::fromStdString(ReferenceText()) + "]";
}

void PageView::UpDateBibleText() {
    window_.setWindowTitle(captionBase() + " ");
    window_.lblCurrentNote->setText("Your note for: " + QString::fromStdString(ReferenceText()));
    window_.lblCurrentNote->adjustSize();

    const PageText page = buildPageText(program_.MainRecordset, program_.VersesPerPage);
    QTextEdit* pane = window_.txtMain;
    if (pageFormat) {
        // New text takes the format at the caret, which may stand behind a highlighted word.
        QTextCursor caret = pane->textCursor();
        caret.clearSelection();
        pane->setTextCursor(caret);
        pane->setCurrentCharFormat(*pageFormat);
    }
    pane->setPlainText(QString::fromStdString(page.text));
    if (page.reachedFirstRecord) window_.navigation->setScrollValue(window_.scrMain->minimum());
    if (afterDraw) afterDraw();
    // What could not be stored yet goes into its own verse before the pane shows this one's.
    window_.notePane->showCurrentNote();
}

void PageView::Screensetup() {
    window_.layout->MainFormResize();
    window_.navigation->selectTestament(0);
    window_.cboBook->clear();
    for (const auto& book : CanonTable) window_.cboBook->addItem(book.BookName);
    window_.navigation->selectBook(0);
    window_.cboVerse->clear();
    for (int verse = 1; verse <= 175; ++verse) window_.cboVerse->addItem(QString::number(verse));
    window_.navigation->selectVerse(0);
    program_.SuppressScrollChange = true;
    window_.scrMain->setRange(1, BookCount);
    window_.navigation->setScrollValue(1);
    program_.SuppressScrollChange = false;
}

void PageView::UpdateMenu() {
    for (int entry = 0; entry < 4; ++entry)
        window_.mnuBible[static_cast<size_t>(entry)]->setChecked(entry == program_.CurrentTranslation);
}

}  // namespace quillora
