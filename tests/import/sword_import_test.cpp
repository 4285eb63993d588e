// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import sword on the modules of Debian's sword-text-kjv, sword-text-web and
// sword-text-sparv, and the program's answers when a module cannot be had.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "canon.h"
#include "fixture_translation.h"
#include "import_report.h"
#include "import_sources.h"
#include "sword_source.h"

namespace quillora {
namespace {

using test::queryFile;
using test::runProgram;
using test::TempFolder;
namespace fs = std::filesystem;

const std::string Importer = QUILLORA_IMPORT_TOOL;
const std::string KjvModule = "engKJV2006eb";
const std::string WebModule = "engWEB2015eb";
const std::string SpanishModule = "spaRV1909eb";
// Only SwordSetup reads this folder directly, to link a module's data and copy its .conf; the
// other tests reach the installed modules through SwordLibrary or the program.
const std::string SystemModules = "/usr/share/sword";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A module read once for all the tests of this process.
const SwordBible& moduleBible(const std::string& name) {
    // A std::map never moves its elements on insert, so a reference handed out for one module
    // stays valid while others are read. If the lookup or the collecting throws, nothing is stored
    // and the next call tries again. The key is the name as the caller spells it, so two spellings
    // of one module would be read and kept twice.
    static std::map<std::string, SwordBible> read;
    auto found = read.find(name);
    if (found == read.end()) {
        const SwordLibrary library;
        // The entries are then asked for by info.name, the name the lookup gives back, and
        // info.sourceType decides whether the text is stripped of markup or only of extra blanks.
        const SwordModuleInfo info = findSwordBible(library, name);
        found = read.emplace(name, collectSwordBible(library.bibleEntries(info.name), info.sourceType)).first;
    }
    return found->second;
}

// The words of a verse as they are compared: letters and digits in lower case, with the
// apostrophes inside them; punctuation, hyphens ("Beth-el", "Bethel"), the paragraph sign and
// letter case do not count.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // Closes the word collected so far. Apostrophes at its end are dropped, so "sons'" compares
    // equal to "sons", and a word that is empty by then is not stored; calling it several times in
    // a row, as for a comma and a blank, therefore adds nothing.
    auto finish = [&] {
        while (!word.empty() && word.back() == '\'') word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // std::isalnum and std::tolower are undefined for negative values, which a plain char can
        // have for bytes above 127. In the C locale those bytes are no letters, so a letter
        // outside ASCII ends the word here.
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            word += static_cast<char>(std::tolower(c));
        } else if ((c == '\'' || text.compare(i, 3, "\xE2\x80\x99") == 0) && !word.empty()) {
            word += '\'';
            if (c != '\'') i += 2;
        } else if (c == '-' && !word.empty()) {
            // "Beth-el" is compared as "Bethel"
        } else {
            finish();
        }
    }
    // The text may end inside a word; without this last call "the earth" would lose "earth".
    finish();
    return words;
}

using Reference = std::tuple<long long, long long, long long>;

std::map<Reference, std::string> byReference(const std::vector<TranslationVerse>& verses) {
    std::map<Reference, std::string> texts;
    // emplace keeps the first text of a repeated reference and drops the later ones. A duplicate
    // thus makes the map smaller than the list, which the size checks of the KJV test would show.
    for (const auto& v : verses) texts.emplace(Reference{v.book, v.chapter, v.verse}, v.body);
    return texts;
}

// Gives the form in which failures name a verse: {45, 1, 2} becomes "Romans 1:2".
std::string referenceText(const Reference& r) {
    return std::string(bookName(std::get<0>(r))) + " " + std::to_string(std::get<1>(r)) + ":" +
           std::to_string(std::get<2>(r));
}

// --- The installed modules --------------------------------------------------------------------

