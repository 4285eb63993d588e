// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <utility>

#include "caption.h"
#include "long_text.h"
#include "main_layout.h"
#include "navigation.h"
#include "note_marks.h"
#include "note_pane.h"
#include "page_text.h"
#include "program.h"
#include "engine.h"
#include "scoped_state.h"
#include "reference.h"
#include "text_styles.h"

namespace quillora {

namespace {

// One edit block of the page for a scope. It ends however the drawing ends: a block left open
// would keep the page from ever being laid out again.
class EditBlock {
public:
    explicit EditBlock(QTextDocument& document) : cursor_(&document) { cursor_.beginEditBlock(); }
    ~EditBlock() { cursor_.endEditBlock(); }
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    QTextCursor cursor_;
};

}  // namespace

PageView::PageView(Program& program, const PageControls& controls, NotePane& notePane)
    : program_(program), c_(controls), notePane_(notePane) {
    connect(&notePane_, &NotePane::notedChanged, this, &PageView::markNotedVerses);
}

std::string PageView::ReferenceText() {
    if (auto reference = referenceOf(program_.MainRecordset)) return *reference;
    // A repair that cannot reach a first record (nothing open) gives up rather than recurse.
    if (repairing_) return {};
    const FlagHeld repairing(repairing_);
    std::string reference;
    try {
        program_.MainRecordset.moveFirst();
        reference = referenceOf(program_.MainRecordset).value_or(std::string());
        if (!reference.empty()) UpDateBibleText();
    } catch (const std::exception&) {
    }
    return reference;
}

QString PageView::captionBase() {
    return tr("Quillora %1 [%2]").arg(program_.displayName(), QString::fromStdString(ReferenceText()));
}

void PageView::holdDrawing() {
    held_ = true;
    drawNoted_ = false;
}

void PageView::drawHeld() {
    held_ = false;
    if (std::exchange(drawNoted_, false)) UpDateBibleText();
}

void PageView::UpDateBibleText() { UpDateBibleText({}); }

void PageView::UpDateBibleText(const std::function<void()>& colour) {
    if (held_) {
        drawNoted_ = true;
        ReferenceText();
        if (colour) colour();
        return;
    }
    // A note that could not be stored is not dropped unasked: on No the record goes back to it.
    notePane_.beforeDraw();
    setCaption(c_.window, captionBase() + " ");

    const PageText page = buildPageText(program_.MainRecordset, program_.VersesPerPage);
    lines_ = page.lines;
    QTextEdit* pane = &c_.page;
    wrapFor(*pane, page.text);
    // The text and its colouring are laid out once, when the block ends, and the page keeps the
    // shapes of its lines for the paint; else each is laid out, and shaped again to be painted.
    {
        const EditBlock once(*pane->document());
        // The new text takes the main style's format, not the one at the caret, which may stand
        // behind a highlighted word.
        replacePageText(*pane, page.text, pageFormat.value_or(pane->currentCharFormat()));
        keepLineShapes(*pane->document());
        if (page.reachedFirstRecord) emit reachedFirstRecord();
        if (afterDraw) afterDraw();
        if (colour) colour();
    }
    // The view and the caret go to the start once the page is laid out, where placing the caret
    // costs nothing.
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->minimum());
    pane->setTextCursor(QTextCursor(pane->document()));
    // What could not be stored yet goes into its own verse before the pane shows this one's.
    notePane_.showCurrentNote();
    markNotedVerses();
}

void PageView::markNotedVerses() {
    // The page's dozen verses ask the file once; no note is held in memory.
    std::vector<long long> ids;
    for (const PageLine& line : lines_)
        if (line.id != 0) ids.push_back(line.id);
    std::vector<long long> noted;
    if (!ignoringErrors([&] { noted = program_.MainRecordset.notedAmong(ids); })) noted.clear();
    // In the note pane's own colour: the mark points to the pane.
    quillora::markNotedVerses(c_.page, lines_, noted, colorFromValue(program_.prefs.NoteBackColor));
}

void PageView::Screensetup(MainLayout& layout, Navigation& navigation) {
    layout.MainFormResize();
    navigation.selectTestament(0);
    navigation.fillBoxLists();
    navigation.selectBook(0);
    navigation.selectVerse(0);
    const FlagHeld quietScroll(program_.SuppressScrollChange);
    c_.bookScroll.setRange(1, BookCount);
    navigation.setScrollValue(1);
}

void PageView::UpdateMenu() {
    for (int entry = 0; entry < 4; ++entry)
        c_.bibleMenu[static_cast<size_t>(entry)]->setChecked(entry == program_.CurrentTranslation);
}

}  // namespace quillora
