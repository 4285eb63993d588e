#include "page_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "frm_main.h"
#include "main_layout.h"
#include "navigation.h"
#include "page_text.h"
#include "program.h"
#include "reference.h"

namespace quillora {

namespace {
// Lines break between words, and inside a word too long for a line. Finding that a word does not
// fit costs the rest of the word for every line it fills, so a text holding a run longer than
// this breaks anywhere: it still shows whole, and opens at once. In UTF-8 bytes; no word, and no
// phrase of a script written without blanks, comes near it.
constexpr size_t LongestWordBrokenAtBoundaries = 1024;

// Sets the wrap mode for the text about to be shown; the old text is dropped first, so that it is
// not laid out again in the new mode.
template <typename Pane>
void wrapFor(Pane* pane, std::string_view text) {
    const QTextOption::WrapMode mode = longestUnbrokenRun(text) > LongestWordBrokenAtBoundaries
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (pane->wordWrapMode() == mode) return;
    pane->clear();
    pane->setWordWrapMode(mode);
}

// The pane's own setPlainText lays a long note out twice, and every caret placed outside an edit
// block shapes its whole paragraph again: one edit block replacing the whole text lays it out
// once. The undo history goes with the old text, and the caret starts at the top.
void showNote(QPlainTextEdit* pane, const QString& text) {
    QTextDocument* document = pane->document();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(text);
    all.endEditBlock();
    document->setUndoRedoEnabled(true);
    pane->setTextCursor(QTextCursor(document));
}
}  // namespace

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
    wrapFor(pane, page.text);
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

    std::optional<std::string> note;
    try {
        note = program_.MainRecordset.field(FieldNote).toOptionalText();
    } catch (const DbError&) {
        return;
    }
    const std::string shown = noteDisplayText(note);
    wrapFor(window_.txtNote, shown);
    showNote(window_.txtNote, QString::fromStdString(shown));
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
