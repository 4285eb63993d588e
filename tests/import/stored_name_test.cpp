// SPDX-License-Identifier: GPL-2.0-or-later
// What quillora-import stores as a file's own name, where it takes the King James text from, and
// the progress lines it gives a parent process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture_translation.h"
#include "import_progress.h"
#include "installed_bibles.h"
#include "translation_info.h"

namespace quillora {
namespace {

using test::queryFile;
using test::runProgram;
using test::SqlRow;
using test::TempFolder;
namespace fs = std::filesystem;

const std::string Importer = QUILLORA_IMPORT_TOOL;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<SqlRow> infoRows(const std::string& path) {
    return queryFile(path, "SELECT key, value FROM tblInfo ORDER BY key");
}

TEST(StoredName, TsvTakesItsNameFromTheCommandLine) {
    TempFolder folder;
    const std::string input = folder.file("in.tsv");
    std::ofstream(input) << "1\t1\t1\tIn the beginning\n";
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int exitCode;
        std::vector<SqlRow> rows;  // of tblInfo, when the file was made
        std::string message;       // on standard error otherwise
    };
    const std::string tooLong(MaxTranslationInfoBytes + 1, 'n');
    const std::vector<Case> cases = {
        {"name and abbreviation", {"--name", "World English Bible", "--abbreviation", "WEB"}, 0,
         {{"abbreviation", "WEB"}, {"name", "World English Bible"}}, ""},
        {"options after the files", {"--name", "Luther 1912 \xC3\xBC"}, 0, {{"name", "Luther 1912 \xC3\xBC"}}, ""},
        {"an empty name", {"--name", ""}, 2, {}, "--name takes 1 to 200 bytes of UTF-8 text without control characters"},
        {"a name too long", {"--name", tooLong}, 2, {}, "--name takes 1 to 200 bytes"},
        {"broken UTF-8", {"--name", "A\xFF"}, 2, {}, "--name takes 1 to 200 bytes"},
        {"a tab", {"--name", "A", "--abbreviation", "W\tB"}, 2, {}, "--abbreviation takes 1 to 200 bytes"},
        {"an abbreviation alone", {"--abbreviation", "WEB"}, 2, {}, "--abbreviation goes with a --name"},
        {"options after the files, a name without its value", {"--name"}, 2, {}, "--name needs a value"},
        {"a name twice", {"--name", "A", "--name", "B"}, 2, {}, "--name is given twice"},
        {"an unknown option", {"--title", "A"}, 2, {}, "unknown option --title"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string output = folder.file("F" + std::to_string(++n) + ".MDB");
        std::vector<std::string> argv = {Importer, "tsv"};
        if (std::string(c.what).starts_with("options after the files")) {
            argv.insert(argv.end(), {input, output});
            argv.insert(argv.end(), c.options.begin(), c.options.end());
        } else {
            argv.insert(argv.end(), c.options.begin(), c.options.end());
            argv.insert(argv.end(), {input, output});
        }
        const auto run = runProgram(argv);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(infoRows(output), c.rows);
        } else {
            EXPECT_TRUE(contains(run.err, "quillora-import: " + c.message)) << run.err;
            EXPECT_FALSE(fs::exists(output));
        }
    }
    // Without a name the file is as other tools make it: tblMain alone.
    const auto plain = runProgram({Importer, "tsv", input, folder.file("PLAIN.MDB")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(queryFile(folder.file("PLAIN.MDB"), "SELECT name FROM sqlite_master WHERE type = 'table'"),
              (std::vector<SqlRow>{{"tblMain"}}));
}

TEST(StoredName, TheKingJamesTextComesFromTheDataFileNamed) {
    TempFolder folder;
    const std::string copy = folder.folder("kjv") + "/text.data";
    fs::copy_file(BibleKjvData, copy);
    fs::copy_file(std::string(BibleKjvData) + ".conc", copy + ".conc");
    const std::string noConcordance = folder.folder("bare") + "/text.data";
    fs::copy_file(BibleKjvData, noConcordance);
    const std::string missing = folder.file("none/bible.data");

    struct Case {
        const char* what;
        std::vector<std::string> argv;
        std::string error;  // empty: the file is made
    };
    const std::vector<Case> cases = {
        {"its own data file", {Importer, "kjv", "@"}, ""},
        {"--source", {Importer, "kjv", "--source", copy, "@"}, ""},
        {"the variable", {"/usr/bin/env", std::string(BibleKjvSourceVariable) + "=" + copy, Importer, "kjv", "@"}, ""},
        {"--source over the variable",
         {"/usr/bin/env", std::string(BibleKjvSourceVariable) + "=" + missing, Importer, "kjv", "--source", copy, "@"},
         ""},
        {"a missing file", {Importer, "kjv", "--source", missing, "@"}, "the King James text " + missing + " was not found"},
        {"a missing file by the variable",
         {"/usr/bin/env", std::string(BibleKjvSourceVariable) + "=" + missing, Importer, "kjv", "@"},
         "the King James text " + missing + " was not found"},
        {"no concordance", {Importer, "kjv", "--source", noConcordance, "@"},
         "the King James text " + noConcordance + " has no " + noConcordance + ".conc beside it"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string output = folder.file("K" + std::to_string(++n) + ".MDB");
        auto argv = c.argv;
        argv.back() = output;
        const auto run = runProgram(argv);
        if (c.error.empty()) {
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, "Wrote 31,102 verses in 66 books to " + output + ".\n");
            EXPECT_EQ(infoRows(output), (std::vector<SqlRow>{{"abbreviation", "KJV"}, {"name", "King James"}}));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(contains(run.err, "quillora-import: " + c.error)) << run.err;
            EXPECT_FALSE(fs::exists(output));
        }
    }
}

TEST(StoredName, SwordTakesTheModulesDescriptionAndAbbreviation) {
    TempFolder folder;
    const std::string output = folder.file("WEB.MDB");
    const auto run = runProgram({Importer, "sword", "--path", "/usr/share/sword", "engWEB2015eb", output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(infoRows(output),
              (std::vector<SqlRow>{{"abbreviation", "WEB"}, {"name", "World English Bible with Deuterocanon"}}));
    // --path is the only folder read: the module is not in an empty one.
    const std::string empty = folder.folder("empty");
    folder.folder("empty/mods.d");
    const auto elsewhere = runProgram({Importer, "sword", "--path", empty, "engWEB2015eb", folder.file("NO.MDB")});
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_TRUE(contains(elsewhere.err, "no SWORD modules are installed")) << elsewhere.err;
}

// The lines a parent reads: "progress N" alone on a line, N rising from 0 to 100, then the report.
void expectProgressLines(const std::string& out, const std::string& reportStart) {
    size_t at = 0;
    int last = -1;
    while (out.compare(at, 9, "progress ") == 0) {
        const size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string number = out.substr(at + 9, end - at - 9);
        ASSERT_FALSE(number.empty());
        ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
        const int percent = std::stoi(number);
        EXPECT_GT(percent, last);
        last = percent;
        at = end + 1;
    }
    EXPECT_EQ(last, 100);
    EXPECT_EQ(out.compare(at, reportStart.size(), reportStart), 0) << out.substr(at, 80);
}

TEST(Progress, LinesRiseToAHundredBeforeTheReportAndOnlyWhenAsked) {
    TempFolder folder;
    std::ofstream(folder.file("in.tsv")) << "1\t1\t1\tIn\n1\t1\t2\tAnd\n";
    for (const auto& argv : std::vector<std::vector<std::string>>{
             {Importer, "--progress", "tsv", folder.file("in.tsv"), folder.file("A.MDB")},
             {Importer, "tsv", "--progress", folder.file("in.tsv"), folder.file("B.MDB")},
             {Importer, "kjv", "--progress", folder.file("C.MDB")},
         }) {
        SCOPED_TRACE(argv.back());
        const auto run = runProgram(argv);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        expectProgressLines(run.out, "Wrote ");
    }
    const auto quiet = runProgram({Importer, "tsv", folder.file("in.tsv"), folder.file("D.MDB")});
    EXPECT_TRUE(quiet.out.starts_with("Wrote 2 verses")) << quiet.out;
    // A failure ends the lines short of 100 and tells why on standard error.
    const auto failed = runProgram({Importer, "--progress", "tsv", folder.file("none.tsv"), folder.file("E.MDB")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(contains(failed.out, "progress 100")) << failed.out;
    EXPECT_TRUE(contains(failed.err, "cannot read")) << failed.err;
}

TEST(Progress, AReportTellsEachPercentOnceAndNeverGoesBack) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ProgressReport report(out);
    const auto reading = report.stage(0, 60);
    const auto writing = report.stage(60, 100);
    for (const double f : {0.0, 0.004, 0.5, 0.25, 1.5}) reading(f);
    for (const double f : {-1.0, 0.0, 0.5, 1.0, 1.0}) writing(f);
    report.reach(100);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    EXPECT_EQ(text, "progress 0\nprogress 30\nprogress 60\nprogress 80\nprogress 100\n");
}

}  // namespace
}  // namespace quillora
