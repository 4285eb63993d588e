// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fixed knowledge of the Bible and of the translation files the program knows by name.
#include <array>
#include <string>

namespace quillora {

struct CanonBook {
    const char* BookName;
    int ChapterCount;
};

constexpr int BookCount = 66;
constexpr int FirstNewTestamentBook = 40;

// Row 0 is book 1.
extern const std::array<CanonBook, BookCount> CanonTable;

// BookName for a book number, or nullptr when the number is outside 1..66.
const char* bookName(long long book);
// ChapterCount for a book number, 0 when the number is outside 1..66.
int chapterCount(long long book);

struct TranslationEntry {
    std::string FileName;
    std::string DisplayName;
};

constexpr int TranslationEntries = 5;
using TranslationTableType = std::array<TranslationEntry, TranslationEntries>;

// The five entries with their start values (entry 4 is the second name of entry 0's file).
TranslationTableType initialTranslationTable();

}  // namespace quillora
