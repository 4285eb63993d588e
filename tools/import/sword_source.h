// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turning a SWORD Bible module into the verses of a translation file.
#include <string>
#include <vector>

#include "import_progress.h"
#include "sword_library.h"
#include "translation_writer.h"

namespace quillora {

constexpr const char* SwordBibleType = "Biblical Texts";

// What was made of a module's entries, and what was left out and why.
struct SwordBible {
    std::vector<TranslationVerse> verses;  // in reading order, every text plain and non-empty
    std::vector<std::string> booksOutsideCanon;  // with text, as "Tobit (Tob)", in the module's order
    size_t versesPastChapters = 0;               // in a chapter past the canon's chapters of its book
    std::vector<std::string> chaptersPastCanon;  // those chapters: "Daniel 13"
    std::vector<std::string> emptyVerses;        // verses of the canon with no text once plain
    std::vector<std::string> sharedVerses;       // verses stored as one text with the verse before
};

// The verses of entries: OSIS book names mapped to the canon, markup made plain (sourceType as
// SwordModuleInfo gives it), chapters past the canon's counts left out, books without any text
// ignored. Throws ImportError when no verse of the 66 books has text.
SwordBible collectSwordBible(const std::vector<SwordEntry>& entries, const std::string& sourceType);

// The lines that follow importReport: what was left out, each with its count.
std::string swordReport(const SwordBible& bible);

// The installed Bible modules, by name. Throws ImportError when no module at all is installed.
std::vector<SwordModuleInfo> installedSwordBibles(const SwordLibrary& library);
// "engKJV2006eb  King James Version" lines for --list.
std::string swordListing(const std::vector<SwordModuleInfo>& bibles);

// The module to read for the name the user typed: the exact name, else the only one that
// differs in letter case. Throws ImportError when none is installed, none has the name or it is
// no Bible.
SwordModuleInfo findSwordBible(const SwordLibrary& library, const std::string& name);

// The name a file made from the module carries: its description, and its abbreviation or else
// its name; a value no file may carry is left out.
TranslationInfo swordTranslationInfo(const SwordModuleInfo& module);

// The whole import of a module of library (by findSwordBible): refuses an existing output
// before doing any work, leaves no file behind when it fails. progress, when given, runs from
// percent `from` to 100. Throws ImportError.
SwordBible importSword(const SwordLibrary& library, const std::string& module, const std::string& output,
                       ProgressReport* progress = nullptr, int from = 0);

}  // namespace quillora
