// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import: its readers of TSV files and of the bible program, its checks, and the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "canon.h"
#include "fixture_translation.h"
#include "import_sources.h"

namespace quillora {
namespace {

using test::queryFile;
using test::runProgram;
using test::SqlRow;
using test::TempFolder;
namespace fs = std::filesystem;
using namespace std::string_literals;

// The path comes from a macro that the build must define as a string; the tests of the program
// start it as a process of its own.
const std::string Importer = QUILLORA_IMPORT_TOOL;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names directly in a folder, sorted because the order of a directory iterator is unspecified.
// Capitals sort before small letters, so KJV.MDB stands before in.tsv in the expected lists. A
// leftover temporary or log file would show up here too.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps CR, LF and NUL bytes as given. The stream is a temporary, so the file is
// flushed and closed when the statement ends and another process can read it at once.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Stands in for the bible program. The script exits with the status of its last command unless the
// body calls exit, and a second call with the same folder replaces the first script.
std::string makeScript(const TempFolder& folder, const std::string& body) {
    const std::string path = folder.file("bible");
    writeText(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// --- TSV -------------------------------------------------------------------------------------

TEST(TsvParser, ReadsVersesIntoReadingOrder) {
    // The lines are out of order and mix CR LF with LF, one number has spaces around it, and blank
    // lines end the input. All of that is accepted; only a blank line with more text after it is
    // an error.
    const std::string input =
        "\xEF\xBB\xBF"  // a byte order mark, as some editors write
        "2\t1\t1\tNow these are the names\r\n"
        "1\t1\t2\tAnd the earth was without form\r\n"
        "1\t1\t1\t\xE1\xBC\x98\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 \xF0\x9F\x93\x96\r\n"
        " 1 \t10\t1\tNow these are the generations\n"
        "\r\n"
        "\n";
    const auto verses = parseTsv(input);
    ASSERT_EQ(verses.size(), 4u);
    std::vector<std::tuple<long long, long long, long long, std::string>> got;
    for (const auto& v : verses) {
        // Collected as tuples so that one comparison covers order, numbers and bytes together. The
        // note is checked apart: a TSV line has no field for it, so it must stay unset and not
        // become an empty text.
        got.emplace_back(v.book, v.chapter, v.verse, v.body);
        EXPECT_FALSE(v.note.has_value());
    }
    EXPECT_EQ(got, (std::vector<std::tuple<long long, long long, long long, std::string>>{
                       {1, 1, 1, "\xE1\xBC\x98\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 \xF0\x9F\x93\x96"},
                       {1, 1, 2, "And the earth was without form"},
                       {1, 10, 1, "Now these are the generations"},
                       {2, 1, 1, "Now these are the names"}}));
}

// Files from other systems end their lines in CR LF or CR alone; a character that cannot be
// part of a verse (a tab past the fourth field, a NUL, another control character, a broken
// UTF-8 sequence) is refused at its line, never stored.
TEST(TsvParser, ReadsEveryLineEndAndRefusesWhatNoVerseHolds) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> bodies;  // of Genesis 1:1, 1:2, ... when accepted
        // Zero doubles as the sign that the input must be accepted, so the accepted cases leave
        // out both this and the message.
        int line = 0;                     // when refused
        std::string message = {};
    };
    // Columns count characters from 1, not bytes: three one-digit numbers and their tabs take
    // columns 1 to 6, so the text starts at 7. In the case with a two-byte letter, that letter is
    // column 7 and the control character after it column 8, though it is the ninth byte. The s
    // suffix on inputs with a NUL is needed, since a plain literal would end at that byte when
    // turned into a string.
    const Case cases[] = {
        {"LF", "1\t1\t1\tIn\n1\t1\t2\tAnd\n", {"In", "And"}},
        {"CR LF", "1\t1\t1\tIn\r\n1\t1\t2\tAnd\r\n", {"In", "And"}},
        {"CR only", "1\t1\t1\tIn\r1\t1\t2\tAnd\r", {"In", "And"}},
        {"CR only, no end on the last line", "1\t1\t1\tIn\r1\t1\t2\tAnd", {"In", "And"}},
        {"mixed", "1\t1\t1\tIn\r1\t1\t2\tAnd\r\n1\t1\t3\tGod\n\r\r\n", {"In", "And", "God"}},
        {"CR only, a blank line inside", "1\t1\t1\tIn\r\r1\t1\t2\tAnd\r", {}, 2, "the line is empty"},
        {"a stray tab", "1\t1\t1\tIn\n1\t1\t2\tAnd the\tearth\n", {}, 2,
         "the line has 5 fields, not 4"},
        {"a tab at the end", "1\t1\t1\tIn\t\n", {}, 1, "the line has 5 fields, not 4"},
        {"a NUL byte", "1\t1\t1\tIn\r1\t1\t2\tAnd\0the earth\r"s, {}, 2, "a NUL byte at column 10"},
        {"a NUL in a number", "1\t1\0\t1\tIn\n"s, {}, 1, "a NUL byte at column 4"},
        {"a bell", "1\t1\t1\tIn the \abeginning\n", {}, 1, "the control character U+0007 at column 14"},
        {"a form feed", "1\t1\t1\tIn\f\n", {}, 1, "the control character U+000C at column 9"},
        {"a delete", "1\t1\t1\tIn\x7f\n", {}, 1, "the control character U+007F at column 9"},
        {"a control character after letters of two bytes", "1\t1\t1\t\xC3\xA9\xC2\x85\n", {}, 1,
         "the control character U+0085 at column 8"},
        {"invalid UTF-8 after CR-only lines", "1\t1\t1\tIn\r1\t1\t2\tAnd\r1\t1\t3\tGod \xC3\x28\r", {}, 3,
         "not valid UTF-8 at column 11"},
        {"invalid UTF-8 in a number", "1\t\xFF\t1\tIn\n", {}, 1, "not valid UTF-8 at column 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const auto verses = parseTsv(c.input);
            // Reached only when nothing was thrown, so a case that expects a line number fails
            // here.
            EXPECT_EQ(c.line, 0) << "accepted";
            std::vector<std::string> bodies;
            for (const auto& v : verses) {
                // The expected verse number is one more than the bodies gathered so far, so this
                // comparison has to come before the push_back.
                EXPECT_EQ(std::tie(v.book, v.chapter, v.verse),
                          std::make_tuple(1LL, 1LL, static_cast<long long>(bodies.size() + 1)));
                bodies.push_back(v.body);
            }
            EXPECT_EQ(bodies, c.bodies);
        } catch (const ImportError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_TRUE(contains(e.what(), c.message)) << e.what();
        }
    }
}

TEST(TsvParser, NamesTheLineAndTheFault) {
    // A correct first line put before a fault shows that the reported number is that of the faulty
    // line and not just 1.
    const std::string good = "1\t1\t1\tIn the beginning\n";
    struct Case {
        std::string input;
        int line;
        std::string message;
    };
    // A number too large to be a chapter, 9999999999, gets the general message, while 51 is a
    // proper number and is refused by the canon's count for Genesis. The UTF-8 cases cover a wrong
    // second byte, an overlong form, an encoded surrogate and a sequence cut off by the end of the
    // input. A repeated verse is reported at its second place and names the first, even with
    // another verse between them. An input of blank lines only has no line to blame, hence 0.
    const Case cases[] = {
        {good + "1\t1\t2\n", 2, "expected book, chapter, verse and text separated by tabs"},
        {good + "1 1 2 text\n", 2, "separated by tabs"},
        {good + good.substr(0, 2) + "\n", 2, "separated by tabs"},
        {"0\t1\t1\ttext\n", 1, "the book must be a number from 1 to 66, not \"0\""},
        {good + "67\t1\t1\ttext\n", 2, "the book must be a number from 1 to 66, not \"67\""},
        {"Gen\t1\t1\ttext\n", 1, "the book must be a number from 1 to 66"},
        {"-1\t1\t1\ttext\n", 1, "the book must be a number from 1 to 66"},
        {"1\t0\t1\ttext\n", 1, "the chapter must be a whole number from 1, not \"0\""},
        {"1\t1.5\t1\ttext\n", 1, "the chapter must be a whole number from 1"},
        {"1\t9999999999\t1\ttext\n", 1, "the chapter must be a whole number from 1"},
        {"1\t51\t1\ttext\n", 1, "Genesis has 50 chapters, not 51"},
        {"1\t1\t0\ttext\n", 1, "the verse must be a whole number from 1, not \"0\""},
        {"1\t1\t\ttext\n", 1, "the verse must be a whole number from 1"},
        {good + "1\t1\t2\t\n", 2, "the text of Genesis 1:2 is empty"},
        {good + "1\t1\t2\t  \r\n", 2, "the text of Genesis 1:2 is empty"},
        {good + "1\t1\t2\tbad \xC3\x28 byte\n", 2, "the line is not valid UTF-8 at column 11"},
        {good + "1\t1\t2\t\xC0\xAF overlong\n", 2, "not valid UTF-8"},
        {good + "1\t1\t2\t\xED\xA0\x80 surrogate\n", 2, "not valid UTF-8"},
        {good + "1\t1\t2\tcut \xE2\x82", 2, "not valid UTF-8"},
        {good + "\n" + "1\t1\t2\ttext\n", 2, "the line is empty"},
        {good + "1\t1\t2\ttwo\n" + "1\t1\t1\tagain\n", 3, "Genesis 1:1 is given twice (first on line 1)"},
        {"\n\r\n", 0, "the file holds no verses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        try {
            parseTsv(c.input);
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_TRUE(contains(e.what(), c.message)) << e.what();
            if (c.line > 0) {
                EXPECT_TRUE(contains(e.what(), "line " + std::to_string(c.line) + ": ")) << e.what();
            }
        }
    }
}

// --- the bible program's text --------------------------------------------------------------------

TEST(BibleOutput, ParsesReferencesWithEveryKindOfBookName) {
    struct Case {
        const char* line;
        long long book, chapter, verse;
        const char* body;
    };
    // A book's short name may itself begin with a digit, so in 1Sm10:2 the chapter is the number
    // after the letters, 10. Spaces at the end of the text are dropped, but the double space
    // inside the last verse of Revelation stays.
    const Case cases[] = {
        {"Ge1:1 In the beginning God created the heaven and the earth.", 1, 1, 1,
         "In the beginning God created the heaven and the earth."},
        {"1Sm10:2 When thou art departed", 9, 10, 2, "When thou art departed"},
        {"SSol8:14 Make haste, my beloved", 22, 8, 14, "Make haste, my beloved"},
        {"Psa119:176 I have gone astray", 19, 119, 176, "I have gone astray"},
        {"3Jn1:14 But I trust ", 64, 1, 14, "But I trust"},
        {"Rev22:21 The grace of our Lord Jesus Christ be with you all.  Amen.", 66, 22, 21,
         "The grace of our Lord Jesus Christ be with you all.  Amen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto v = parseBibleLine(c.line);
        EXPECT_EQ(std::tie(v.book, v.chapter, v.verse), std::tie(c.book, c.chapter, c.verse));
        EXPECT_EQ(v.body, c.body);
    }
    // Refused are an unknown book, a missing or zero part of the reference, a text that is absent
    // or only spaces, and a full book name with a space before the chapter.
    for (const char* bad : {"Xyz1:1 text", "Ge1 text", "Ge1:1", "Ge1:1   ", "Ge0:1 text", "Ge:1 text", "Ge1:x text",
                            "", "Genesis 1:1 text"}) {
        EXPECT_THROW(parseBibleLine(bad), ImportError) << bad;
    }
}

TEST(BibleOutput, NamesTheLineThatIsWrong) {
    const std::string start = "Ge1:1 In the beginning\nGe1:2 And the earth\n";
    struct Case {
        std::string output;
        std::string message;
    };
    // Columns count from the start of the line, reference included: "Ge1:3 And God" fills 13, so
    // the next character is column 14. A tab is refused here as a control character, since this
    // format does not use it to separate fields.
    const Case cases[] = {
        {start + "Bad Book: 'xyz'\n", "line 3: expected a reference like Ge1:1"},
        {start + "Ge1:3 And God\tsaid\n", "line 3: the control character U+0009 at column 14"},
        {start + "Ge1:3 And God\0said\n"s, "line 3: a NUL byte at column 14"},
    };
    for (const auto& c : cases) {
        try {
            parseBibleOutput(c.output);
            ADD_FAILURE() << "accepted " << c.output;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.line(), 3);
            EXPECT_TRUE(contains(e.what(), c.message)) << e.what();
        }
    }
}

// A text shaped like the King James one: every chapter of the canon, 31,102 verses, Psalm 119
// with 176 of them.
std::vector<TranslationVerse> completeText(long long psalm119 = 176, long long genesis1 = 64) {
    std::vector<TranslationVerse> verses;
    for (long long book = 1; book <= BookCount; ++book) {
        for (long long chapter = 1; chapter <= chapterCount(book); ++chapter) {
            // The counts are made up so that the sum comes out right: 1,187 chapters of 26 give
            // 30,862, and 176 for Psalm 119 and 64 for Genesis 1 bring it to 31,102. Whoever
            // changes one of them must make up for it in another.
            long long count = 26;
            if (book == 19 && chapter == 119) count = psalm119;
            if (book == 1 && chapter == 1) count = genesis1;
            for (long long verse = 1; verse <= count; ++verse) verses.push_back({book, chapter, verse, "text", {}});
        }
    }
    return verses;
}

TEST(KjvCheck, AcceptsTheWholeTextOnly) {
    // The cases below each spoil this text in one way, so their messages mean something only if
    // the unspoiled text has the right size and passes.
    ASSERT_EQ(completeText().size(), KjvVerseCount);
    EXPECT_NO_THROW(checkCompleteKjv(completeText()));

    // A complete text less one verse, or less the whole chapter when verse is 0.
    auto without = [](long long book, long long chapter, long long verse) {
        auto verses = completeText();
        std::erase_if(verses, [&](const TranslationVerse& v) {
            return v.book == book && v.chapter == chapter && (verse == 0 || v.verse == verse);
        });
        return verses;
    };
    auto swapped = completeText();
    // Positions 10 and 11 hold Genesis 1:11 and 1:12, so after the swap 1:12 comes right after
    // 1:10.
    std::swap(swapped[10], swapped[11]);
    auto emptyText = completeText();
    emptyText[500].body.clear();
    auto withoutRevelation = completeText();
    std::erase_if(withoutRevelation, [](const TranslationVerse& v) { return v.book == 66; });
    auto startsLate = completeText();
    startsLate.erase(startsLate.begin());

    struct Case {
        const char* what;
        std::vector<TranslationVerse> verses;
        std::string message;
    };
    // Most of the shortened texts also have a wrong total, yet the message must name the place, so
    // the total has to be checked after the order and the ends. The short Psalm 119 is made up for
    // by a 65th verse in Genesis 1: the total is still 31,102 and only a check of that psalm can
    // notice. Jude ends at verse 26 here because the made-up chapters have 26 verses.
    const Case cases[] = {
        {"a verse missing", without(1, 1, 5), "Genesis 1:6 follows Genesis 1:4"},
        // Where a chapter ends only the total tells.
        {"the last verse of a chapter missing", without(1, 2, 26), "the text has 31101 verses, not 31102"},
        {"a chapter missing", without(2, 7, 0), "Exodus 8:1 follows Exodus 6:26"},
        {"a book's last chapter missing", without(1, 50, 0), "Genesis ends with chapter 49 but has 50 chapters"},
        {"verses out of order", swapped, "Genesis 1:12 follows Genesis 1:10"},
        {"an empty text", emptyText, "is empty"},
        {"the first verse missing", startsLate, "the text starts with Genesis 1:2, not Genesis 1:1"},
        {"the last book missing", withoutRevelation, "the text ends with Jude 1:26, not with Revelation"},
        {"Psalm 119 too short", completeText(175, 65), "Psalms 119:176 is missing"},
        {"a verse too many", completeText(176, 65), "the text has 31103 verses, not 31102"},
        {"nothing", {}, "the text holds no verses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            checkCompleteKjv(c.verses);
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            EXPECT_TRUE(contains(e.what(), c.message)) << e.what();
        }
    }
}

TEST(BibleProgram, IsRunWithoutAShellAwayFromTheCurrentFolder) {
    TempFolder folder;
    // The script prints the number of its arguments, the first three in brackets, and its working
    // folder.
    const std::string program = makeScript(folder, "echo \"$# [$1] [$2] [$3]\"; pwd");
    // The brackets show that the arguments arrive whole and unchanged, and the last line that the
    // program is started in the root folder. The output is returned as printed, final line end
    // included.
    EXPECT_EQ(runBibleProgram(program), "3 [-f] [-l0] [Gen1:1-Rev22:21]\n/\n");
}

TEST(BibleProgram, FailuresAreReported) {
    TempFolder folder;
    try {
        // Nothing exists at this path, so the start itself fails, and the error must tell the user
        // which package to install.
        runBibleProgram(folder.file("missing/bible"));
        ADD_FAILURE() << "ran";
    } catch (const ImportError& e) {
        EXPECT_TRUE(contains(e.what(), "install the bible-kjv package")) << e.what();
    }
    try {
        // The printed line is a valid verse, so only the exit status can cause the error: output
        // of a program that failed is not used.
        runBibleProgram(makeScript(folder, "echo Ge1:1 text; exit 3"));
        ADD_FAILURE() << "accepted";
    } catch (const ImportError& e) {
        EXPECT_TRUE(contains(e.what(), "exit status 3")) << e.what();
    }
}

TEST(BibleProgram, AnIncompleteTextWritesNothing) {
    TempFolder folder;
    // Both lines parse without error, so the refusal has to come from the check for the complete
    // text.
    const std::string program = makeScript(folder, "echo 'Ge1:1 In the beginning'; echo 'Ge1:2 And the earth'");
    const std::string output = folder.file("out/KJV.MDB");
    // The output gets a folder of its own because the script already lies in the outer one; the
    // folder must exist for its entries to be listed at the end.
    folder.folder("out");
    try {
        importKjv(output, program);
        ADD_FAILURE() << "accepted";
    } catch (const ImportError& e) {
        EXPECT_TRUE(contains(e.what(), "is not the whole King James text")) << e.what();
    }
    // Empty means that no temporary file is left behind either.
    EXPECT_TRUE(entries(folder.file("out")).empty());
}

// --- the program -------------------------------------------------------------------------------

TEST(ImportProgram, ExplainsItselfAndRefusesBadUsage) {
    // Help that was asked for goes to standard output with status 0; the usage after a wrong call
    // goes to standard error with another status.
    for (const char* help : {"--help", "-h"}) {
        const auto run = runProgram({Importer, help});
        EXPECT_EQ(run.exitCode, 0) << help;
        for (const char* part : {"quillora-import kjv OUTPUT", "quillora-import tsv INPUT OUTPUT", "current folder",
                                 "~/.local/share/quillora/", "/usr/share/quillora/",
                                 "book<TAB>chapter<TAB>verse<TAB>text"}) {
            EXPECT_TRUE(contains(run.out, part)) << part;
        }
    }
    // No command, too few and too many arguments for both commands, and an unknown command with an
    // otherwise fitting number of arguments.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"kjv"}, {"kjv", "a", "b"}, {"tsv", "a"}, {"tsv", "a", "b", "c"}, {"csv", "a", "b"}};
    for (const auto& args : wrong) {
        std::vector<std::string> argv = {Importer};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto run = runProgram(argv);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(contains(run.err, "usage: quillora-import")) << run.err;
    }
}

TEST(ImportProgram, WritesATsvFileInReadingOrder) {
    TempFolder folder;
    // Matthew comes first in the input but must get the last ID: IDs are given out in reading
    // order, not in the order of the lines.
    writeText(folder.file("in.tsv"), "40\t1\t1\tThe book of the generation\n1\t1\t2\tAnd the earth\n1\t1\t1\tIn\n");
    const auto run = runProgram({Importer, "tsv", folder.file("in.tsv"), folder.file("MY.MDB")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Wrote 3 verses in 2 books to " + folder.file("MY.MDB") +
                           ".\n"
                           "  Old Testament: 1 of 39 books, 2 verses: Genesis\n"
                           "  New Testament: 1 of 27 books, 1 verse: Matthew\n");
    // Selecting all columns also pins their number and order in the table: ID, book, chapter,
    // verse, body, note. The note must be NULL, not an empty text.
    EXPECT_EQ(queryFile(folder.file("MY.MDB"), "SELECT * FROM tblMain ORDER BY ID"),
              (std::vector<SqlRow>{{"1", "1", "1", "1", "In", std::nullopt},
                                   {"2", "1", "1", "2", "And the earth", std::nullopt},
                                   {"3", "40", "1", "1", "The book of the generation", std::nullopt}}));
    EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"MY.MDB", "in.tsv"}));
}

