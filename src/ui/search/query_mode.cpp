// SPDX-License-Identifier: GPL-2.0-or-later
#include "query_mode.h"

#include <QCoreApplication>

#include "error_text.h"
#include "main_records.h"
#include "mode_switch.h"
#include "program.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "verse_place.h"

namespace quillora {

namespace {

// Moves the shared MainRecordset between the whole text and a query's verses. ExecuteSQL notes the
// verse being read, sets the program's flags, disables the navigation boxes and opens QuerySql;
// without a result, leaveForWholeText undoes all of that. UnQuery ends a query on request, and
// backToTableMode acts only outside one. All of them reopen the table through reopenWholeTextAt.
struct QueryModeTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::QueryMode)
};

// The table with its index, standing on the place when it is known.
void reopenWholeTextAt(Program& program, const std::optional<VersePlace>& place) {
    ignoringErrors([&] {
        if (!SwitchToTableMode(program)) return;
        if (place && place->book > 0) seekPlace(program.MainRecordset, *place);
        // A seek that finds nothing falls back to the first verse.
        if (program.MainRecordset.noMatch()) program.MainRecordset.moveFirst();
    });
}

// Where the reading stands, if it stands anywhere.
std::optional<VersePlace> readingPlace(const Recordset& records) {
    std::optional<VersePlace> place;
    ignoringErrors([&] { place = placeOf(records); });
    return place;
}

// Undoes ExecuteSQL's preparations: the records first, then the boxes and the three flags.
void leaveForWholeText(Program& program, ReadingWindow& window, const std::optional<VersePlace>& place) {
    reopenWholeTextAt(program, place);
    window.enableNavigationBoxes(true);
    program.SuppressNavEvents = false;
    program.QueryLock = false;
    program.QueryActive = false;
}

}  // namespace

bool ExecuteSQL(Program& program, ReadingWindow& window) {
    BusyPointer busy;
    // Must be read before the records are replaced, or the way back to this verse is lost.
    const std::optional<VersePlace> reading = readingPlace(program.MainRecordset);
    QString failure;
    try {
        program.QueryLock = true;
        program.SuppressNavEvents = true;
        program.QueryActive = true;
        window.enableNavigationBoxes(false);
        // The open file answers the query; a reopen would add its cost and change nothing.
        if (!program.MainDatabase.isOpen() && !SwitchToTableMode(program)) {
            failure = QueryModeTexts::tr("The translation file could not be opened.");
        } else {
            replaceMainRecords(program, program.MainDatabase.openDynaset(program.QuerySql.toStdString()));
            // Both ends at once means that the record set is empty.
            if (program.MainRecordset.bof() && program.MainRecordset.eof()) {
                busy.release();
                program.messages.show(QueryModeTexts::tr("There were no verses with the attributes you chose."));
                leaveForWholeText(program, window, reading);
                window.UpDateBibleText();
                return false;
            }
            // Reached with matches only: QueryActive and SuppressNavEvents stay set and the boxes
            // disabled.
            window.resetBookScrollBar();
            window.UpDateBibleText();
            return true;
        }
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    busy.release();
    program.messages.show(QueryModeTexts::tr("Error in Setting up Query: \n\n%1").arg(failure));
    leaveForWholeText(program, window, reading);
    window.UpDateBibleText();
    return false;
}

void backToTableMode(Program& program) {
    // Reopening the table here would throw away the query's verses.
    if (program.QueryActive) return;
    const Recordset& records = program.MainRecordset;
    if (records.isOpen() && records.kind() == Recordset::Kind::Table) return;
    reopenWholeTextAt(program, readingPlace(records));
}

void UnQuery(Program& program, ReadingWindow& window) {
    BusyPointer busy;
    program.QueryLock = false;
    const std::optional<VersePlace> reading = readingPlace(program.MainRecordset);
    reopenWholeTextAt(program, reading);
    program.QueryActive = false;
    window.UpDateBibleText();
    busy.release();
    window.enableNavigationBoxes(true);
    // Lifted before the sync, so the boxes act on it; after a query the hold is still on when they
    // are synced.
    program.SuppressNavEvents = false;
    window.SyncNavigationBoxes();
}

}  // namespace quillora
