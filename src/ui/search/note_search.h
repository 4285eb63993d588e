// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The note search's work on the shared record set, apart from its dialog: the verses whose
// study note contains a text, from the first verse or from the current one on either side.
#include <QString>
#include <utility>

#include "find_from_verse.h"

namespace quillora {

class Program;

// The dialog's buttons by their index.
enum class NoteSearchButton { FindFirst = 0, Close = 1, FindNext = 2, FindPrevious = 3 };

// Finds the notes containing the text (letter case ignored) and leaves MainRecordset in TableMode
// on the verse found or on the one the search began from, as findFromVerse does. Close searches
// nothing and leaves it as it is, a query's verses too (Stopped).
FindResult searchNotes(Program& program, NoteSearchButton button, const QString& text);

// What the search found in the note, selected in the note pane: the first part of the note that
// the text matches, by the rules of the search itself (letter case, marks, pattern characters);
// [begin, end) in the note's UTF-16 units, or the note's start (empty) where nothing matches.
std::pair<int, int> noteSelection(const QString& note, const QString& text);

}  // namespace quillora