TEST(ImportProgram, NeverOverwritesAnExistingFile) {
    TempFolder folder;
    writeText(folder.file("in.tsv"), "1\t1\t1\tIn\n");
    // The content is no database at all, so the refusal cannot depend on being able to open the
    // file.
    writeText(folder.file("KJV.MDB"), "my notes");
    const std::string refusal =
        folder.file("KJV.MDB") + " already exists; a translation file holds your notes, so it is never overwritten";
    // The second run asks for kjv.mdb and is refused in the name of KJV.MDB: names that differ
    // only in case count as the same file. The third must be refused even where the bible program
    // is not installed, so the output is checked before the text is fetched.
    const std::vector<std::vector<std::string>> runs = {
        {Importer, "tsv", folder.file("in.tsv"), folder.file("KJV.MDB")},
        {Importer, "tsv", folder.file("in.tsv"), folder.file("kjv.mdb")},
        {Importer, "kjv", folder.file("KJV.MDB")},
    };
    for (const auto& argv : runs) {
        SCOPED_TRACE(argv.back());
        const auto run = runProgram(argv);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(contains(run.err, refusal)) << run.err;
        // The refusal alone is not enough: the bytes must be untouched, and no second file may
        // appear beside them.
        EXPECT_EQ(test::readWholeFile(folder.file("KJV.MDB")), "my notes");
        EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"KJV.MDB", "in.tsv"}));
    }
}

