// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading the texts that quillora-import turns into translation files: a tab-separated file,
// or the King James text of the `bible` program (Debian's bible-kjv package).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import_progress.h"
#include "installed_bibles.h"
#include "translation_writer.h"

namespace quillora {

// Lines "book<TAB>chapter<TAB>verse<TAB>text" in UTF-8, ending in LF, CR LF or CR; blank lines at
// the end are accepted. Every line needs a book 1..66, a chapter of that book, a verse from 1 and
// a non-empty text without a tab or other control character, and no verse may be given twice.
// Errors name the line. The verses come back in reading order.
std::vector<TranslationVerse> parseTsv(std::string_view content);

// The first thing in text that no verse may hold, in words naming the text as subject ("the
// line") and the column, counted in characters from 1: a broken UTF-8 sequence or a control
// character (C0, DEL, C1); where fieldTabs, a tab passes, as it separates the fields of a line.
// Nothing when the text is fit.
std::optional<std::string> unfitCharacter(std::string_view text, const std::string& subject, bool fieldTabs = false);

// The range that asks the `bible` program for its whole text, one verse per line.
constexpr const char* BibleWholeText = "Gen1:1-Rev22:21";
constexpr size_t KjvVerseCount = 31102;

// One line of `bible -f -l0` output, "Ge1:1 In the beginning ...". Throws ImportError (line 0).
TranslationVerse parseBibleLine(std::string_view line);
// Every line of that output, in the order given; errors name the line. A control character or
// broken UTF-8 is refused as in a tab-separated file.
std::vector<TranslationVerse> parseBibleOutput(std::string_view output);

// Stops with ImportError unless verses are the whole King James text in reading order: 31,102
// verses, each book with the chapters of CanonTable, every chapter's verses numbered from 1
// without gaps, Psalms 119:176 present, no empty text.
void checkCompleteKjv(const std::vector<TranslationVerse>& verses);

// Runs program (the `bible` program) for the whole text and gives its output; with a dataFile
// (and the ".conc" beside it) the program reads that one instead of its own. Nothing the user typed reaches it as an
// option; no shell is involved. progress is told the share of the verses read.
std::string runBibleProgram(const std::string& program, const std::string& dataFile = "",
                            const StageProgress& progress = {});

// The two imports as the command line offers them; both refuse an existing output before doing
// any work and leave no file behind when they fail. Throw ImportError. Give the verses written.
// The King James file is named BibleKjvName; a tab-separated one carries info.
std::vector<TranslationVerse> importKjv(const std::string& output, const std::string& program = BibleKjvProgram,
                                        const std::string& dataFile = "", ProgressReport* progress = nullptr);
std::vector<TranslationVerse> importTsv(const std::string& input, const std::string& output,
                                        const TranslationInfo& info = {}, ProgressReport* progress = nullptr);

}  // namespace quillora
