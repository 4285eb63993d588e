// SPDX-License-Identifier: GPL-2.0-or-later
#include "translation_info.h"

#include <sys/stat.h>

#include "db_error.h"
#include "file_header.h"
#include "sqlite_handle.h"
#include "utf8_text.h"

namespace quillora {

namespace {

// Reads, checks and writes the two texts of tblInfo. Reading by path first decides whether the
// file may be opened at all, then passes the connection on, and each key is fetched and tested
// with fitTranslationInfo. On reading, a DbError becomes an absent value; on writing it reaches
// the caller.
std::optional<std::string> readValue(const sql::Connection& db, const char* key) {
    try {
        sql::Statement st = db.prepare("SELECT value FROM tblInfo WHERE key = ?");
        st.bind(1, std::string_view(key));
        // The type is asked before the text is fetched, as fetching may convert it; a number or
        // blob counts as no value.
        if (!st.step() || sqlite3_column_type(st.get(), 0) != SQLITE_TEXT) return std::nullopt;
        std::string value(st.text(0));
        if (!fitTranslationInfo(value)) return std::nullopt;
        return value;
    } catch (const DbError&) {
        return std::nullopt;  // no such table, or one of another shape: the file has no name
    }
}

}  // namespace

bool fitTranslationInfo(std::string_view value) {
    if (value.empty() || value.size() > MaxTranslationInfoBytes) return false;
    bool seenWord = false;
    for (size_t i = 0; i < value.size();) {
        const auto [length, code] = firstUtf8Character(value.substr(i));
        // A length of 0 must end the loop, since i would never move on.
        if (length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F)) return false;
        if (code != U' ' && code != 0xA0) seenWord = true;
        i += length;
    }
    return seenWord;
}

TranslationInfo readTranslationInfo(const sql::Connection& db) {
    return {readValue(db, TranslationNameKey), readValue(db, TranslationAbbreviationKey)};
}

TranslationInfo readTranslationInfo(const std::string& path) {
    struct stat st {};
    // SQLite would open a file of zero bytes as a valid empty database, so it is turned away here.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return {};
    // SQLite trusts a file's header; a damaged one is not read at all.
    struct stat log {};
    const bool inLog = ::stat((path + "-wal").c_str(), &log) == 0;
    if (!damageInHeader(path, inLog).empty()) return {};
    try {
        const auto db = sql::Connection::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        return readTranslationInfo(db);
    } catch (const DbError&) {
        return {};
    }
}

void writeTranslationInfo(const sql::Connection& db, const TranslationInfo& info) {
    // With both values absent not even the table is made.
    if (!info.name && !info.abbreviation) return;
    db.exec("CREATE TABLE tblInfo (key TEXT PRIMARY KEY, value TEXT)");
    sql::Statement insert = db.prepare("INSERT INTO tblInfo VALUES (?, ?)");
    for (const auto& [key, value] : {std::pair{TranslationNameKey, &info.name},
                                     std::pair{TranslationAbbreviationKey, &info.abbreviation}}) {
        if (!value->has_value()) continue;
        insert.bind(1, std::string_view(key));
        insert.bind(2, std::string_view(**value));
        insert.step();
        // SQLite refuses new values on a statement that has run and was not reset, so the second
        // row needs this.
        insert.reset();
    }
}

}  // namespace quillora
