// SPDX-License-Identifier: GPL-2.0-or-later
// A translation file that another program writes over in place (a copy onto it, a cut) while the
// program has it open: no note goes into it, and the close leaves it as that program wrote it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "written_over.h"

using namespace quillora;
using quillora::test::FixtureVerse;
using quillora::test::SqlRow;
using quillora::test::TempFolder;

namespace {

// The sample Bible as another copy holds it: other texts, so that its pages lie otherwise, and
// notes of its own.
std::vector<FixtureVerse> theirVerses() {
    std::vector<FixtureVerse> verses = test::sampleVerses();
    for (size_t i = 0; i < verses.size(); ++i)
        verses[i].body = "Their longer rendering of this verse, number " + std::to_string(i) + ", told at length.";
    verses[4].note = "their note";
    verses[200].note = "another of their notes";
    return verses;
}

std::vector<SqlRow> notesOf(const std::string& path) {
    return test::queryFile(path, "SELECT ID, note FROM tblMain WHERE note IS NOT NULL ORDER BY ID");
}

std::string integrityOf(const std::string& path) {
    const auto rows = test::queryFile(path, "PRAGMA integrity_check");
    return rows.empty() || !rows[0][0] ? std::string() : *rows[0][0];
}

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

bool logBeside(const std::string& path) {
    return std::filesystem::exists(path + "-wal") || std::filesystem::exists(path + "-shm");
}

// Another program runs, so that no handle of this process touches the file (closing one would
// drop the locks of the connections that have it).
void run(const std::vector<std::string>& argv) {
    const test::ProgramRun result = test::runProgram(argv);
    ASSERT_EQ(result.exitCode, 0) << argv[0] << ": " << result.err;
}

std::string errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.what();
    }
    return "";
}