TEST(SwordKjv, HasTheReferencesAndTheWordsOfTheBibleKjvText) {
    // One side comes from running the bible-kjv program and parsing its output, the other from the
    // SWORD module, so the two texts reach the comparison by separate paths.
    const auto debian = byReference(parseBibleOutput(runBibleProgram(BibleKjvProgram)));
    const auto sword = byReference(moduleBible(KjvModule).verses);
    // The sizes are asserted first, since a comparison of verses says little when one side is cut
    // short. Equal sizes do not yet prove equal references: one verse missing and one too many
    // would balance, hence the two lists below.
    ASSERT_EQ(debian.size(), KjvVerseCount);
    ASSERT_EQ(sword.size(), KjvVerseCount);
    std::vector<Reference> onlyDebian, onlySword;
    for (const auto& [ref, text] : debian) {
        if (!sword.count(ref)) onlyDebian.push_back(ref);
    }
    for (const auto& [ref, text] : sword) {
        if (!debian.count(ref)) onlySword.push_back(ref);
    }
    EXPECT_TRUE(onlyDebian.empty() && onlySword.empty())
        << onlyDebian.size() << " references only in bible-kjv, " << onlySword.size() << " only in the module";

    size_t differing = 0;
    for (const auto& [ref, text] : debian) {
        const auto other = sword.find(ref);
        // A reference that the module lacks was reported above and is not counted again as a
        // difference in words.
        if (other == sword.end() || wordsOf(text) == wordsOf(other->second)) continue;
        ++differing;
        // Differences are printed, not failed one by one, because the editions do differ; only
        // their number is judged at the end.
        std::cout << "  " << referenceText(ref) << "\n    bible-kjv: " << text << "\n    SWORD:     " << other->second
                  << "\n";
    }
    std::cout << differing << " of " << debian.size() << " verses differ in their words\n";
    RecordProperty("differing_verses", static_cast<int>(differing));
    // The two editions differ in 224 verses: spellings ("Nicolaitanes", "Nicolaitans"), words
    // written apart ("there by", "thereby"), a few words more or less ("[but]"). A word glued to
    // its neighbour or a note's text let in would add to them.
    EXPECT_LE(differing, 230u);
}

