// SPDX-License-Identifier: GPL-2.0-or-later
#include "osis_books.h"

#include <array>

#include "canon.h"

namespace quillora {

namespace {

// In canon order: row 0 is book 1.
constexpr std::array<std::string_view, BookCount> OsisNames = {
    "Gen",  "Exod", "Lev",   "Num",    "Deut",   "Josh", "Judg",  "Ruth",  "1Sam",  "2Sam",  "1Kgs",  "2Kgs",
    "1Chr", "2Chr", "Ezra",  "Neh",    "Esth",   "Job",  "Ps",    "Prov",  "Eccl",  "Song",  "Isa",   "Jer",
    "Lam",  "Ezek", "Dan",   "Hos",    "Joel",   "Amos", "Obad",  "Jonah", "Mic",   "Nah",   "Hab",   "Zeph",
    "Hag",  "Zech", "Mal",   "Matt",   "Mark",   "Luke", "John",  "Acts",  "Rom",   "1Cor",  "2Cor",  "Gal",
    "Eph",  "Phil", "Col",   "1Thess", "2Thess", "1Tim", "2Tim",  "Titus", "Phlm",  "Heb",   "Jas",   "1Pet",
    "2Pet", "1John", "2John", "3John", "Jude",   "Rev",
};

}  // namespace

// The row index plus one is the book number: "Exod" stands in row 1 and gives 2. The comparison is
// exact, so "exod", "Exodus" and an empty name all give nothing.
std::optional<long long> canonBookOfOsis(std::string_view osisName) {
    for (size_t row = 0; row < OsisNames.size(); ++row) {
        if (OsisNames[row] == osisName) return static_cast<long long>(row + 1);
    }
    return std::nullopt;
}

std::string_view osisNameOfBook(long long book) {
    // The range is checked before the cast: book 0 would otherwise turn into a huge unsigned
    // index. The views returned point at string literals, so they stay valid for the whole run.
    if (book < 1 || book > BookCount) return {};
    return OsisNames[static_cast<size_t>(book - 1)];
}

}  // namespace quillora
