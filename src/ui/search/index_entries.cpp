// SPDX-License-Identifier: GPL-2.0-or-later
#include "index_entries.h"

#include <algorithm>

#include "engine.h"

namespace quillora {

// Gathers the index window's lines from the record set and works out its size and progress.
// buildIndex reads a record, then moves on, adding to entries and lines together so that their
// positions match.
long long correctedIndexSize(long long setting) {
    if (setting < 1) return 25;
    if (setting > 99) return 100;
    return setting;
}

void buildIndex(Recordset& records, long long count, IndexItems& items,
                const std::function<void(long long id)>& progress) {
    while (static_cast<long long>(items.entries.size()) < count) {
        const IndexEntry entry{records.field(FieldID).toInteger(), records.field(FieldBook).toInteger(),
                               records.field(FieldChapter).toInteger(), records.field(FieldVerse).toInteger()};
        const QString line = QString::fromStdString(records.field(FieldBody).toText());
        items.entries.push_back(entry);
        items.lines.append(line);
        // Leaves before moveNext(), which keeps the record set on the last entry: 25 entries take
        // 24 moves.
        if (static_cast<long long>(items.entries.size()) >= count) return;
        if (progress) progress(entry.ID);
        records.moveNext();
        if (records.eof()) {
            records.moveFirst();
            return;
        }
    }
}

int indexProgress(long long id, long long totalVerses) {
    if (totalVerses <= 0) return 0;
    // ID 50 of 200 gives 25; an ID above the total is held at 100.
    return static_cast<int>(std::clamp(100 * id / totalVerses, 0LL, 100LL));
}

}  // namespace quillora
