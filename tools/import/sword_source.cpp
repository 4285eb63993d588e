// SPDX-License-Identifier: GPL-2.0-or-later
#include "sword_source.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "canon.h"
#include "import_report.h"
#include "import_sources.h"
#include "installed_bibles.h"
#include "markup_text.h"
#include "osis_books.h"

namespace quillora {

namespace {

// Verses named in the report before the rest are only counted.
constexpr size_t NamedInReport = 10;

std::string reference(long long book, long long chapter, long long verse) {
    return std::string(bookName(book)) + " " + std::to_string(chapter) + ":" + std::to_string(verse);
}

// Changes ASCII letters only and does not depend on the locale; the bytes of UTF-8 letters outside
// ASCII pass through as they are.
std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Any other source type, the empty one included, counts as plain text: its entries only have their
// blanks normalised, and a "<" in them is not read as a tag.
bool hasMarkup(const std::string& sourceType) {
    const std::string type = lowered(sourceType);
    return type == "osis" || type == "thml" || type == "gbf" || type == "tei";
}

std::string counted(size_t number, const char* one, const char* many) {
    return withThousands(number) + " " + (number == 1 ? one : many);
}

// With 12 names and shown 10 this gives the first ten and then " and 2 more"; passing names.size()
// as shown lists them all.
std::string joined(const std::vector<std::string>& names, size_t shown) {
    std::string text;
    for (size_t i = 0; i < names.size() && i < shown; ++i) text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown) text += " and " + withThousands(names.size() - shown) + " more";
    return text;
}

std::string typeInWords(const std::string& type) {
    return type.empty() ? "a module of no stated type" : "a module of the type \"" + type + "\"";
}

}  // namespace

// Each entry takes one path: shared, outside the canon, introduction, past the canon's chapters,
// empty or kept. The order of the tests decides which list of the report a verse lands in, so
// moving one changes the counts. Empty verses are gathered first and sorted out after the loop,
// when it is known which books have text at all.
SwordBible collectSwordBible(const std::vector<SwordEntry>& entries, const std::string& sourceType) {
    const bool markup = hasMarkup(sourceType);
    SwordBible bible;
    std::set<std::string> outsideSeen;
    // A set, so that a chapter is named once however many of its verses are left out, and the
    // chapters come out in canon order.
    std::set<std::pair<long long, long long>> chaptersPast;
    std::array<bool, BookCount> bookHasText{};
    struct Empty {
        long long book, chapter, verse;
    };
    std::vector<Empty> empty;
    std::vector<std::tuple<long long, long long, long long>> shared;

    for (const auto& entry : entries) {
        const auto book = canonBookOfOsis(entry.osisBook);
        // Must come before the test for empty text: shared entries carry no markup and would
        // otherwise be reported as verses without text. Those outside the canon's books or
        // chapters are dropped without being counted.
        if (entry.sharedWithPrevious) {
            if (book && entry.chapter <= chapterCount(*book)) shared.emplace_back(*book, entry.chapter, entry.verse);
            continue;
        }
        std::string text = markup ? plainVerseText(entry.markup) : normalisedBlanks(entry.markup);
        if (!book) {
            // A book outside the canon is listed at its first verse with text, and only once; one
            // that is empty throughout is never mentioned.
            if (!text.empty() && outsideSeen.insert(entry.osisBook).second) {
                bible.booksOutsideCanon.push_back(entry.bookName + " (" + entry.osisBook + ")");
            }
            continue;
        }
        if (entry.chapter < 1 || entry.verse < 1) continue;
        // Three verses with text in Daniel 13 raise the count by three but add one chapter to the
        // set. Empty verses there are dropped silently, as nothing is lost with them.
        if (entry.chapter > chapterCount(*book)) {
            if (!text.empty()) {
                ++bible.versesPastChapters;
                chaptersPast.emplace(*book, entry.chapter);
            }
            continue;
        }
        if (text.empty()) {
            empty.push_back({*book, entry.chapter, entry.verse});
            continue;
        }
        // Whatever a module gives is held to the rules of any imported text.
        if (const auto problem = unfitCharacter(text, "the text")) {
            // One unfit character stops the whole import instead of dropping the verse. The
            // reference tells where it stands; importSword puts the module's name in front.
            throw ImportError(reference(*book, entry.chapter, entry.verse) + ": " + *problem);
        }
        bookHasText[static_cast<size_t>(*book - 1)] = true;
        // The text is moved out here, so any check that reads it has to stand above this line.
        bible.verses.push_back({*book, entry.chapter, entry.verse, std::move(text), std::nullopt});
    }
    if (bible.verses.empty()) throw ImportError("the module holds no verse of the 66 books of the canon");

    // Versifications order some books otherwise; the file keeps the canon's reading order.
    std::stable_sort(bible.verses.begin(), bible.verses.end(), [](const auto& a, const auto& b) {
        // Compares by book, then chapter, then verse. The sort is stable, so entries with the same
        // reference keep the module's order; they are not merged.
        return std::tie(a.book, a.chapter, a.verse) < std::tie(b.book, b.chapter, b.verse);
    });
    for (const auto& [book, chapter] : chaptersPast) {
        bible.chaptersPastCanon.push_back(std::string(bookName(book)) + " " + std::to_string(chapter));
    }
    // A book the module leaves out altogether is told by the books line, not verse by verse.
    for (const auto& e : empty) {
        // A module with only the New Testament thus does not list every verse of the Old as empty,
        // while a single empty verse in Matthew is named.
        if (bookHasText[static_cast<size_t>(e.book - 1)]) bible.emptyVerses.push_back(reference(e.book, e.chapter, e.verse));
    }
    for (const auto& [book, chapter, verse] : shared) bible.sharedVerses.push_back(reference(book, chapter, verse));
    return bible;
}

