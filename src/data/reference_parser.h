// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A verse reference as a reader types it: "John 3:16", "jn 3 16", "1 Cor 13", "I Samuel 3.4",
// "Ps 23". Book names and their common English abbreviations, letter case ignored; ":", "." or a
// blank between chapter and verse; a chapter alone means its first verse, a book alone its first
// chapter.
#include <optional>
#include <span>
#include <string_view>

#include "verse_place.h"

namespace quillora {

// The place the text names, or nothing when it names no book of the canon or is not a
// reference. The numbers are not checked against the canon or any file.
std::optional<VersePlace> parseReference(std::string_view text);

// The book of the canon (1 to 66) a name or abbreviation stands for: "1 Cor", "1cor", "I
// Corinthians", "Song of Songs"; nothing for a name of no book.
std::optional<int> bookOfName(std::string_view name);

// The abbreviations known for each book, row 0 for book 1, each besides the book's own name.
std::span<const std::span<const std::string_view>> bookAbbreviations();

}  // namespace quillora