TEST(ImportProgram, LeavesNoFileWhenItFails) {
    TempFolder folder;
    writeText(folder.file("bad.tsv"), "1\t1\t1\tIn\n1\t1\t2\tAnd\n1\t1\t1\tagain\n");
    writeText(folder.file("good.tsv"), "1\t1\t1\tIn\n");
    struct Case {
        std::vector<std::string> argv;
        std::string message;
    };
    // One failure for each stage: a fault in the content, an input that cannot be read, and an
    // output folder that does not exist. A content error carries the input's path before its line
    // number.
    const Case cases[] = {
        {{Importer, "tsv", folder.file("bad.tsv"), folder.file("OUT.MDB")},
         folder.file("bad.tsv") + ": line 3: Genesis 1:1 is given twice (first on line 1)"},
        {{Importer, "tsv", folder.file("missing.tsv"), folder.file("OUT.MDB")}, "cannot read"},
        {{Importer, "tsv", folder.file("good.tsv"), folder.file("none/OUT.MDB")}, "No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(c.argv);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        // The folder named none must not have been created either, so the listing is just the two
        // inputs.
        EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"bad.tsv", "good.tsv"}));
    }
}

TEST(ImportProgram, ImportsTheWholeKingJamesText) {
    // The path must be an executable file; elsewhere the test is skipped and does not fail.
    if (::access(BibleKjvProgram, X_OK) != 0) GTEST_SKIP() << "the bible-kjv package is not installed";
    TempFolder folder;
    const std::string file = folder.file("KJV.MDB");
    const auto run = runProgram({Importer, "kjv", file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A complete text gets the one-line report, without the lines for the two testaments.
    EXPECT_EQ(run.out, "Wrote 31,102 verses in 66 books to " + file + ".\n");

    // With distinct IDs, this count together with this lowest and highest value leaves no room for
    // a gap.
    EXPECT_EQ(queryFile(file, "SELECT count(*), min(ID), max(ID) FROM tblMain"),
              (std::vector<SqlRow>{{"31102", "1", "31102"}}));
    // The expected rows come from the program's own canon table, so the imported text and that
    // table are held against each other for all the books.
    std::vector<SqlRow> chapters;
    for (long long book = 1; book <= BookCount; ++book) {
        chapters.push_back({std::to_string(book), std::to_string(chapterCount(book))});
    }
    EXPECT_EQ(queryFile(file, "SELECT book, count(DISTINCT chapter) FROM tblMain GROUP BY book ORDER BY book"), chapters);
    EXPECT_EQ(queryFile(file, "SELECT body, note FROM tblMain WHERE book = 19 AND chapter = 119 AND verse = 176"),
              (std::vector<SqlRow>{{"I have gone astray like a lost sheep; seek thy servant; for I do not forget thy "
                                    "commandments.",
                                    std::nullopt}}));
    EXPECT_EQ(queryFile(file, "SELECT ID, body FROM tblMain WHERE book = 1 AND chapter = 1 AND verse = 1"),
              (std::vector<SqlRow>{{"1", "In the beginning God created the heaven and the earth."}}));
    // Pairs each verse with the one of the next ID and counts the pairs that do not move forward.
    // The triples compare from left to right, so a new chapter starting at verse 1 still counts as
    // later than the last verse before it.
    EXPECT_EQ(queryFile(file,
                        "SELECT count(*) FROM tblMain a JOIN tblMain b ON b.ID = a.ID + 1 "
                        "WHERE (b.book, b.chapter, b.verse) <= (a.book, a.chapter, a.verse)"),
              (std::vector<SqlRow>{{"0"}}));
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"KJV.MDB"});
}

}  // namespace
}  // namespace quillora
