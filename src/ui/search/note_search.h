#pragma once
// The note search's work on the shared record set, apart from its dialog: the verses whose
// study note contains a text, from the first verse or from the current one on either side.
#include <QString>

#include "find_from_verse.h"

namespace quillora {

class Program;

// The dialog's buttons by their index.
enum class NoteSearchButton { FindFirst = 0, Close = 1, FindNext = 2, FindPrevious = 3 };

// Finds the notes containing the text (letter case ignored) and leaves MainRecordset in TableMode
// on the verse found or on the one the search began from, as findFromVerse does. Close searches
// nothing and leaves it as it is, a query's verses too (Stopped).
FindResult searchNotes(Program& program, NoteSearchButton button, const QString& text);

// Where the found text is selected in the note: at its first occurrence in exactly this letter
// case, else at the note's start (the engine's match ignores case, this one does not).
int noteSelectionStart(const QString& note, const QString& text);

}  // namespace quillora
