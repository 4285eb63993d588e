#pragma once
// The note search's work on the shared record set, apart from its dialog: the verses whose
// study note contains a text, from the first verse or from the current one on either side.
#include <QString>

namespace quillora {

class Program;

// The dialog's buttons by their index.
enum class NoteSearchButton { FindFirst = 0, Close = 1, FindNext = 2, FindPrevious = 3 };

enum class NoteSearchOutcome {
    Found,     // the record set stands on the verse whose note holds the text
    NotFound,  // told to the user; the record set stands where the search began
    Stopped,   // Close, or the finds could not be opened (told already); nothing moved
};

// Searches MainRecordset's notes in FindMode and leaves it in TableMode on the verse found or
// on the one the search began from; Close searches nothing and leaves it as it is. The hourglass
// shows until the finds are over. A failure part way returns the record set to TableMode on the
// verse the search began from and then passes to the caller.
NoteSearchOutcome searchNotes(Program& program, NoteSearchButton button, const QString& text);

// Where the found text is selected in the note: at its first occurrence in exactly this letter
// case, else at the note's start (the engine's match ignores case, this one does not).
int noteSelectionStart(const QString& note, const QString& text);

}  // namespace quillora
