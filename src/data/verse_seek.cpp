// SPDX-License-Identifier: GPL-2.0-or-later
#include "verse_seek.h"

#include "engine.h"

namespace quillora {

// Stops at the first seek that matches: with verses 16 and 18 held, 17 fails "=" and "<=" gives
// 16.
void seekVerseOrNearest(Recordset& records, double book, double chapter, double verse) {
    records.seek("=", book, chapter, verse);
    if (!records.noMatch()) return;
    records.seek("<=", book, chapter, verse);
    if (records.noMatch()) records.moveFirst();
}

}  // namespace quillora