TEST(SwordTranslations, HoldEveryBookOfTheCanon) {
    // fewestVerses is a lower bound and not the exact count, since the translations number their
    // verses differently. The names in outside are OSIS names in the order in which the module's
    // books are reported.
    struct Case {
        std::string module;
        size_t fewestVerses;
        std::vector<std::string> outside;  // books outside the 66 that the module has
    };
    const Case cases[] = {
        {KjvModule, KjvVerseCount, {}},
        {WebModule, 31000,
         {"Tob", "Jdt", "EsthGr", "Wis", "Sir", "Bar", "1Macc", "2Macc", "1Esd", "PrMan", "AddPs", "3Macc", "2Esd",
          "4Macc"}},
        {SpanishModule, 31000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        const SwordBible& bible = moduleBible(c.module);
        // Sets count each chapter once, however many verses it has.
        std::map<long long, std::set<long long>> chapters;
        for (const auto& v : bible.verses) chapters[v.book].insert(v.chapter);
        for (long long book = 1; book <= BookCount; ++book) {
            // operator[] makes an empty set for a book that has no verse, so a missing book fails
            // with 0 chapters under its name and the loop goes on to the others.
            EXPECT_EQ(chapters[book].size(), static_cast<size_t>(chapterCount(book))) << bookName(book);
        }
        EXPECT_GE(bible.verses.size(), c.fewestVerses);
        // The comparison is a strict less-than, so two equal neighbours would still pass: this
        // checks the reading order, not that each reference occurs once.
        EXPECT_TRUE(std::is_sorted(bible.verses.begin(), bible.verses.end(), [](const auto& a, const auto& b) {
            return std::tie(a.book, a.chapter, a.verse) < std::tie(b.book, b.chapter, b.verse);
        }));
        size_t marked = 0;
        for (const auto& v : bible.verses) {
            // "savlm" is the attribute to which SWORD moves the lemmas, so finding it means that
            // the inside of a tag came through as text. front() and back() need a text that is not
            // empty; the collecting lists verses without text in emptyVerses and gives them no
            // place in verses.
            const bool clean = v.body.find_first_of("<>\\\t\n") == std::string::npos && !contains(v.body, "  ") &&
                               !contains(v.body, "&amp;") && !contains(v.body, "savlm") && v.body.front() != ' ' &&
                               v.body.back() != ' ';
            // ++marked runs only for a verse that is not clean. The first five are shown with
            // their text and the rest only counted, so that one broken rule does not print
            // thousands of verses.
            if (!clean && ++marked <= 5) {
                ADD_FAILURE() << "markup left in " << referenceText({v.book, v.chapter, v.verse}) << ": " << v.body;
            }
        }
        EXPECT_EQ(marked, 0u);
        std::vector<std::string> outside;
        for (const auto& name : bible.booksOutsideCanon) {
            // An entry looks like "Book Tob (Tob)": the last "(" is at 9 and the size is 14, so
            // substr(10, 3) gives "Tob". The search runs from the end because the readable name
            // may hold parentheses of its own. Only the OSIS name is compared, as the readable one
            // follows the user's language.
            const size_t open = name.rfind('(');
            outside.push_back(name.substr(open + 1, name.size() - open - 2));
        }
        EXPECT_EQ(outside, c.outside);
        std::cout << c.module << ": " << bible.verses.size() << " verses in 66 books; left out "
                  << bible.booksOutsideCanon.size() << " books, " << bible.versesPastChapters
                  << " verses past the chapters, " << bible.emptyVerses.size() << " empty verses, "
                  << bible.sharedVerses.size() << " verses sharing a text\n"
                  << swordReport(bible);
    }
}

TEST(SwordTranslations, WordsJoinedByMarkupComeOutApart) {
    const auto web = byReference(moduleBible(WebModule).verses);
    const std::pair<Reference, std::string> cases[] = {
        {{1, 1, 1}, "In the beginning, God created the heavens and the earth."},
        {{40, 1, 1}, "The book of the genealogy of Jesus Christ, the son of David, the son of Abraham."},
        {{43, 3, 16}, "For God so loved the world, that he gave his only born Son, that whoever believes in him "
                      "should not perish, but have eternal life."},
        // The canonical title is a heading; the lines of the poem part the words.
        {{19, 3, 1}, "Yahweh, how my adversaries have increased! Many are those who rise up against me."},
    };
    for (const auto& [ref, text] : cases) {
        SCOPED_TRACE(referenceText(ref));
        // at() throws when the verse is missing, which fails the test; it cannot slip in an empty
        // text as operator[] would.
        EXPECT_EQ(web.at(ref), text);
    }
    const auto spanish = byReference(moduleBible(SpanishModule).verses);
    EXPECT_EQ(spanish.at({43, 3, 16}),
              "Porque de tal manera amó Dios al mundo, que ha dado á su Hijo unigénito, para que todo aquel que en "
              "él cree, no se pierda, mas tenga vida eterna.");
}

// SWORD's own filters take the notes, headings and Strong's numbers out before the text is made
// plain, so that none of their text can leak into a verse.
TEST(SwordLibrary, ReadsEntriesWithTheMarkupOptionsOff) {
    // The library is a temporary that is gone after this statement, so the entries are taken by
    // value.
    const auto entries = SwordLibrary().bibleEntries(KjvModule);
    ASSERT_EQ(entries.size(), KjvVerseCount);
    // These count entries that hold the markup, not how often it occurs in them. An entry with a
    // chapter or verse below 1 is an introduction to a book or chapter and not a verse.
    size_t notes = 0, headings = 0, lemmas = 0, intros = 0;
    for (const auto& e : entries) {
        notes += contains(e.markup, "<note") ? 1u : 0u;
        headings += contains(e.markup, "<title") ? 1u : 0u;
        lemmas += contains(e.markup, "lemma=") ? 1u : 0u;
        intros += e.chapter < 1 || e.verse < 1 ? 1 : 0;
    }
    // Comparing the four as one tuple shows all the counts together when one of them is not zero.
    EXPECT_EQ(std::tie(notes, headings, lemmas, intros), std::make_tuple(0u, 0u, 0u, 0u));
    // A count of "<note" cannot see a note whose tags are gone but whose words stayed. The words
    // of the note at Psalm 119:1 are therefore looked for themselves, and "Blessed" shows that the
    // verse's own text is still there.
    const auto psalm = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.osisBook == "Ps" && e.chapter == 119 && e.verse == 1; });
    ASSERT_NE(psalm, entries.end());
    EXPECT_EQ(psalm->bookName.empty(), false);
    EXPECT_FALSE(contains(psalm->markup, "undefiled: or, perfect")) << psalm->markup;
    EXPECT_TRUE(contains(psalm->markup, "Blessed")) << psalm->markup;
}

// --- The program ------------------------------------------------------------------------------

