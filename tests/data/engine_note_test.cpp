// SPDX-License-Identifier: GPL-2.0-or-later
// The note through a record set: the edit rules, the update on disk for another connection, the
// write that expects the note shown, and files that refuse notes or are no longer the one opened.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine_fixture.h"

using namespace quillora;
using namespace quillora::engine_test;
using quillora::test::execFile;

namespace {

TEST_F(Engine, NoteUpdateIsOnDiskForAnotherConnection) {
    Recordset rs = table();
    rs.seek("=", 1, 1, 3);
    rs.edit();
    rs.setField(FieldNote, std::string("Let there be light — it's \"good\""));
    EXPECT_EQ(rs.field(FieldNote).toText(), "Let there be light — it's \"good\"");  // the edit buffer
    rs.update();
    EXPECT_EQ(rs.field(FieldNote).toText(), "Let there be light — it's \"good\"");
    auto rows = test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 3");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], std::optional<std::string>("Let there be light — it's \"good\""));
    // another open of the file sees it, and so does another record set
    Recordset again = table();
    again.seek("=", 1, 1, 3);
    EXPECT_EQ(again.field(FieldNote).toText(), "Let there be light — it's \"good\"");
    // a null note is stored as NULL
    rs.edit();
    rs.setField(FieldNote, std::nullopt);
    rs.update();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    EXPECT_FALSE(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 3")[0][0]);
    EXPECT_EQ(rowCount(path), 249);
}

// Two connections on one file, and a raw one: each sees the others' notes, and a write that
// expects the note it showed never replaces one written since.
TEST_F(Engine, AConditionalNoteWriteNeverReplacesANoteWrittenSince) {
    Database da = open(), db = open();
    Recordset a = da.openTable(), b = db.openTable();
    const std::optional<std::string> shownInB = b.field(FieldNote).toOptionalText();
    ASSERT_EQ(shownInB, std::nullopt);

    ASSERT_TRUE(a.updateNoteIf(std::nullopt, std::string("alpha")).stored);
    EXPECT_EQ(b.field(FieldNote).toText(), "alpha");
    const auto stale = b.updateNoteIf(shownInB, std::string(" beta"));
    EXPECT_FALSE(stale.stored);
    EXPECT_EQ(stale.current, std::optional<std::string>("alpha"));
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "alpha");
    EXPECT_TRUE(b.updateNoteIf(stale.current, std::string("alpha\n beta")).stored);
    EXPECT_EQ(a.field(FieldNote).toText(), "alpha\n beta");

    execFile(path, "UPDATE tblMain SET note = 'from outside' WHERE ID = 1");
    EXPECT_EQ(a.field(FieldNote).toText(), "from outside");
    const auto outside = a.updateNoteIf(std::string("alpha\n beta"), std::string("mine"));
    EXPECT_FALSE(outside.stored);
    EXPECT_EQ(outside.current, std::optional<std::string>("from outside"));
    // A null note is not an empty one.
    execFile(path, "UPDATE tblMain SET note = '' WHERE ID = 2");
    a.moveNext();
    EXPECT_FALSE(a.updateNoteIf(std::nullopt, std::string("x")).stored);
    EXPECT_TRUE(a.updateNoteIf(std::string(""), std::string("x")).stored);
}

// A note must never go into a file that is no longer where the program found it.
TEST_F(Engine, ANoteForAVanishedOrReplacedFileIsRefused) {
    for (const bool replaced : {false, true}) {
        test::TempFolder other;
        const std::string file = other.file("KJV.MDB");
        test::writeFixtureTranslation(file, test::sampleVerses());
        Database db = Database::open(file);
        Recordset rs = db.openTable();
        rs.setIndex("VerseIndex");
        std::filesystem::remove(file);
        if (replaced) test::writeFixtureTranslation(file, test::sampleVerses());
        rs.edit();
        rs.setField(FieldNote, std::string("kept?"));
        EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::FileNotFound) << replaced;
        if (replaced) {
            EXPECT_FALSE(test::queryFile(file, "SELECT note FROM tblMain WHERE ID = 1")[0][0]);
        }
    }
}

