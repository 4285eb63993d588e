// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Making a new translation database file: tblMain with its six fields and VerseIndex.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import_error.h"
#include "translation_info.h"

namespace quillora {

struct TranslationVerse {
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;
    std::string body;
    std::optional<std::string> note;  // null unless given
};

// The program keeps record numbers in a signed 16-bit whole number.
constexpr size_t MaxTranslationVerses = 32767;

// The message given when path (or a name differing only in letter case) is already taken.
std::string alreadyExistsMessage(const std::string& existing);

// The existing entry that a new file at path would clash with, compared without regard to
// letter case, or nothing.
std::optional<std::string> existingEntry(const std::string& path);

// Writes verses to a new file at path, ID 1, 2, ... in the order given. The file is built under a
// temporary name in the same folder and put in place only once complete and checked, so a
// failure leaves nothing behind. An existing file is never replaced: it holds the user's notes.
// Two verses with the same book, chapter and verse are refused, as is more than
// MaxTranslationVerses. The file carries info as its own name (see translation_info.h); a value
// that no file may carry is refused. progress, when given, is told each hundredth of the verses
// written. Throws ImportError.
void writeTranslationFile(const std::string& path, const std::vector<TranslationVerse>& verses,
                          const TranslationInfo& info = {}, const std::function<void(double)>& progress = {});

}  // namespace quillora
