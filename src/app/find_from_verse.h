// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A criteria find over the whole text from the verse being read, as the find box, the note
// search and the advanced find make it on the shared record set.
#include <QString>
#include <string>

namespace quillora {

class Program;

enum class FindStep {
    First,     // the first match of the whole text
    Next,      // the nearest match after the verse being read
    Previous,  // the nearest match before it
};

enum class FindOutcome {
    Found,     // MainRecordset stands on the verse found
    NotFound,  // it stands on the verse the find began from
    Stopped,   // the file to search could not be found, which was told; nothing moved
    Failed,    // the engine failed; MainRecordset stands where it stood (see findFromVerse)
};

struct FindResult {
    FindOutcome outcome = FindOutcome::Failed;
    QString error;  // Failed: the engine's own text
};

// MainRecordset in FindMode on the verse being read, the find, then back in TableMode on the
// verse found or, with no match, on the verse the find began from. It always searches the whole
// text: run in a query, it leaves the table in place of the query's verses. A failure leaves
// the record set as it was when it failed before FindMode was opened, else the table on the
// verse the find began from. The hourglass shows while it runs.
FindResult findFromVerse(Program& program, FindStep step, const std::string& criterion);

// For a window that holds FindMode while it is open: MainRecordset in FindMode on the verse being
// read. FindMode held already (outside a query, whose verses are no FindMode) is kept as it is,
// its current record being the verse being read. Found: it holds FindMode on that verse.
FindResult holdFindMode(Program& program);

// The find of findFromVerse on the held FindMode (held anew first when it is not), which it
// leaves in FindMode on the verse found or on the one the find began from. A failure returns
// the record set to TableMode on the verse the find began from, unless it failed before it held
// FindMode.
FindResult findHoldingFindMode(Program& program, FindStep step, const std::string& criterion);

}  // namespace quillora
