// SPDX-License-Identifier: GPL-2.0-or-later
// Every note of a file written out as text and as CSV: canon order whatever the IDs, notes of
// blanks left out, a note's commas, quotes and line breaks kept readable, an existing file never
// written over and no half file left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "engine.h"
#include "fixture_translation.h"
#include "notes_out.h"

using namespace quillora;
using quillora::test::TempFolder;
using quillora::test::readWholeFile;

namespace {

class NotesOut : public ::testing::Test {
protected:
    // Verses given out of canon order, so that the IDs do not follow it.
    void SetUp() override {
        path = folder.file("KJV.MDB");
        test::writeFixtureTranslation(path, {
                                                {43, 3, 16, "For God so loved", std::string("For, \"all\"\nof us")},
                                                {1, 1, 2, "And the earth", std::string("the deep")},
                                                {1, 1, 1, "In the beginning", std::string("first, \"light\"")},
                                                {1, 1, 3, "And God said", std::string(" ")},
                                                {19, 23, 1, "The LORD", std::nullopt},
                                                {19, 23, 4, "Yea", std::string("line\r\nbreaks\rhere")},
                                                {1, 2, 1, "Thus", std::string(" \t\n ")},
                                            });
    }
    std::string written(NotesFormat format) {
        const std::string out = folder.file(format == NotesFormat::Csv ? "notes.csv" : "notes.txt");
        writeNotesFile(Database::open(path), out, format, false);
        return readWholeFile(out).value_or("<missing>");
    }
    TempFolder folder;
    std::string path;
};

TEST_F(NotesOut, TextAndCsvHoldEveryNoteInCanonOrder) {
    const struct {
        NotesFormat format;
        const char* expected;
    } cases[] = {
        {NotesFormat::Text,
         "Genesis 1:1\r\nfirst, \"light\"\r\n\r\n"
         "Genesis 1:2\r\nthe deep\r\n\r\n"
         "Psalms 23:4\r\nline\r\nbreaks\r\nhere\r\n\r\n"
         "John 3:16\r\nFor, \"all\"\r\nof us\r\n\r\n"},
        {NotesFormat::Csv,
         "reference,book,chapter,verse,note\r\n"
         "Genesis 1:1,1,1,1,\"first, \"\"light\"\"\"\r\n"
         "Genesis 1:2,1,1,2,the deep\r\n"
         "Psalms 23:4,19,23,4,\"line\r\nbreaks\rhere\"\r\n"
         "John 3:16,43,3,16,\"For, \"\"all\"\"\nof us\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format == NotesFormat::Csv ? "csv" : "text");
        EXPECT_EQ(written(c.format), c.expected);
    }
}

TEST_F(NotesOut, AFileWithoutNotesGivesAnEmptyTextAndAHeaderOnlyCsv) {
    const std::string bare = folder.file("BARE.MDB");
    test::writeFixtureTranslation(bare, test::sampleVerses());
    const Database db = Database::open(bare);
    EXPECT_EQ(writeNotesFile(db, folder.file("a.txt"), NotesFormat::Text, false), 0u);
    EXPECT_EQ(readWholeFile(folder.file("a.txt")), std::string());
    writeNotesFile(db, folder.file("a.csv"), NotesFormat::Csv, false);
    EXPECT_EQ(readWholeFile(folder.file("a.csv")), std::string("reference,book,chapter,verse,note\r\n"));
}

TEST_F(NotesOut, AMegabyteNoteComesOutWhole) {
    std::string big;
    while (big.size() < (1u << 20)) big += "A long note, with \"quotes\" and commas. ";
    test::execFile(path, "UPDATE tblMain SET note = '" + big + "' WHERE book = 1 AND chapter = 1 AND verse = 2");
    const std::string text = written(NotesFormat::Text);
    EXPECT_NE(text.find("Genesis 1:2\r\n" + big + "\r\n\r\nPsalms 23:4"), std::string::npos);
    std::string quoted;
    for (const char c : big) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    EXPECT_NE(written(NotesFormat::Csv).find("Genesis 1:2,1,1,2,\"" + quoted + "\"\r\nPsalms"), std::string::npos);
}

// An existing file keeps its bytes unless replacing is asked for; a folder that cannot take the
// file leaves nothing of ours in it.
TEST_F(NotesOut, AnExistingFileIsKeptAndAFailureLeavesNoFile) {
    const std::string out = folder.file("kept.txt");
    {
        std::FILE* f = std::fopen(out.c_str(), "wb");
        std::fputs("mine", f);
        std::fclose(f);
    }
    const Database db = Database::open(path);
    EXPECT_THROW(writeNotesFile(db, out, NotesFormat::Text, false), std::runtime_error);
    EXPECT_EQ(readWholeFile(out), std::string("mine"));
    writeNotesFile(db, out, NotesFormat::Text, true);
    EXPECT_EQ(readWholeFile(out)->rfind("Genesis 1:1\r\n", 0), 0u);

    // A folder in the way of the rename: the file written beside it goes again.
    const std::string inTheWay = folder.folder("in the way");
    EXPECT_THROW(writeNotesFile(db, inTheWay, NotesFormat::Text, true), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(inTheWay));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"KJV.MDB", "in the way", "kept.txt"}));
}

}  // namespace
