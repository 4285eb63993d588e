#include "translation_info.h"

#include <sys/stat.h>

#include "db_error.h"
#include "file_header.h"

namespace quillora {

namespace {

// The length of the UTF-8 sequence text starts with and its code, or a length of 0 when it is
// broken, overlong, a surrogate or past U+10FFFF.
std::pair<size_t, char32_t> firstCharacter(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return {1, c};
    size_t extra = 0;
    char32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        code = c & 0x07u;
    } else {
        return {0, 0};
    }
    if (extra >= text.size()) return {0, 0};
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0u) != 0x80u) return {0, 0};
        code = (code << 6) | (next & 0x3Fu);
    }
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return {0, 0};
    return {extra + 1, code};
}

std::optional<std::string> readValue(const sql::Connection& db, const char* key) {
    try {
        sql::Statement st = db.prepare("SELECT value FROM tblInfo WHERE key = ?");
        st.bind(1, std::string_view(key));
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
        const auto [length, code] = firstCharacter(value.substr(i));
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
    if (!info.name && !info.abbreviation) return;
    db.exec("CREATE TABLE tblInfo (key TEXT PRIMARY KEY, value TEXT)");
    sql::Statement insert = db.prepare("INSERT INTO tblInfo VALUES (?, ?)");
    for (const auto& [key, value] : {std::pair{TranslationNameKey, &info.name},
                                     std::pair{TranslationAbbreviationKey, &info.abbreviation}}) {
        if (!value->has_value()) continue;
        insert.bind(1, std::string_view(key));
        insert.bind(2, std::string_view(**value));
        insert.step();
        insert.reset();
    }
}

}  // namespace quillora
