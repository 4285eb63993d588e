// SPDX-License-Identifier: GPL-2.0-or-later
// Seeks on the verse index of a table: hits, misses, the comparisons, and the order they run in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace quillora;
using namespace quillora::engine_test;
using quillora::test::FixtureVerse;

namespace {

// The steps of a case run in order on one record set, so each expectation depends on where the
// step before left the cursor. After "seek 1 3 1" misses, next and prev fail for want of a record
// to move from, while first works and still reports the earlier miss.
const CursorCase SeekCases[] = {
    {"seek hits",
     false,
     {{"seek 19 150 6", "19:150:6+hit"}, {"next", "20:1:1"}, {"seek 1 1 1", "1:1:1+hit"}, {"prev", "BOF"}}},
    {"seek at both ends",
     false,
     {{"seek 66 22 21", "66:22:21+hit"}, {"next", "EOF"}, {"seek 1 1 1", "1:1:1"}, {"prev", "BOF"}}},
    {"seek decimals of whole value",
     false,
     {{"seek 2 3.0 4.0", "2:3:4+hit"}, {"seek 2 2.5 1", "none+miss"}, {"seek 1.5 1 1", "none+miss"}}},
    {"a missed seek leaves no record",
     false,
     {{"seek 1 3 1", "none+miss"},
      {"next", fails(dberr::NoCurrentRecord)},
      {"prev", fails(dberr::NoCurrentRecord)},
      {"read", fails(dberr::NoCurrentRecord)},
      {"first", "1:1:1+miss"}}},
    {"a miss after a hit",
     false,
     {{"seek 1 2 3", "1:2:3+hit"}, {"seek 1 2 26", "none+miss"}, {"last", "66:22:21"}, {"seek 1 2 25", "1:2:25+hit"}}},
    {"seek past the ends",
     false,
     {{"seek 0 1 1", "none+miss"}, {"seek 67 1 1", "none+miss"}, {"seek 66 22 22", "none+miss"}, {"last", "66:22:21"}}},
    {"dynaset: no seek", true, {{"seek 1 1 1", fails(dberr::NotSupported)}, {"read", "1:1:1"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Cursor, ::testing::ValuesIn(SeekCases), caseName);

TEST_F(Engine, TableRunsInVerseOrderAndDynasetInIdOrder) {
    const std::string shuffled = folder.file("SHUFFLED.MDB");
    // IDs follow the order of this list, 1 to 4, and verse order is the exact reverse, so neither
    // order can pass for the other.
    std::vector<FixtureVerse> verses = {{2, 1, 1, "Exodus one", {}},
                                        {1, 2, 1, "Genesis two", {}},
                                        {1, 1, 2, "Genesis 1:2", {}},
                                        {1, 1, 1, "Genesis 1:1", {}}};
    test::writeFixtureTranslation(shuffled, verses);
    Database db = Database::open(shuffled);
    Recordset t = db.openTable();
    t.setIndex("VerseIndex");
    EXPECT_EQ(ids(t), (std::vector<long long>{4, 3, 2, 1}));
    t.seek("=", 1, 2, 1);
    EXPECT_EQ(t.field(FieldID).toInteger(), 2);
    t.moveNext();
    EXPECT_EQ(t.field(FieldBody).toText(), "Exodus one");
    Recordset d = db.openDynaset();
    EXPECT_EQ(ids(d), (std::vector<long long>{1, 2, 3, 4}));
    EXPECT_EQ(errorNumber([&] { t.seek("~", 1, 1, 1); }), dberr::NotSupported);
    // There is no 1:1:3, so ">=" lands on the next verse in index order, 1:2:1. Nothing lies
    // before 1:1:1, so "<" misses. "<=" with 1:5:0 falls back to the last verse not beyond it,
    // 1:2:1 again, and does not run on into book 2.
    t.seek(">=", 1, 1, 3);
    EXPECT_EQ(ref(t), "1:2:1");
    t.seek("<", 1, 1, 1);
    EXPECT_TRUE(t.noMatch());
    t.seek("<=", 1, 5, 0);
    EXPECT_EQ(ref(t), "1:2:1");
}

}  // namespace
