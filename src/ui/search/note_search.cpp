#include "note_search.h"

#include <algorithm>

#include "find_literal.h"

namespace quillora {

FindResult searchNotes(Program& program, NoteSearchButton button, const QString& text) {
    if (button == NoteSearchButton::Close) return {FindOutcome::Stopped, {}};
    const FindStep step = button == NoteSearchButton::FindFirst  ? FindStep::First
                          : button == NoteSearchButton::FindNext ? FindStep::Next
                                                                 : FindStep::Previous;
    return findFromVerse(program, step, containsCondition(text, "note").toStdString());
}

int noteSelectionStart(const QString& note, const QString& text) {
    if (text.isEmpty()) return 0;
    return std::max(static_cast<int>(note.indexOf(text, 0, Qt::CaseSensitive)), 0);
}

}  // namespace quillora