// Each kind of omission adds one line of its own, and the result is empty when nothing was left
// out. Books and chapters are named in full, as they are few; empty and shared verses can run to
// thousands and are cut at NamedInReport.
std::string swordReport(const SwordBible& bible) {
    std::string report;
    if (!bible.booksOutsideCanon.empty()) {
        report += "Left out " + counted(bible.booksOutsideCanon.size(), "book", "books") +
                  " outside the 66: " + joined(bible.booksOutsideCanon, bible.booksOutsideCanon.size()) + ".\n";
    }
    // Tests and counts the verses, but names the chapters: the two numbers differ as soon as a
    // chapter has more than one verse with text.
    if (bible.versesPastChapters > 0) {
        report += "Left out " + counted(bible.versesPastChapters, "verse", "verses") +
                  " in chapters past the canon's chapters of their books: " +
                  joined(bible.chaptersPastCanon, bible.chaptersPastCanon.size()) + ".\n";
    }
    if (!bible.emptyVerses.empty()) {
        report += "Left out " + counted(bible.emptyVerses.size(), "verse", "verses") +
                  " without text in the module: " + joined(bible.emptyVerses, NamedInReport) + ".\n";
    }
    if (!bible.sharedVerses.empty()) {
        report += "Left out " + counted(bible.sharedVerses.size(), "verse", "verses") +
                  " that the module gives one text with the verse before: " +
                  joined(bible.sharedVerses, NamedInReport) + "; that text stands at the first of them.\n";
    }
    return report;
}

// Never returns an empty list: having no modules at all and having modules but no Bible among them
// each throw with a message of their own. The Bibles keep the order of modules(), by name.
std::vector<SwordModuleInfo> installedSwordBibles(const SwordLibrary& library) {
    const auto modules = library.modules();
    if (modules.empty()) {
        throw ImportError(
            "no SWORD modules are installed; install one (for example: sudo apt-get install sword-text-web) or "
            "put one in ~/.sword");
    }
    std::vector<SwordModuleInfo> bibles;
    std::copy_if(modules.begin(), modules.end(), std::back_inserter(bibles),
                 [](const auto& m) { return m.type == SwordBibleType; });
    if (bibles.empty()) {
        // With one module installed the message names it, and with more it gives their number; the
        // ending below has to follow the same choice for the sentence to read right.
        const std::string which = modules.size() == 1 ? "the only installed SWORD module, " + modules[0].name + ","
                                                       : "none of the " + withThousands(modules.size()) +
                                                             " installed SWORD modules";
        throw ImportError(which + (modules.size() == 1 ? " is not a Bible" : " is a Bible") +
                          "; install one (for example: sudo apt-get install sword-text-web)");
    }
    return bibles;
}