// A note goes into the open file, then another program writes over it. A find opens the file
// again before it closes the connection it replaces, so a second connection is opened in between.
TEST(WrittenOver, AFileWrittenOverInPlaceTakesNoNoteAndIsClosedAsWritten) {
    struct Case {
        const char* how;
        std::function<void(const std::string& file, const std::string& other)> writeOver;
        bool intact;  // the file written is a whole database
    };
    const Case cases[] = {
        {"copied over", [](const std::string& file, const std::string& other) { run({"/bin/cp", other, file}); },
         true},
        {"cut short", [](const std::string& file, const std::string&) { run({"/usr/bin/truncate", "-s", "8192", file}); },
         false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = folder.file("KJV.MDB");
        const std::string other = folder.file("OTHER.MDB");
        const std::string asWritten = folder.file("AS-WRITTEN.MDB");
        test::writeFixtureTranslation(file, test::sampleVerses());
        test::writeFixtureTranslation(other, theirVerses());
        const ino_t inode = inodeOf(file);

        Database first = Database::open(file);
        Recordset firstRows = first.openTable();
        for (long long id = 1; id <= 60; ++id)
            ASSERT_TRUE(firstRows.updateNoteIf(id, std::nullopt, std::string(300, 'n')).stored) << c.how;
        c.writeOver(file, other);
        ASSERT_EQ(inodeOf(file), inode) << c.how << ": written in place";
        run({"/bin/cp", file, asWritten});

        EXPECT_NE(errorText([&] { firstRows.updateNoteIf(1, std::string(300, 'n'), std::string("mine")); })
                      .find("KJV.MDB' was written over by another program while it was open, so the note could not be saved in it."),
                  std::string::npos)
            << c.how;
        Database second = Database::open(file);
        Recordset secondRows = second.openTable();
        first.checkpoint();
        firstRows.close();
        first.close();
        EXPECT_TRUE(logBeside(file)) << c.how << ": the other connection still reads it";
        EXPECT_NE(errorText([&] { secondRows.updateNoteIf(2, std::string(300, 'n'), std::string("mine")); }), "")
            << c.how;
        second.checkpoint();
        secondRows.close();
        second.close();

        EXPECT_FALSE(logBeside(file)) << c.how << ": the old content's log is gone with the last connection";
        EXPECT_TRUE(test::readWholeFile(file) == test::readWholeFile(asWritten)) << c.how << ": left as written";
        if (c.intact) {
            EXPECT_EQ(integrityOf(file), "ok") << c.how;
            EXPECT_EQ(notesOf(file), notesOf(other)) << c.how;
            // Opened again, it is a file like any other.
            Database again = Database::open(file);
            Recordset rows = again.openTable();
            EXPECT_TRUE(rows.updateNoteIf(1, std::nullopt, std::string("now mine")).stored) << c.how;
        }
    }
}

// The file changes under every checkpoint too: of this process's connections or another
// program's. None of that is writing over.
TEST(WrittenOver, CheckpointsOfOtherConnectionsAreNoWritingOver) {
    struct Case {
        const char* who;
        std::function<void(const std::string& file)> writeAndCheckpoint;
    };
    const Case cases[] = {
        {"a connection of this process",
         [](const std::string& file) {
             Database other = Database::open(file);
             Recordset rows = other.openTable();
             ASSERT_TRUE(rows.updateNoteIf(7, std::nullopt, std::string(5000, 'o')).stored);
             other.checkpoint();
         }},
        {"another program",
         [](const std::string& file) {
             run({"/usr/bin/sqlite3", file,
                  "UPDATE tblMain SET note = printf('%.5000c', 'o') WHERE ID = 7; PRAGMA wal_checkpoint(PASSIVE);"});
         }},
    };
    for (const Case& c : cases) {
        if (std::string(c.who) == "another program" && !std::filesystem::exists("/usr/bin/sqlite3")) continue;
        TempFolder folder;
        const std::string file = folder.file("KJV.MDB");
        test::writeFixtureTranslation(file, test::sampleVerses());
        Database db = Database::open(file);
        Recordset rows = db.openTable();
        ASSERT_TRUE(rows.updateNoteIf(1, std::nullopt, std::string("before")).stored) << c.who;
        db.checkpoint();
        c.writeAndCheckpoint(file);
        EXPECT_TRUE(rows.updateNoteIf(2, std::nullopt, std::string("after")).stored) << c.who;
        rows.close();
        db.close();
        EXPECT_EQ(integrityOf(file), "ok") << c.who;
        EXPECT_EQ(notesOf(file), (std::vector<SqlRow>{{"1", "before"}, {"2", "after"}, {"7", std::string(5000, 'o')}}))
            << c.who;
    }
}

// The marks of a file in place: any change of its bytes, size or time that no checkpoint of the
// log accounts for is writing over; a file of another inode under the name is not this one's.
TEST(WrittenOver, WhatTellsAWritingOver) {
    FileMarks before;
    before.dev = 1;
    before.ino = 2;
    before.size = 8192;
    before.modifiedNs = 1000;
    before.header[24] = 7;
    before.checkpoints = std::array<std::uint32_t, 3>{10, 3, 4};
    struct Case {
        const char* what;
        std::function<void(FileMarks&)> change;
        bool writtenOver;
    };
    const Case cases[] = {
        {"nothing changed", [](FileMarks&) {}, false},
        {"the header", [](FileMarks& m) { m.header[24] = 8; }, true},
        {"the size", [](FileMarks& m) { m.size = 4096; }, true},
        {"the time", [](FileMarks& m) { m.modifiedNs = 2000; }, true},
        {"the time after a checkpoint", [](FileMarks& m) { m.modifiedNs = 2000, (*m.checkpoints)[0] = 12; }, false},
        {"the size after the log began again", [](FileMarks& m) { m.size = 12288, (*m.checkpoints)[1] = 5; }, false},
        {"the time, with no log index mapped", [](FileMarks& m) { m.modifiedNs = 2000, m.checkpoints.reset(); }, true},
        {"another inode", [](FileMarks& m) { m.ino = 3, m.size = 0; }, false},
    };
    for (const Case& c : cases) {
        FileMarks now = before;
        c.change(now);
        EXPECT_EQ(writtenOverPastTheLog(before, now), c.writtenOver) << c.what;
    }
}

}  // namespace

namespace {

// A file cut short under an open connection: what reads it fails with the damaged file's error,
// and the program goes on.
TEST(WrittenOver, AFileCutShortUnderTheConnectionGivesErrorsNotABusError) {
    struct Case {
        const char* what;
        std::function<void(Recordset& table, Recordset& dynaset)> read;
    };
    const Case cases[] = {
        {"a note find", [](Recordset&, Recordset& dynaset) { dynaset.findFirst("note like '*x*'"); }},
        {"a text find", [](Recordset&, Recordset& dynaset) { dynaset.findFirst("body like '*zzz*'"); }},
        {"a verse's text", [](Recordset& table, Recordset&) {
             table.moveLast();
             table.field(FieldBody);
         }},
        {"a note", [](Recordset& table, Recordset&) {
             table.moveLast();
             table.field(FieldNote);
         }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = folder.file("KJV.MDB");
        std::vector<FixtureVerse> verses = test::sampleVerses();
        for (FixtureVerse& verse : verses) verse.note = std::string(200, 'n');
        test::writeFixtureTranslation(file, verses);
        Database db = Database::open(file);
        Recordset table = db.openTable();
        Recordset dynaset = db.openDynaset();
        // The log holds a note: its size of the file, not the cut one, is the size read.
        ASSERT_TRUE(table.updateNoteIf(1, std::string(200, 'n'), std::string("mine")).stored);
        dynaset.findFirst("note like '*n*'");
        table.moveLast();
        table.field(FieldBody);
        run({"/usr/bin/truncate", "-s", "8192", file});
        try {
            c.read(table, dynaset);
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), dberr::NotADatabase) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
