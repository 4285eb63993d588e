// SPDX-License-Identifier: GPL-2.0-or-later
#include "reference.h"

#include "canon.h"
#include "engine.h"

namespace quillora {

// Reads the book, chapter and verse fields of the current record to name its verse, and its body
// to make a line of the page; a DbError from any of these reads turns into an empty result.
std::optional<std::string> referenceOf(const Recordset& records) {
    try {
        const char* name = bookName(records.field(FieldBook).toInteger());
        if (!name) return std::nullopt;
        return std::string(name) + ' ' + std::to_string(records.field(FieldChapter).toInteger()) + ':' +
               std::to_string(records.field(FieldVerse).toInteger());
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<std::string> verseLine(const Recordset& records, const std::string& reference) {
    try {
        return reference + ' ' + records.field(FieldBody).toText();
    } catch (const DbError&) {
        return std::nullopt;
    }
}

}  // namespace quillora
