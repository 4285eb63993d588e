// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The entries of the index window, built from the shared record set without any widget.
#include <QStringList>
#include <functional>
#include <vector>

namespace quillora {

class Recordset;

struct IndexEntry {
    long long ID = 0;
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;
};

// How many entries an index holds for the setting: below 1 gives 25, above 99 gives 100.
long long correctedIndexSize(long long setting);

// What the building has made: entry k belongs to line k.
struct IndexItems {
    std::vector<IndexEntry> entries;
    QStringList lines;  // the verse texts
};

// Up to count entries from the current record on, each line the verse's text. The record set
// stays on the last entry made, or goes back to its first record when it runs out first.
// progress is told each record's ID before the next record is read. A failure passes to the
// caller with the entries made so far kept in items.
void buildIndex(Recordset& records, long long count, IndexItems& items,
                const std::function<void(long long id)>& progress);

// The progress bar's share for a record: 100 * ID / total verses, held within 0 to 100.
int indexProgress(long long id, long long totalVerses);

}  // namespace quillora
