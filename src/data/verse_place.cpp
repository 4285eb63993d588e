// SPDX-License-Identifier: GPL-2.0-or-later
#include "verse_place.h"

#include "engine.h"

namespace quillora {

// Carries a verse's place between recordsets: the current record's three numbers are read out, and
// later sought as an exact key.
std::optional<VersePlace> placeOf(const Recordset& records) {
    if (!records.hasCurrent()) return std::nullopt;
    return VersePlace{records.field(FieldBook).toInteger(), records.field(FieldChapter).toInteger(),
                      records.field(FieldVerse).toInteger()};
}

void seekPlace(Recordset& records, const VersePlace& place) {
    // The key values go in as doubles, which hold whole numbers exactly up to 2^53.
    records.seek("=", static_cast<double>(place.book), static_cast<double>(place.chapter),
                 static_cast<double>(place.verse));
}

}  // namespace quillora
