// SPDX-License-Identifier: GPL-2.0-or-later
#include "canon.h"

namespace quillora {

// Holds the books in canonical order with their chapter counts, and the start values of the
// translation table. Book numbers count from 1 and rows from 0, so bookName and chapterCount check
// the range and subtract one: book 40 reads row 39, Matthew. The order of the rows is therefore
// part of the data, and a row left out would not stop the build but leave a null name at the end.
const std::array<CanonBook, BookCount> CanonTable = {{
    {"Genesis", 50},         {"Exodus", 40},          {"Leviticus", 27},       {"Numbers", 36},
    {"Deuteronomy", 34},     {"Joshua", 24},          {"Judges", 21},          {"Ruth", 4},
    {"Samuel I", 31},        {"Samuel II", 24},       {"Kings I", 22},         {"Kings II", 25},
    {"Chronicles I", 29},    {"Chronicles II", 36},   {"Ezra", 10},            {"Nehemiah", 13},
    {"Esther", 10},          {"Job", 42},             {"Psalms", 150},         {"Proverbs", 31},
    {"Ecclesiastes", 12},    {"Song of Solomon", 8},  {"Isaiah", 66},          {"Jeremiah", 52},
    {"Lamentations", 5},     {"Ezekiel", 48},         {"Daniel", 12},          {"Hosea", 14},
    {"Joel", 3},             {"Amos", 9},             {"Obadiah", 1},          {"Jonah", 4},
    {"Micah", 7},            {"Nahum", 3},            {"Habakkuk", 3},         {"Zephaniah", 3},
    {"Haggai", 2},           {"Zechariah", 14},       {"Malachi", 4},          {"Matthew", 28},
    {"Mark", 16},            {"Luke", 24},            {"John", 21},            {"Acts", 28},
    {"Romans", 16},          {"Corinthians I", 16},   {"Corinthians II", 13},  {"Galatians", 6},
    {"Ephesians", 6},        {"Philippians", 4},      {"Colossians", 4},       {"Thessalonians I", 5},
    {"Thessalonians II", 3}, {"Timothy I", 6},        {"Timothy II", 4},       {"Titus", 3},
    {"Philemon", 1},         {"Hebrews", 13},         {"James", 5},            {"Peter I", 5},
    {"Peter II", 3},         {"John I", 5},           {"John II", 1},          {"John III", 1},
    {"Jude", 1},             {"Revelation", 22},
}};

// The range is tested on the full long long, before the cast: book 0 would otherwise turn into a
// huge index.
const char* bookName(long long book) {
    if (book < 1 || book > BookCount) return nullptr;
    return CanonTable[static_cast<size_t>(book - 1)].BookName;
}

// The 0 for an unknown book lets a loop over chapters 1 to the count simply run no rounds.
int chapterCount(long long book) {
    if (book < 1 || book > BookCount) return 0;
    return CanonTable[static_cast<size_t>(book - 1)].ChapterCount;
}

// Gives a fresh table by value, so a caller can change its copy. A row's position is the entry
// number used elsewhere: rows 0 to 3 can be switched to, while row 4 lies past
// InstalledTranslations and gets the plug-in message from ChangeTranslation.
TranslationTableType initialTranslationTable() {
    return {{
        {"MODERN.MDB", "NIV"},
        {"KJV.MDB", "King James"},
        {"RSV.MDB", "RSV"},
        {"DARBY.MDB", "Darby"},
        {"NIV.MDB", "NIV"},
    }};
}

}  // namespace quillora
