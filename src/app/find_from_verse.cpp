// SPDX-License-Identifier: GPL-2.0-or-later
#include "find_from_verse.h"

#include <optional>

#include "error_text.h"
#include "mode_switch.h"
#include "program.h"
#include "scoped_state.h"
#include "verse_place.h"

namespace quillora {

namespace {

// A query's verses are a dynaset too, but they are not the whole text that FindMode searches.
bool holdsFindMode(const Program& program) {
    const Recordset& records = program.MainRecordset;
    return records.isOpen() && records.kind() == Recordset::Kind::Dynaset && !program.QueryActive;
}

// The table with its index, on the place when there is one: what every other window expects.
void tableAt(Program& program, const std::optional<VersePlace>& place) {
    if (SwitchToTableMode(program) && place) seekPlace(program.MainRecordset, *place);
}

// One find on the shared record set, with what a failure needs to put it back.
class FindRun {
public:
    explicit FindRun(Program& program) : program_(program), records_(program.MainRecordset) {}

    // FindMode on the verse being read; false when the file could not be found (told).
    bool holdFindMode(bool keepHeld) {
        start_ = placeOf(records_);
        if (keepHeld && holdsFindMode(program_)) {
            inFindMode_ = true;
            return true;
        }
        const long long id = records_.field(FieldID).toInteger();
        if (!SwitchToFindMode(program_)) return false;
        inFindMode_ = true;
        // The dynaset opens on its first record: the find starts from the verse that was current.
        records_.findFirst("ID = " + std::to_string(id));
        return true;
    }

    // A miss leaves the current record where it was.
    bool find(FindStep step, const std::string& criterion) {
        if (step == FindStep::First) records_.findFirst(criterion);
        else if (step == FindStep::Next) records_.findNext(criterion);
        else records_.findPrevious(criterion);
        return !records_.noMatch();
    }

    void backToTable(bool found) { tableAt(program_, found ? placeOf(records_) : start_); }

    FindResult failed(const std::exception& error) {
        // Failing before FindMode was opened, the record set is still the one it was.
        if (inFindMode_) ignoringErrors([&] { tableAt(program_, start_); });
        return {FindOutcome::Failed, errorText(error)};
    }

private:
    Program& program_;
    Recordset& records_;
    std::optional<VersePlace> start_;
    bool inFindMode_ = false;
};

FindResult outcome(bool found) { return {found ? FindOutcome::Found : FindOutcome::NotFound, {}}; }

}  // namespace

FindResult findFromVerse(Program& program, FindStep step, const std::string& criterion) {
    BusyPointer busy;
    FindRun run(program);
    try {
        if (!run.holdFindMode(false)) return {FindOutcome::Stopped, {}};
        const bool found = run.find(step, criterion);
        run.backToTable(found);
        return outcome(found);
    } catch (const std::exception& error) {
        return run.failed(error);
    }
}

FindResult holdFindMode(Program& program) {
    BusyPointer busy;
    FindRun run(program);
    try {
        if (!run.holdFindMode(true)) return {FindOutcome::Stopped, {}};
        return outcome(true);
    } catch (const std::exception& error) {
        return run.failed(error);
    }
}

FindResult findHoldingFindMode(Program& program, FindStep step, const std::string& criterion) {
    BusyPointer busy;
    FindRun run(program);
    try {
        if (!run.holdFindMode(true)) return {FindOutcome::Stopped, {}};
        return outcome(run.find(step, criterion));
    } catch (const std::exception& error) {
        return run.failed(error);
    }
}

}  // namespace quillora