TEST_F(Engine, EditRules) {
    Recordset rs = table();
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.setField(FieldNote, std::string("x")); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.cancelUpdate(); }), dberr::UpdateWithoutEdit);
    rs.edit();
    for (int f = 0; f < 5; ++f)
        EXPECT_EQ(errorNumber([&] { rs.setField(f, std::string("x")); }), dberr::FieldNotUpdatable) << f;
    EXPECT_EQ(errorNumber([&] { rs.setField(6, std::string("x")); }), dberr::NoSuchField);
    // a move cancels the edit
    rs.setField(FieldNote, std::string("lost"));
    rs.moveNext();
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    rs.movePrevious();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // cancelUpdate, and an edit without assignment changes nothing
    rs.edit();
    rs.setField(FieldNote, std::string("lost too"));
    rs.cancelUpdate();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    rs.edit();
    rs.update();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // a seek cancels it too, and so does close
    rs.edit();
    rs.setField(FieldNote, std::string("lost three"));
    rs.seek("=", 1, 1, 1);
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    rs.edit();
    rs.setField(FieldNote, std::string("lost four"));
    rs.close();
    EXPECT_FALSE(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0]);
    // no edit without a current record
    Recordset other = table();
    other.seek("=", 1, 3, 1);
    EXPECT_EQ(errorNumber([&] { other.edit(); }), dberr::NoCurrentRecord);
    other.moveLast();
    other.moveNext();
    EXPECT_EQ(errorNumber([&] { other.edit(); }), dberr::NoCurrentRecord);
}

TEST_F(Engine, ReadOnlyFileOpensAndRefusesUpdates) {
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Database db = open();
    EXPECT_TRUE(db.isReadOnly());
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    rs.seek("=", 1, 1, 2);
    EXPECT_EQ(rs.field(FieldVerse).toInteger(), 2);
    rs.edit();
    rs.setField(FieldNote, std::string("cannot"));
    try {
        rs.update();
        FAIL() << "updated a read-only file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::ReadOnly);
        EXPECT_NE(std::string(e.what()).find("readonly"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 2")[0][0]);
    rs.cancelUpdate();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // made writable again, the next open writes
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    Recordset rw = table();
    EXPECT_FALSE(open().isReadOnly());
    rw.edit();
    rw.setField(FieldNote, std::string("now"));
    rw.update();
    EXPECT_EQ(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], std::optional<std::string>("now"));
}

TEST_F(Engine, SeesWritesOfOtherConnectionsAndReplacedFiles) {
    {
        Recordset rs = table();
        EXPECT_TRUE(rs.field(FieldNote).isNull());
    }  // closed: its text stays in the cache for the next open
    execFile(path, "UPDATE tblMain SET note = 'from outside' WHERE ID = 1");
    {
        Recordset rs = table();
        EXPECT_EQ(rs.field(FieldNote).toText(), "from outside");
    }
    // a file written by another connection while one of ours is still open
    Recordset held = table();
    execFile(path, "UPDATE tblMain SET body = 'changed' WHERE ID = 1");
    {
        Recordset rs = table();
        EXPECT_EQ(rs.field(FieldBody).toText(), "changed");
    }
    // a different file under the same name
    held.close();
    std::filesystem::remove(path);
    test::writeFixtureTranslation(path, {{1, 1, 1, "brand new", {}}});
    Recordset rs = table();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(FieldBody).toText(), "brand new");
    // the same file copied over itself in place (same inode, other content)
    const std::string other = folder.file("OTHER.MDB");
    test::writeFixtureTranslation(other, {{1, 1, 1, "copied in", {}}, {1, 1, 2, "two", {}}});
    rs.close();
    std::filesystem::copy_file(other, path, std::filesystem::copy_options::overwrite_existing);
    Recordset copied = table();
    EXPECT_EQ(copied.recordCount(), 2);
    EXPECT_EQ(copied.field(FieldBody).toText(), "copied in");
}

TEST_F(Engine, ANamedCaseOfTheSameFileIsShared) {
    Database a = open();
    Database b = Database::open(folder.path() + "/./KJV.MDB");
    Recordset ra = a.openTable(), rb = b.openTable();
    ra.edit();
    ra.setField(FieldNote, std::string("shared"));
    ra.update();
    EXPECT_EQ(rb.field(FieldNote).toText(), "shared");
}

}  // namespace
