// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A verse by its place in the canon: what the boxes show, what a bookmark keeps, where a search
// starts from.
#include <optional>

namespace quillora {

class Recordset;

struct VersePlace {
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;

    friend bool operator==(const VersePlace&, const VersePlace&) = default;
};

// The current record's place; nothing without a current record.
std::optional<VersePlace> placeOf(const Recordset& records);

// Seeks the place exactly on a table with its index ("=").
void seekPlace(Recordset& records, const VersePlace& place);

}  // namespace quillora
