#include "note_search.h"

#include <optional>
#include <string>

#include "find_literal.h"
#include "finder.h"
#include "mode_switch.h"
#include "pointer.h"
#include "program.h"

namespace quillora {

namespace {

struct VersePlace {
    double book = 0, chapter = 0, verse = 0;
};

VersePlace currentPlace(const Recordset& records) {
    return {static_cast<double>(records.field(FieldBook).toInteger()),
            static_cast<double>(records.field(FieldChapter).toInteger()),
            static_cast<double>(records.field(FieldVerse).toInteger())};
}

void seekInTableMode(Program& program, const VersePlace& place) {
    if (SwitchToTableMode(program)) program.MainRecordset.seek("=", place.book, place.chapter, place.verse);
}

}  // namespace

NoteSearchOutcome searchNotes(Program& program, NoteSearchButton button, const QString& text) {
    // A query's result would give way to the whole text in FindMode's round trip.
    if (button == NoteSearchButton::Close) return NoteSearchOutcome::Stopped;
    showBusyPointer();
    std::optional<VersePlace> start;
    try {
        Recordset& records = program.MainRecordset;
        const long long id = records.field(FieldID).toInteger();
        start = currentPlace(records);
        if (!SwitchToFindMode(program)) {
            restoreDefaultPointer();
            return NoteSearchOutcome::Stopped;
        }
        // The dynaset opens on its first record: every find starts from the verse that was current.
        const std::string atStart = "ID=" + std::to_string(id);
        records.findFirst(atStart);
        const std::string criterion = containsCondition(text, "note").toStdString();
        if (button == NoteSearchButton::FindFirst) records.findFirst(criterion);
        else if (button == NoteSearchButton::FindNext) records.findNext(criterion);
        else records.findPrevious(criterion);
        const bool found = !records.noMatch();
        if (!found) {
            program.messages.show("No more notes contain the text: \n\n" + text, MessageIcon::Information);
            records.findFirst(atStart);
        }
        const VersePlace shown = currentPlace(records);
        restoreDefaultPointer();
        seekInTableMode(program, shown);
        return found ? NoteSearchOutcome::Found : NoteSearchOutcome::NotFound;
    } catch (const std::exception&) {
        restoreDefaultPointer();
        // Every other window expects the table with its index, on the verse the page shows.
        if (start) ignoringErrors([&] { seekInTableMode(program, *start); });
        throw;
    }
}

int noteSelectionStart(const QString& note, const QString& text) { return std::max(findInPage(note, text), 0); }

}  // namespace quillora
