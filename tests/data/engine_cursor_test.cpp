// SPDX-License-Identifier: GPL-2.0-or-later
// Record sets and their moves: the cursor rules (BOF, EOF, no current record), the fields by
// ordinal, closed objects, several record sets at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace quillora;
using namespace quillora::engine_test;

namespace {

// The steps of every table of cursor cases; each concern instantiates its own.
TEST_P(Cursor, Steps) {
    const CursorCase& c = GetParam();
    Database db = open();
    Recordset rs = c.dynaset ? db.openDynaset() : db.openTable();
    // The table is walked by book, chapter and verse; the dynaset gets no index and goes by ID.
    if (!c.dynaset) rs.setIndex("VerseIndex");
    // A dyn step replaces rs with a new dynaset opened from db, so both are passed. A failed
    // ASSERT in runSteps leaves only that function: code added after this call would still run.
    runSteps(rs, db, c);
}

// One move past an end is allowed and leaves no current record; a second the same way fails and
// must not shift the position. After prev to BOF and a failing prev, next still lands on 1:1:1,
// not 1:1:2.
const CursorCase MoveCases[] = {
    {"opens on the first", false, {{"read", "1:1:1"}}},
    {"previous from the first gives BOF",
     false,
     {{"prev", "BOF"}, {"prev", fails(dberr::NoCurrentRecord)}, {"next", "1:1:1"}, {"next", "1:1:2"}}},
    {"next from the last gives EOF",
     false,
     {{"last", "66:22:21"},
      {"next", "EOF"},
      {"next", fails(dberr::NoCurrentRecord)},
      {"prev", "66:22:21"},
      {"prev", "66:22:20"}}},
    {"first and last always work",
     false,
     {{"last", "66:22:21"},
      {"first", "1:1:1"},
      {"prev", "BOF"},
      {"last", "66:22:21"},
      {"next", "EOF"},
      {"first", "1:1:1"}}},
    {"dynaset: ID order and ends",
     true,
     {{"read", "1:1:1"},
      {"prev", "BOF"},
      {"last", "66:22:21"},
      {"next", "EOF"},
      {"next", fails(dberr::NoCurrentRecord)}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Cursor, ::testing::ValuesIn(MoveCases), caseName);

TEST_F(Engine, FieldsByOrdinal) {
    Recordset rs = table();
    rs.seek("=", 1, 1, 3);
    EXPECT_EQ(rs.field(FieldID).toInteger(), 3);
    EXPECT_TRUE(rs.field(FieldID).isNumber());
    EXPECT_EQ(rs.field(FieldID).toText(), "3");
    EXPECT_EQ(rs.field(FieldBody).toText(), "And God said, Let there be light: and there was light.");
    // A null note has no optional text and reads as empty text, but asking it for a number is an
    // error, not 0.
    EXPECT_FALSE(rs.field(FieldNote).toOptionalText());
    EXPECT_EQ(rs.field(FieldNote).toText(), "");
    EXPECT_EQ(errorNumber([&] { rs.field(FieldNote).toInteger(); }), dberr::NotSupported);
    EXPECT_EQ(errorNumber([&] { rs.field(6); }), dberr::NoSuchField);
    EXPECT_EQ(errorNumber([&] { rs.field(-1); }), dberr::NoSuchField);
    // Text turns into a number by its leading digits: a blank in front is skipped, a minus sign is
    // taken and reading stops at the first other character, so " 42abc" gives 42. Without digits
    // the result is 0.
    EXPECT_EQ(FieldValue(std::string(" 42abc")).toInteger(), 42);
    EXPECT_EQ(FieldValue(std::string("-7")).toInteger(), -7);
    EXPECT_EQ(FieldValue(std::string("abc")).toInteger(), 0);
}

TEST_F(Engine, ClosedObjects) {
    Workspace ws("Bible", "Admin", "");
    ws.close();
    EXPECT_FALSE(ws.isOpen());
    EXPECT_EQ(errorNumber([&] { ws.openDatabase(path); }), dberr::ObjectClosed);
    Database db = open();
    Recordset rs = db.openTable();
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(errorNumber([&] { db.openTable(); }), dberr::ObjectClosed);
    EXPECT_EQ(rs.field(FieldVerse).toInteger(), 1);  // a record set outlives its database object
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    // On a closed record set the state queries still answer, with both ends true and a count of 0;
    // moves and field reads throw.
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.hasCurrent());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(errorNumber([&] { rs.moveNext(); }), dberr::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { rs.field(0); }), dberr::ObjectClosed);
    // A record set that was never opened fails with the same error as a closed one.
    Recordset never;
    EXPECT_EQ(errorNumber([&] { never.moveFirst(); }), dberr::ObjectClosed);
}

TEST_F(Engine, SeveralRecordSetsAndDatabasesAtOnce) {
    Workspace one("Bible", "Admin", ""), two("Bible", "Admin", "");
    Database a = one.openDatabase(path), b = two.openDatabase(path);
    Recordset t = a.openTable(), d = b.openDynaset(), q = a.openDynaset("SELECT * FROM tblMain WHERE book = 40");
    t.setIndex("VerseIndex");
    // Only t and d are moved: q must still stand on its own first record, though it shares
    // database a with t.
    t.moveLast();
    d.moveNext();
    EXPECT_EQ(ref(t), "66:22:21");
    EXPECT_EQ(ref(d), "1:1:2");
    EXPECT_EQ(ref(q), "40:1:1");
    EXPECT_EQ(q.recordCount(), 25);
}

}  // namespace
