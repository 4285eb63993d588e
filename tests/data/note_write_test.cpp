// SPDX-License-Identifier: GPL-2.0-or-later
// A note write changes the one record shown or nothing: a file whose IDs stand twice is read but
// refuses notes, also when the twin turns up after the open; a note stored as a blob or a number
// is compared and replaced as the text it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine.h"
#include "fixture_translation.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::TempFolder;
using quillora::test::execFile;
using quillora::test::queryFile;

namespace {

// tblMain with ID as a plain field, as some files have it: nothing keeps it unique.
const char* const PlainIdTable =
    "CREATE TABLE tblMain (ID INTEGER, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, note TEXT);"
    "CREATE INDEX VerseIndex ON tblMain (book, chapter, verse);";

std::string notesOf(const std::string& path) {
    std::string out;
    for (const auto& row : queryFile(path, "SELECT ID, note FROM tblMain ORDER BY rowid"))
        out += *row[0] + "=" + (row[1] ? *row[1] : "null") + " ";
    return out;
}

class NoteWrites : public ::testing::Test {
protected:
    std::string plainFile(const std::string& rows) {
        const std::string path = folder.file("PLAIN" + std::to_string(++files) + ".MDB");
        execFile(path, std::string(PlainIdTable) + rows);
        return path;
    }
    Recordset table(const std::string& path) {
        Recordset rs = Workspace("Bible", "Admin", "").openDatabase(path, &cache).openTable();
        rs.setIndex("VerseIndex");
        return rs;
    }
    TempFolder folder;
    VerseTextCache cache;
    int files = 0;
};

TEST_F(NoteWrites, AFileWithAnIdStandingTwiceIsReadButTakesNoNote) {
    const std::string path = plainFile(
        "INSERT INTO tblMain VALUES (1, 1, 1, 1, 'In the beginning', NULL);"
        "INSERT INTO tblMain VALUES (1, 1, 1, 2, 'And the earth', NULL);"
        "INSERT INTO tblMain VALUES (3, 1, 1, 3, 'And God said', NULL);");
    Database db = Database::open(path, &cache);
    const std::string why = db.whyNotesAreRefused();
    EXPECT_NE(why.find("ID 1 "), std::string::npos) << why;
    EXPECT_NE(why.find(path), std::string::npos) << why;

    Recordset rs = table(path);
    EXPECT_EQ(rs.field(FieldBody).toText(), "In the beginning");
    const std::string before = notesOf(path);
    const struct {
        const char* how;
        std::function<void()> write;
    } writes[] = {
        {"a conditional write", [&] { rs.updateNoteIf(1, std::nullopt, std::string("zq")); }},
        {"an edit", [&] {
             rs.moveFirst();
             rs.edit();
             rs.setField(FieldNote, std::string("zq"));
             rs.update();
         }},
        {"a record whose ID is its own", [&] { rs.updateNoteIf(3, std::nullopt, std::string("zq")); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.how);
        try {
            w.write();
            ADD_FAILURE() << "stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), dberr::ReadOnly);
            EXPECT_NE(std::string(e.what()).find("ID 1 "), std::string::npos) << e.what();
        }
        EXPECT_EQ(notesOf(path), before);
    }
}

// The twin comes in after the file was opened and read: the write that would change two records
// changes none.
TEST_F(NoteWrites, AnIdThatComesTwiceAfterTheOpenTakesNoNote) {
    const std::string path = plainFile(
        "INSERT INTO tblMain VALUES (1, 1, 1, 1, 'In the beginning', NULL);"
        "INSERT INTO tblMain VALUES (2, 1, 1, 2, 'And the earth', NULL);");
    Recordset rs = table(path);
    ASSERT_TRUE(rs.updateNoteIf(2, std::nullopt, std::string("second")).stored);
    execFile(path, "INSERT INTO tblMain VALUES (1, 1, 1, 3, 'And God said', NULL)");
    for (const auto& expected : {std::optional<std::string>(), std::optional<std::string>("z")}) {
        try {
            rs.updateNoteIf(1, expected, std::string("zq"));
            ADD_FAILURE() << "stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), dberr::ReadOnly) << e.what();
        }
        EXPECT_EQ(notesOf(path), "1=null 2=second 1=null ");
    }
}

// A note the file holds as a blob, a number or text shows as its text, and a write that expects
// that text replaces it with the text typed, stored as text.
TEST_F(NoteWrites, ANoteOfAnyStoredTypeIsComparedAsTheTextItShows) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"X'616c706861'", "alpha"},
        {"X'c389c2a7'", "\xc3\x89\xc2\xa7"},
        {"X''", ""},
        {"42", "42"},
        {"2.5", "2.5"},
        {"'text'", "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string path = plainFile(std::string("INSERT INTO tblMain VALUES (1, 1, 1, 1, 'In the beginning', ") +
                                           c.stored + ");");
        Recordset rs = table(path);
        ASSERT_FALSE(rs.field(FieldNote).isNull());
        EXPECT_EQ(rs.field(FieldNote).toText(), c.shown);
        const quillora::NoteWrite write = rs.updateNoteIf(1, std::string(c.shown), std::string(c.shown) + " more");
        EXPECT_TRUE(write.stored) << (write.current ? *write.current : "null");
        EXPECT_EQ(queryFile(path, "SELECT typeof(note), note FROM tblMain")[0],
                  (test::SqlRow{std::string("text"), std::string(c.shown) + " more"}));
    }
}

}  // namespace
