// SPDX-License-Identifier: GPL-2.0-or-later
#include "note_search.h"

#include "find_literal.h"
#include "highlight.h"
#include "like_pattern.h"

namespace quillora {

// Carries out the note dialog's searches and locates the text within the note found. searchNotes
// turns the button into a step for findFromVerse, and noteSelection matches the same text against
// the note to get the range to select.
FindResult searchNotes(Program& program, NoteSearchButton button, const QString& text) {
    if (button == NoteSearchButton::Close) return {FindOutcome::Stopped, {}};
    const FindStep step = button == NoteSearchButton::FindFirst  ? FindStep::First
                          : button == NoteSearchButton::FindNext ? FindStep::Next
                                                                 : FindStep::Previous;
    return findFromVerse(program, step, containsCondition(text, "note").toStdString());
}

std::pair<int, int> noteSelection(const QString& note, const QString& text) {
    // An empty text selects nothing and builds no pattern.
    if (text.isEmpty()) return {0, 0};
    const auto parts = matchedParts(LikePattern(text.toStdString()), note);
    return parts.empty() ? std::pair<int, int>{0, 0} : parts.front();
}

}  // namespace quillora
