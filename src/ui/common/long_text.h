// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Showing texts of any length in the page and the note pane without freezing the window.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTextOption>
#include <string_view>

#include "page_text.h"

namespace quillora {

// Lines break between words, and inside a word too long for a line. Finding that a word does not
// fit costs the rest of the word for every line it fills, so a text holding a run longer than
// this breaks anywhere: it still shows whole, and opens at once. In UTF-8 bytes; no word, and no
// phrase of a script written without blanks, comes near it.
constexpr size_t LongestWordBrokenAtBoundaries = 1024;

// Sets the wrap mode for the text about to be shown; the old text is dropped first, so that it is
// not laid out again in the new mode.
template <typename Pane>
void wrapFor(Pane& pane, std::string_view text) {
    const QTextOption::WrapMode mode = longestUnbrokenRun(text) > LongestWordBrokenAtBoundaries
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (pane.wordWrapMode() == mode) return;
    pane.clear();
    pane.setWordWrapMode(mode);
}

// A paragraph of the note pane between these lengths (in characters) keeps its analysis and
// shaping after its layout. Dropped, they are made again for the whole paragraph at every paint
// of one of its lines and every placing of the caret on it (a caret blink included). A short
// paragraph is analysed again at little cost; past the longest, what is kept (some 30 bytes a
// character) is worth more than the time.
constexpr int ShortestParagraphKeptShaped = 1024;
constexpr int LongestParagraphKeptShaped = 64 * 1024;

// The paragraph of the note pane holding the caret, when longer than a note keeps shaped, keeps
// its analysis and shaping while the user works in it: a key then lays it out once, where the
// caret's place, its paint and every blink would each make them again for the whole paragraph.
// They go once the caret leaves the paragraph or the pane loses the focus.
class EditedParagraphShapes {
public:
    explicit EditedParagraphShapes(QPlainTextEdit& pane);
    ~EditedParagraphShapes();
    EditedParagraphShapes(const EditedParagraphShapes&) = delete;
    EditedParagraphShapes& operator=(const EditedParagraphShapes&) = delete;
    // At every move of the caret, every key and when the pane takes the focus: the caret's
    // paragraph keeps its shapes while the pane has the focus, and no other does.
    void keep();
    // Whatever paragraph kept its shapes lets them go.
    void drop();

private:
    QPlainTextEdit& pane_;
    QTextBlock kept_;
    // The pane may outlive this: its caret moves are followed only as long as this lives.
    QMetaObject::Connection caretMoves_;
};

// The paragraphs of a page keep their analysis and shaping after their layout, so that their
// paint needs neither again: as many as fit, one after another, in the longest paragraph a note
// keeps shaped.
void keepLineShapes(QTextDocument& document);

// Replaces the page's whole text by text in format, with no undo history, inside the caller's
// edit block, so that the page is laid out once, when that ends, at the width it has. The pane's
// own setPlainText empties the page first and lays that out at once: a page taller than the pane
// loses its scroll bar, and is laid out again without it and once more when it comes back. The
// caret stays where the edit leaves it; the caller places it once the page is laid out.
void replacePageText(QTextEdit& pane, std::string_view text, const QTextCharFormat& format);

// Replaces the note pane's whole text, laid out once, with no undo history, the caret at the
// start and the view at the top. The pane's own setPlainText lays a long note out twice, and a
// caret placed on a long paragraph analyses and shapes it again.
void replaceNoteText(QPlainTextEdit& pane, std::string_view text);

}  // namespace quillora
