// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The name a translation file carries for itself: a table tblInfo (key TEXT PRIMARY KEY, value
// TEXT) beside tblMain, with the rows "name" ("World English Bible") and "abbreviation" ("WEB").
// Readers that know only tblMain pass it by; files made before it, or by other tools, lack it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

// Only declared: engine.h takes this header, and SQLite stays out of the files that include it.
namespace sql {
class Connection;
}

constexpr const char* TranslationNameKey = "name";
constexpr const char* TranslationAbbreviationKey = "abbreviation";
// Longer than any translation's name; a caption holds no more.
constexpr size_t MaxTranslationInfoBytes = 200;

struct TranslationInfo {
    std::optional<std::string> name;
    std::optional<std::string> abbreviation;
    bool operator==(const TranslationInfo&) const = default;
};

// Whether value may stand as a stored name: not empty, at most MaxTranslationInfoBytes, valid
// UTF-8 without control characters and not only blanks.
bool fitTranslationInfo(std::string_view value);

// The stored name and abbreviation of an open file; each is nothing when the table or its row is
// absent or the value unfit (not text, empty, too long, not UTF-8). Never throws.
TranslationInfo readTranslationInfo(const sql::Connection& db);
// The same for the file at path, opened for reading only; nothing at all for a file that is
// missing, damaged in its header or no database. Never throws, never creates the file.
TranslationInfo readTranslationInfo(const std::string& path);

// Writes the table into a file being made (inside its transaction); absent values get no row.
// Throws DbError.
void writeTranslationInfo(const sql::Connection& db, const TranslationInfo& info);

}  // namespace quillora