std::string swordListing(const std::vector<SwordModuleInfo>& bibles) {
    size_t width = 0;
    // The longest name sets the column. With names of 3 and 8 bytes, the short one is followed by
    // 8 - 3 + 2 = 7 blanks and the long one by 2, so the descriptions line up.
    for (const auto& b : bibles) width = std::max(width, b.name.size());
    std::string listing;
    for (const auto& b : bibles) listing += b.name + std::string(width - b.name.size() + 2, ' ') + b.description + "\n";
    return listing;
}

// Searches all modules and not just the Bibles, so that the name of a commentary is answered with
// what it is instead of with "there is no SWORD module". Fetching the Bibles first also makes the
// call throw when there are none.
SwordModuleInfo findSwordBible(const SwordLibrary& library, const std::string& name) {
    const auto bibles = installedSwordBibles(library);
    const auto modules = library.modules();
    auto named = std::find_if(modules.begin(), modules.end(), [&](const auto& m) { return m.name == name; });
    if (named == modules.end()) {
        std::vector<const SwordModuleInfo*> alike;
        for (const auto& m : modules) {
            if (lowered(m.name) == lowered(name)) alike.push_back(&m);
        }
        // Only a single match without regard to case is taken; with two, such as "KJV" and "kjv"
        // for a typed "Kjv", the name counts as not found. The pointers lead into modules, which
        // does not change here, so the distance from its start is the index.
        if (alike.size() == 1) named = modules.begin() + (alike[0] - modules.data());
    }
    if (named == modules.end()) {
        std::vector<std::string> names;
        for (const auto& b : bibles) names.push_back(b.name);
        throw ImportError("there is no SWORD module named \"" + name + "\"; the installed Bibles are " +
                          joined(names, names.size()) + " (quillora-import sword --list names them)");
    }
    if (named->type != SwordBibleType) {
        throw ImportError(named->name + " is not a Bible but " + typeInWords(named->type) +
                          "; quillora-import sword --list names the Bibles");
    }
    return *named;
}

// Delegates to the constructor that takes folders, so the log level, the encoding filter and the
// options are set in the same way.
SwordLibrary::SwordLibrary() : SwordLibrary(swordLibraryFolders(SwordPlaces::fromEnvironment())) {}

// The name and the abbreviation are judged separately: an unfit description leaves the name unset
// but does not keep the abbreviation from being filled.
TranslationInfo swordTranslationInfo(const SwordModuleInfo& module) {
    TranslationInfo info;
    if (fitTranslationInfo(module.description)) info.name = module.description;
    if (fitTranslationInfo(module.abbreviation)) {
        info.abbreviation = module.abbreviation;
    } else if (fitTranslationInfo(module.name)) {
        info.abbreviation = module.name;
    }
    return info;
}

// The order keeps failures cheap: the output path is checked first, then the module is found, read
// and collected, and only after all that has succeeded is the writer called.
SwordBible importSword(const SwordLibrary& library, const std::string& module, const std::string& output,
                       ProgressReport* progress, int from) {
    if (auto existing = existingEntry(output)) throw ImportError(alreadyExistsMessage(*existing));
    if (progress) progress->reach(from);
    const SwordModuleInfo info = findSwordBible(library, module);
    // Reading gets seven tenths of what is left and writing the rest: from 0 the border is 70,
    // from 40 it is 40 + 60 * 7 / 10 = 82. Multiplying before dividing matters, since 7 / 10 alone
    // is 0 in whole numbers.
    const int read = from + (100 - from) * 7 / 10;
    SwordBible bible;
    try {
        // Uses info.name and not the name as typed, because bibleEntries() takes only the exact
        // name, while findSwordBible() also accepts other letter case.
        bible = collectSwordBible(library.bibleEntries(info.name, stageOf(progress, from, read)), info.sourceType);
    } catch (const ImportError& e) {
        // Messages from collectSwordBible speak of a verse or of "the module" without naming it,
        // so the name is added here.
        throw ImportError(info.name + ": " + e.what());
    }
    writeTranslationFile(output, bible.verses, swordTranslationInfo(info), stageOf(progress, read, 100));
    return bible;
}

}  // namespace quillora
