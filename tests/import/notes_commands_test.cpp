// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import notes-out and notes-in from a terminal: what they write and report, what they
// refuse and the exit status of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_translation.h"

using namespace quillora::test;

namespace {

class NotesCommands : public ::testing::Test {
protected:
    void SetUp() override {
        from = folder.file("OLD.MDB");
        to = folder.file("NEW.MDB");
        writeFixtureTranslation(from, {{1, 1, 1, "In the beginning", std::string("first, \"one\"")},
                                       {43, 3, 16, "For God", std::string("loved")}});
        writeFixtureTranslation(to, {{1, 1, 1, "In the beginning", std::string("mine")},
                                     {43, 3, 15, "That whosoever", std::nullopt}});
    }
    static ProgramRun import(std::vector<std::string> args) {
        args.insert(args.begin(), QUILLORA_IMPORT_TOOL);
        return runProgram(args);
    }
    TempFolder folder;
    std::string from, to;
};

TEST_F(NotesCommands, NotesOutWritesTextOrCsvAndNeverOverwrites) {
    const struct {
        std::vector<std::string> option;
        const char* name;
        const char* expected;
    } cases[] = {
        {{}, "notes.txt", "Genesis 1:1\r\nfirst, \"one\"\r\n\r\nJohn 3:16\r\nloved\r\n\r\n"},
        {{"--csv"}, "notes.csv",
         "reference,book,chapter,verse,note\r\nGenesis 1:1,1,1,1,\"first, \"\"one\"\"\"\r\nJohn 3:16,43,3,16,loved\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"notes-out", from, folder.file(c.name)};
        args.insert(args.end(), c.option.begin(), c.option.end());
        const ProgramRun run = import(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "2 notes written to " + folder.file(c.name) + "\n");
        EXPECT_EQ(readWholeFile(folder.file(c.name)), std::string(c.expected));

        const ProgramRun again = import({"notes-out", from, folder.file(c.name)});
        EXPECT_EQ(again.exitCode, 1);
        EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
        EXPECT_EQ(readWholeFile(folder.file(c.name)), std::string(c.expected));
    }
}

TEST_F(NotesCommands, NotesInReportsTheVersesTheTargetLacks) {
    const ProgramRun run = import({"notes-in", from, to});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2 notes carried into " + to + "\nnot in " + to +
                           ", put on the verse before: John 3:16 -> John 3:15\n");
    EXPECT_EQ(queryFile(to, "SELECT note FROM tblMain ORDER BY ID"),
              (std::vector<SqlRow>{{std::string("mine\nfirst, \"one\"")}, {std::string("John 3:16: loved")}}));
}

TEST_F(NotesCommands, AWrongCommandLineOrAFileThatIsNoTranslationFails) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"notes-out", from}, 2},
        {{"notes-out", from, folder.file("x.txt"), "--tsv"}, 2},
        {{"notes-in", from}, 2},
        {{"notes-in", from, folder.file("missing.MDB")}, 1},
        {{"notes-out", folder.file("missing.MDB"), folder.file("y.txt")}, 1},
    };
    for (const auto& c : cases) {
        const ProgramRun run = import(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << ": " << run.err;
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_FALSE(readWholeFile(folder.file("x.txt")));
    EXPECT_FALSE(readWholeFile(folder.file("y.txt")));
}

}  // namespace