TEST(SwordProgram, ListsTheInstalledBibles) {
    const auto run = runProgram({Importer, "sword", "--list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each line is looked for inside the output, so other installed modules do no harm. The names
    // are padded to one width: two blanks follow the twelve characters of engKJV2006eb, three the
    // eleven of spaRV1909eb.
    for (const auto& line : {"engKJV2006eb  King James Version", "engWEB2015eb  World English Bible with Deuterocanon",
                             "spaRV1909eb   Reina Valera 1909"}) {
        EXPECT_TRUE(contains(run.out, line)) << run.out;
    }
}

TEST(SwordProgram, WritesATranslationFileAndReportsWhatItLeftOut) {
    TempFolder folder;
    const std::string output = folder.file("WEB.MDB");
    // The name is given in lower case on purpose; the module is engWEB2015eb, so the lookup must
    // not depend on letter case.
    const auto run = runProgram({Importer, "sword", "engweb2015eb", output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto& bible = moduleBible(WebModule);
    EXPECT_TRUE(contains(run.out, "Wrote 31,095 verses in 66 books to " + output + ".\n")) << run.out;
    // The books' names follow the user's language; their OSIS names do not.
    EXPECT_TRUE(contains(run.out, "Left out 14 books outside the 66: ")) << run.out;
    EXPECT_TRUE(contains(run.out, " (Tob), ") && contains(run.out, " (4Macc).\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Left out 9 verses without text in the module: Luke 17:36, Acts 8:37,")) << run.out;
    // The number printed by the program must also be the one that collecting in this process
    // gives, so the file and the other tests speak of the same verses.
    EXPECT_EQ(bible.verses.size(), 31095u);

    // The schema of the kjv source: the six fields, IDs in reading order, no notes.
    const auto rows = queryFile(output, "SELECT ID, book, chapter, verse, body, note FROM tblMain WHERE ID IN (1, 31095)");
    ASSERT_EQ(rows.size(), 2u);
    // The note must be SQL NULL, which SqlRow holds as nullopt, and not an empty text.
    EXPECT_EQ(rows[0], (test::SqlRow{"1", "1", "1", "1", "In the beginning, God created the heavens and the earth.",
                                     std::nullopt}));
    EXPECT_EQ(rows[1][1], "66");
    EXPECT_EQ(rows[1][2], "22");
    EXPECT_EQ(rows[1][3], "21");
    const auto index = queryFile(output, "SELECT sql FROM sqlite_master WHERE name = 'VerseIndex'");
    ASSERT_EQ(index.size(), 1u);
    EXPECT_TRUE(contains(index[0][0].value_or(""), "UNIQUE INDEX VerseIndex ON tblMain (book, chapter, verse)"));
}

// A SWORD setup of its own: a system folder named by $SWORD_PATH and a home with ~/.sword.
class SwordSetup {
public:
    // mods.d is made even if no module is added. It stays empty in that case, which is the setup
    // for "no SWORD modules are installed", and addSystemCommentary writes its .conf into it.
    SwordSetup() : system_(root_.folder("system")), home_(root_.folder("home")) { root_.folder("system/mods.d"); }

    // A module in ~/.sword that reads the files of an installed one under another name.
    void addUserModule(const std::string& name, const std::string& installed) {
        const std::string data = root_.folder("home/.sword/modules/texts/ztext");
        // The data are only linked, so no module has to be copied, and the link bears the new name
        // because DataPath below leads to it. The module must be one whose files lie under ztext.
        fs::create_directory_symlink(SystemModules + "/modules/texts/ztext/" + installed, data + "/" + name);
        root_.folder("home/.sword/mods.d");
        std::ifstream in(SystemModules + "/mods.d/" + installed + ".conf");
        std::ofstream out(home_ + "/.sword/mods.d/" + name + ".conf");
        for (std::string line; std::getline(in, line);) {
            // The section name is the module's name to SWORD, and DataPath must lead to the link,
            // which is relative to ~/.sword. The remaining lines are copied as they are, so the
            // description stays that of the installed module: "MySpanish" is still listed as
            // "Reina Valera 1909".
            if (line.starts_with("[")) line = "[" + name + "]";
            if (line.starts_with("DataPath=")) line = "DataPath=./modules/texts/ztext/" + name + "/";
            out << line << "\n";
        }
    }
    void addSystemCommentary(const std::string& name) {
        // Only the .conf is written and no data, which is enough for the tests that ask what type
        // the module has. The stream is a temporary, so the file is flushed and closed at the end
        // of the statement, before a program reads it.
        std::ofstream(system_ + "/mods.d/" + name + ".conf")
            << "[" << name << "]\nDataPath=./modules/comments/rawcom/" << name << "/\nModDrv=RawCom\n"
            << "Description=Notes for tests\n";
    }
    std::vector<std::string> command(const std::vector<std::string>& args) const {
        // env sets the two variables for the child alone. The test process keeps its own, so
        // moduleBible still reads the installed modules while the program sees this setup.
        std::vector<std::string> argv = {"/usr/bin/env", "HOME=" + home_, "SWORD_PATH=" + system_, Importer};
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }

private:
    // Must stay before system_ and home_: members are constructed in the order of declaration, and
    // both are initialised by calls on root_.
    TempFolder root_;
    std::string system_, home_;
};

TEST(SwordProgram, FindsTheUsersOwnModules) {
    SwordSetup setup;
    setup.addUserModule("MySpanish", SpanishModule);
    const auto list = runProgram(setup.command({"sword", "--list"}));
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // The whole output is compared, so this also shows that the modules in the system's usual
    // folder are not listed once SWORD_PATH names another one.
    EXPECT_EQ(list.out, "MySpanish  Reina Valera 1909\n");

    TempFolder folder;
    const auto run = runProgram(setup.command({"sword", "MySpanish", folder.file("RV.MDB")}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The expected number comes from the installed module, as the user's module reads the same
    // files through the link.
    EXPECT_TRUE(contains(run.out, "Wrote " + withThousands(moduleBible(SpanishModule).verses.size()) +
                                      " verses in 66 books")) << run.out;
}

TEST(SwordProgram, ExplainsWhyNoFileWasMade) {
    // Three setups lead to three answers: nothing installed, something installed that is no Bible,
    // and a Bible beside a commentary, where the message can name what there is to choose from.
    SwordSetup none, commentaryOnly, withCommentary;
    commentaryOnly.addSystemCommentary("TestNotes");
    withCommentary.addSystemCommentary("TestNotes");
    withCommentary.addUserModule("MyKJV", KjvModule);
    TempFolder folder;
    const std::string output = folder.file("NEW.MDB");
    const std::string existing = folder.file("KJV.MDB");
    // The content is no translation at all, so any writing to the file would show in the check
    // after each case.
    std::ofstream(existing) << "notes";
    const std::string readOnly = folder.folder("locked");
    ::chmod(readOnly.c_str(), 0555);
    const bool asRoot = ::geteuid() == 0;  // root writes into any folder

    // The exit code is 1 when a well-formed request cannot be met and 2 when the arguments
    // themselves are wrong. The message is the text right after "quillora-import: " and may be
    // only its beginning.
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no module installed, listing", none.command({"sword", "--list"}), 1, "no SWORD modules are installed"},
        {"no module installed, importing", none.command({"sword", "MyKJV", output}), 1,
         "no SWORD modules are installed; install one (for example: sudo apt-get install sword-text-web)"},
        {"no Bible installed", commentaryOnly.command({"sword", "--list"}), 1,
         "the only installed SWORD module, TestNotes, is not a Bible"},
        {"an unknown module", withCommentary.command({"sword", "NoSuchBible", output}), 1,
         "there is no SWORD module named \"NoSuchBible\"; the installed Bibles are MyKJV"},
        {"not a Bible", withCommentary.command({"sword", "testnotes", output}), 1,
         "TestNotes is not a Bible but a module of the type \"Commentaries\""},
        {"an existing output", {Importer, "sword", KjvModule, existing}, 1, existing + " already exists"},
        {"an output in a missing folder", {Importer, "sword", KjvModule, folder.file("none/NEW.MDB")}, 1,
         "cannot create a file in the folder of " + folder.file("none/NEW.MDB")},
        {"no output", {Importer, "sword", KjvModule}, 2, "sword takes the MODULE and OUTPUT file, or --list"},
        {"no module", {Importer, "sword"}, 2, "sword takes the MODULE and OUTPUT file, or --list"},
        {"a list with more", {Importer, "sword", "--list", output}, 2, "sword takes the MODULE and OUTPUT file"},
    };
    std::vector<Case> all = cases;
    // The case is added only for an ordinary user, as root would be able to write the file and the
    // expected error would not come.
    if (!asRoot) {
        all.push_back({"an unwritable folder", {Importer, "sword", KjvModule, readOnly + "/NEW.MDB"}, 1,
                       "cannot create a file in the folder of " + readOnly + "/NEW.MDB: Permission denied"});
    }
    for (const auto& c : all) {
        SCOPED_TRACE(c.what);
        const auto run = runProgram(c.argv);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(contains(run.err, "quillora-import: " + c.message)) << run.err;
        // Errors go to the error stream only; a script reading the output must not take a message
        // for a result.
        EXPECT_EQ(run.out, "");
        // After every case the folder must hold just what the test put there, so a refusal leaves
        // neither an output nor a temporary file behind. The iterator gives names in no fixed
        // order, hence the sort.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder.path())) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"KJV.MDB", "locked"}));
        EXPECT_EQ(test::readWholeFile(existing).value_or(""), "notes");
        EXPECT_TRUE(fs::is_empty(readOnly));
    }
    ::chmod(readOnly.c_str(), 0755);
}

}  // namespace
}  // namespace quillora
