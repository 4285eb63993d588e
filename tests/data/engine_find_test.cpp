// SPDX-License-Identifier: GPL-2.0-or-later
// Finds and query dynasets by criteria: literals are only matched, the fast path agrees with
// SQLite's own evaluation, and notes are found as the file holds them now.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

using namespace quillora;
using namespace quillora::engine_test;
using quillora::test::FixtureVerse;
using quillora::test::TempFolder;
using quillora::test::execFile;

namespace {

// A hit moves to the record found; a miss sets noMatch and leaves the cursor where it was, even at
// BOF or EOF. A next or previous search starts beside the current record, not on it: at 1:5:1,
// which is ID 57, fnext ID = 57 misses. From BOF fnext begins with the first record and from EOF
// fprev begins with the last, so there ID = 1 and ID = 249 are hits.
const CursorCase FindCases[] = {
    {"finds are for dynasets", false, {{"ffirst ID = 1", fails(dberr::NotSupported)}, {"read", "1:1:1"}}},
    {"finds move and misses stay",
     true,
     {{"ffirst body like '*light*'", "1:1:3+hit"},
      {"fnext body like '*light*'", "1:1:4+hit"},
      {"fnext BODY LIKE '*LIGHT*'", "1:1:5+hit"},
      {"fnext body like '*light*'", "1:1:5+miss"},
      {"next", "1:1:6"},
      {"fprev Body Like \"*light*\"", "1:1:5+hit"},
      {"fprev body like '*light*'", "1:1:4+hit"},
      {"fprev body like '*light*'", "1:1:3+hit"},
      {"fprev body like '*light*'", "1:1:3+miss"},
      {"flast body like '*light*'", "1:1:5+hit"},
      {"ffirst body like '*nothing like this*'", "1:1:5+miss"}}},
    {"finds from BOF and EOF",
     true,
     {{"prev", "BOF"},
      {"fnext ID = 1", "1:1:1+hit"},
      {"prev", "BOF"},
      {"fprev ID = 1", "BOF+miss"},
      {"last", "66:22:21"},
      {"next", "EOF"},
      {"fnext ID = 249", "EOF+miss"},
      {"fprev ID = 249", "66:22:21+hit"},
      {"next", "EOF"},
      {"fprev book = 1", "1:50:26+hit"}}},
    {"finds by ID, as after a mode switch",
     true,
     {{"ffirst ID = 57", "1:5:1+hit"},
      {"ffirst ID=57", "1:5:1+hit"},
      {"ffirst ID =1", "1:1:1+hit"},
      {"fnext ID = 57", "1:5:1+hit"},
      {"fnext ID = 57", "1:5:1+miss"},
      {"fprev ID = 0", "1:5:1+miss"}}},
    {"a bad criteria keeps the record",
     true,
     {{"ffirst ID = 57", "1:5:1+hit"}, {"fnext title like 'x'", fails(dberr::SyntaxError)}, {"read", "1:5:1"}}},
    {"an empty query dynaset is at BOF and EOF",
     true,
     {{"dyn ID < 0", "BOF+EOF"},
      {"first", "BOF+EOF"},
      {"last", "BOF+EOF"},
      {"next", fails(dberr::NoCurrentRecord)},
      {"prev", fails(dberr::NoCurrentRecord)},
      {"read", fails(dberr::NoCurrentRecord)},
      {"ffirst ID = 1", "BOF+EOF+miss"}}},
    {"a query dynaset runs over the matches",
     true,
     {{"dyn book = 19 and verse > 4", "19:1:5"},
      {"next", "19:1:6"},
      {"next", "19:150:5"},
      {"next", "19:150:6"},
      {"next", "EOF"},
      {"fprev verse = 5", "19:150:5+hit"},
      {"fprev verse = 6", "19:1:6+hit"},
      {"fprev verse = 6", "19:1:6+miss"},
      {"prev", "19:1:5"},
      {"prev", "BOF"},
      {"fnext chapter = 150", "19:150:5+hit"}}},
};

// These cases run through the Steps test in engine_cursor_test.cpp, since Cursor has no TEST_P of
// its own here: both files must be linked into one test program.
INSTANTIATE_TEST_SUITE_P(Cases, Cursor, ::testing::ValuesIn(FindCases), caseName);

// ---------------------------------------------------------------------------------------------
// Criteria: literals are only matched; the fast path agrees with SQLite's

class Query : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("MIXED.MDB");
        // A verse's ID is its place in this list, counted from 1, and the tests below name verses
        // by ID: one put in the middle renumbers those after it, and any added verse changes the
        // row count of 15. The notes include null, empty and a single blank, which the patterns
        // tell apart: '*' matches the empty note but not a null one, and '?' matches the blank.
        std::vector<FixtureVerse> v = {
            {1, 1, 1, "In the beginning God created the heaven and the earth.", std::nullopt},
            {1, 1, 2, "It's the LORD's; say \"hi\" to him.", std::string("my note on 1:2")},
            {1, 1, 3, "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν", std::nullopt},
            {1, 1, 4, "ΕΝ ΑΡΧΗ ΗΝ Ο ΛΌΓΟΣ", std::string("Greek capitals")},
            {1, 1, 5, "Au commencement était la Parole: ÉCRIT", std::string(" ")},
            {1, 1, 6, "il est écrit", std::string("")},
            {1, 2, 1, "100 cubits; 50 wide * 30 high? [sic]", std::string("numbers *here*")},
            {1, 2, 2, "' or 1=1 --", std::string("'); drop table tblMain; --")},
            {1, 2, 3, "\"); drop table tblMain; --", std::nullopt},
            {2, 1, 1, "love, faith, hope", std::string("LOVE note")},
            {2, 1, 2, "Grace and peace; JOY", std::nullopt},
            {2, 1, 3, "МИР вам", std::string("мир")},
            {40, 1, 1, "The book of the generation of Jesus Christ", std::nullopt},
            {40, 1, 2, "Abraham begat Isaac; and Isaac begat Jacob", std::string("begat")},
            {66, 22, 21, "The grace of our Lord Jesus Christ be with you all. Amen.", std::nullopt},
        };
        test::writeFixtureTranslation(path, v);
        db = Database::open(path);
    }
    // The IDs a query dynaset holds, walked from first to last, so a comparison checks their order
    // as well as which ones they are.
    std::vector<long long> fast(const std::string& criteria) {
        Recordset rs = db.openDynaset("SELECT * FROM tblMain WHERE " + criteria);
        return ids(rs);
    }
    // The IDs met by findFirst / findNext, and by findLast / findPrevious reversed.
    std::vector<long long> byFinds(const std::string& criteria, bool backward) {
        Recordset rs = db.openDynaset();
        std::vector<long long> out;
        // The first find sets noMatch either way, so the loop needs no check for an empty result.
        // Each further find starts beyond the last hit and the loop ends with the first miss; a
        // find that stayed on its hit would never end it.
        backward ? rs.findLast(criteria) : rs.findFirst(criteria);
        while (!rs.noMatch()) {
            out.push_back(rs.field(FieldID).toInteger());
            backward ? rs.findPrevious(criteria) : rs.findNext(criteria);
        }
        // The backward walk meets the highest ID first; reversed, it can be compared with the
        // ascending lists.
        if (backward) std::reverse(out.begin(), out.end());
        return out;
    }

    // Declared before db and so destroyed after it: the database object is gone before its folder.
    TempFolder folder;
    std::string path;
    Database db;
};

// The expected IDs are in ascending order, because the results are compared as sequences and not
// as sets.
struct CriteriaCase {
    const char* criteria;
    std::vector<long long> ids;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside CriteriaCase; a
// failing case is then shown by its criteria.
void PrintTo(const CriteriaCase& c, std::ostream* os) { *os << c.criteria; }

// SetUp runs again for each case, so every criteria meets a freshly written file and cannot be
// affected by the one before it.
class CriteriaCases : public Query, public ::testing::WithParamInterface<CriteriaCase> {};

TEST_P(CriteriaCases, FastEqualsPlainEqualsExpected) {
    const CriteriaCase& c = GetParam();
    // The plain evaluation is checked against the table first and the other three ways against it.
    // If only the first check fails, the expected list and SQLite disagree; if a later one fails,
    // that way of searching differs from SQLite.
    const auto plain = db.selectIdsPlain(c.criteria);
    EXPECT_EQ(plain, c.ids) << "plain: " << c.criteria;
    EXPECT_EQ(fast(c.criteria), plain) << "dynaset: " << c.criteria;
    EXPECT_EQ(byFinds(c.criteria, false), plain) << "finds forward: " << c.criteria;
    EXPECT_EQ(byFinds(c.criteria, true), plain) << "finds backward: " << c.criteria;
    // Several criteria carry the text of a DROP TABLE or an always true condition; the count, read
    // from the file itself, shows that no row was lost.
    EXPECT_EQ(rowCount(path), 15);
}

// Inside a literal a doubled quote stands for one quote. In body like ''' or 1=1 --' the first
// quote opens, the next two give one quote and the last closes, so the pattern is the whole text
// of verse 8 and nothing after it is run as a condition. In patterns # is one digit, so '###
// cubits*' needs the 100 of verse 7, and a special character in brackets stands for itself.
// Numbers are compared without rounding: chapter = 2.0 finds chapter 2, while chapter = 2.5 finds
// nothing.
const CriteriaCase CriteriaTable[] = {
    {"ID = 5", {5}},
    {"ID=5", {5}},
    {"ID =5 or ID= 7", {5, 7}},
    {"book > 39", {13, 14, 15}},
    {"book < 2 and chapter = 2", {7, 8, 9}},
    {"book >= 40 AND NOT book = 66", {13, 14}},
    {"verse <> 1 and book = 2", {11, 12}},
    {"chapter = 2.0 and book = 1", {7, 8, 9}},
    {"chapter = 2.5", {}},
    {"ID <= 2 or ID > 14", {1, 2, 15}},
    {"body like '*'", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"body like ''", {}},
    {"body like '*the*'", {1, 2, 13, 15}},
    {"body like 'the*'", {13, 15}},
    {"body like '*amen.'", {15}},
    {"body like '*grace*'", {11, 15}},
    {"body like '*love*' or body like '*faith*' or body like '*joy*'", {10, 11}},
    {"body like '*grace*' and book = 66", {15}},
    // every pair of the text in one verse that does not hold it; a text across two verses
    {"body like '*theg*'", {}},
    {"body like '*earth.it*'", {}},
    {"body like '*begat isaac; and isaac*'", {14}},
    {"body not like '*e*'", {3, 4, 8, 12}},
    {"not body like '*e*'", {3, 4, 8, 12}},
    {"(body like '*grace*' or body like '*love*') and not book = 66", {10, 11}},
    // quotes, doubled and of the other kind
    {"body like '*it''s*'", {2}},
    {"body like \"*it's*\"", {2}},
    {"body like '*\"hi\"*'", {2}},
    {"body like \"*\"\"hi\"\"*\"", {2}},
    {"body like '*lord''s;*'", {2}},
    // breaking out of the literal is only ever matched
    {"body like '*'' or 1=1 --*'", {8}},
    {"body like \"*\"\"); drop table tblMain; --*\"", {9}},
    {"body like '*\"); drop table tblMain; --*'", {9}},
    {"note like '*''); drop table tblMain; --*'", {8}},
    {"body like ''' or 1=1 --'", {8}},
    {"body like '*; --*' or body like '*) --*'", {9}},
    // pattern characters
    {"body like '*[*]*'", {7}},
    {"body like '*[?]*'", {7}},
    {"body like '*[[]sic]*'", {7}},
    {"body like '### cubits*'", {7}},
    {"body like '*# wide*'", {7}},
    {"body like '*## wide*'", {7}},
    {"body like '*l?ve*'", {10}},
    {"body like '*[jk]oy*'", {11}},
    {"body like '[!a-z]*'", {3, 4, 7, 8, 9, 12}},
    {"body like '[a-c]*'", {5, 14}},
    {"body like '*b?gat*b?gat*'", {14}},
    // letter case in every script; a letter typed without marks matches it with any, one typed
    // with a mark only that mark
    {"body like '*LORD*'", {2, 15}},
    {"body like '*lord*'", {2, 15}},
    {"body like '*λόγος*'", {3, 4}},
    {"body like '*ΛΌΓΟΣ*'", {3, 4}},
    {"body like '*λογος*'", {3, 4}},
    {"body like '*λὸγος*'", {}},
    {"body like '*écrit*'", {5, 6}},
    {"body like '*ÉCRIT'", {5, 6}},
    {"body like '*ecrit*'", {5, 6}},
    {"body like '*мир*'", {12}},
    {"body like '*ἀρχῇ*'", {3}},
    // notes: a null note matches no pattern, so NOT LIKE is true for it
    {"note like '*'", {2, 4, 5, 6, 7, 8, 10, 12, 14}},
    {"note like ''", {6}},
    {"note like '**'", {2, 4, 5, 6, 7, 8, 10, 12, 14}},
    {"note like '?'", {5}},
    {"note not like '*'", {1, 3, 9, 11, 13, 15}},
    {"not note like '*note*'", {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}},
    {"note like '*note*'", {2, 10}},
    {"note like '*МИР*'", {12}},
    {"note like '*[*]here[*]*'", {7}},
    {"note like '*love*' or body like '*love*'", {10}},
    {"note like '*begat*' and body like '*begat*'", {14}},
};

// Without a naming function the cases are numbered by their place in the table, so a row put in
// the middle renames the tests after it.
INSTANTIATE_TEST_SUITE_P(All, CriteriaCases, ::testing::ValuesIn(CriteriaTable));

TEST_F(Query, SyntaxErrorsFromEveryEntry) {
    // In turn: a column that criteria do not know, a literal left open, words after a complete
    // condition, a second statement, = on a text column, LIKE on a number column, and a doubled
    // quote that does not close its literal, which therefore runs to the end.
    for (const std::string bad : {"title like 'x'", "body like 'x", "ID = 1 junk", "ID = 1; DROP TABLE tblMain",
                                  "body = 1", "ID like '1'", "body like '*'' or 1=1 --"}) {
        EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE " + bad); }), dberr::SyntaxError)
            << bad;
        EXPECT_EQ(errorNumber([&] { db.selectIdsPlain(bad); }), dberr::SyntaxError) << bad;
        Recordset rs = db.openDynaset();
        // Moved off the first record, so that ID 2 below shows the failed find left the cursor
        // alone; on the first record a reset to the start would go unnoticed.
        rs.moveNext();
        EXPECT_EQ(errorNumber([&] { rs.findNext(bad); }), dberr::SyntaxError) << bad;
        EXPECT_EQ(rs.field(FieldID).toInteger(), 2);
    }
    // The whole statement is checked, not just its criteria: a second statement after the
    // semicolon is refused, and so is one that does not begin as a SELECT.
    EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE ID = 1; DELETE FROM tblMain"); }),
              dberr::SyntaxError);
    EXPECT_EQ(errorNumber([&] { db.openDynaset("DELETE FROM tblMain WHERE ID = 1"); }), dberr::SyntaxError);
    EXPECT_EQ(rowCount(path), 15);
    // keywords in any case, a trailing ';'
    Recordset rs = db.openDynaset("select * FROM TBLMAIN where BODY LIKE '*grace*' AND BOOK=66;");
    // Verse 11 also holds "grace" but is in book 2, so a result of 15 alone shows that both
    // conditions were applied.
    EXPECT_EQ(ids(rs), (std::vector<long long>{15}));
}

TEST_F(Query, FindsCacheFollowsNoteChanges) {
    Recordset rs = db.openDynaset();
    // This miss comes first on purpose: the same criteria is repeated on the same record set after
    // the note is written, so a remembered result would give the wrong answer.
    rs.findFirst("note like '*fresh*'");
    EXPECT_TRUE(rs.noMatch());
    // edit works on the current record, so the find has to land on ID 3 before the note is set.
    rs.findFirst("ID = 3");
    rs.edit();
    rs.setField(FieldNote, std::string("a FRESH note"));
    rs.update();
    rs.moveFirst();
    rs.findFirst("note like '*fresh*'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field(FieldID).toInteger(), 3);
    // The plain evaluation and a new query dynaset must see the change too, not just the record
    // set that made it.
    EXPECT_EQ(db.selectIdsPlain("note like '*fresh*'"), (std::vector<long long>{3}));
    Recordset q = db.openDynaset("SELECT * FROM tblMain WHERE note like '*fresh*'");
    EXPECT_EQ(ids(q), (std::vector<long long>{3}));
}

// The open connection reads the file's first pages through a mapping and the rest from the
// file: a note written there by another connection is found in either part.
TEST_F(Query, ANoteSearchFindsWhatAnotherConnectionWroteAnywhereInTheFile) {
    // Notes of a megabyte take the file well past the mapped part; the write of another
    // connection goes into the log, which the reads must prefer to the mapped pages.
    db.close();
    // Fourteen of the fifteen rows get a note of 1,000,000 characters, about 14 MB in all. ID 2 is
    // left out because its old note is the value that updateNoteIf is given below.
    test::execFile(path, "UPDATE tblMain SET note = printf('%.*c', 1000000, 'x') WHERE ID <> 2");
    // 12u << 20 is 12,582,912 bytes. A smaller file would not have the part beyond the mapping
    // that this test is about, so the test stops here.
    ASSERT_GT(std::filesystem::file_size(path), 12u << 20);
    db = Database::open(path);
    Recordset rs = db.openDynaset();
    // Both searches miss on rs before anything is written, and rs stays open: the later hits must
    // come from a fresh read and not from a reopened file.
    for (const char* text : {"*early*", "*late*"}) {
        rs.findFirst(std::string("note like '") + text + "'");
        EXPECT_TRUE(rs.noMatch()) << text;
    }
    Database other = Database::open(path);
    Recordset writer = other.openDynaset();
    writer.findFirst("ID = 2");
    // The first text is the note as it stands and the second its replacement. This write goes
    // through the engine and the next one through plain SQL, so both ways of changing the file
    // from outside db are met.
    EXPECT_TRUE(writer.updateNoteIf(std::string("my note on 1:2"), std::string("an early note")).stored);
    test::execFile(path, "UPDATE tblMain SET note = 'a late note' WHERE ID = 15");
    // Each search starts again from the first record, so the second does not depend on where the
    // first one stopped.
    for (const auto& [text, id] : {std::pair{"*early*", 2}, std::pair{"*late*", 15}}) {
        rs.findFirst(std::string("note like '") + text + "'");
        ASSERT_FALSE(rs.noMatch()) << text;
        EXPECT_EQ(rs.field(FieldID).toInteger(), id) << text;
    }
}

// Notes are not held: a note find sees what another connection wrote a moment ago.
TEST_F(Engine, NoteFindsSeeNotesWrittenElsewhere) {
    Database db = open();
    Recordset rs = db.openDynaset();
    // The criteria is searched once before the note exists, through the cache that the fixture's
    // open passes in, so that anything kept from this search would show up below.
    rs.findFirst("note like '*lamp*'");
    EXPECT_TRUE(rs.noMatch());
    // The write bypasses db and rs entirely; nothing in this program tells them that the note has
    // changed. The capitals also need the match to ignore letter case.
    execFile(path, "UPDATE tblMain SET note = 'A LAMP unto my feet' WHERE ID = 7");
    rs.findFirst("note like '*lamp*'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field(FieldID).toInteger(), 7);
    Recordset query = db.openDynaset("SELECT * FROM tblMain WHERE note like '*lamp*'");
    EXPECT_EQ(ids(query), (std::vector<long long>{7}));
    // The other direction: a note that was found a moment ago must stop matching once it is null
    // again.
    execFile(path, "UPDATE tblMain SET note = NULL WHERE ID = 7");
    rs.findFirst("note like '*lamp*'");
    EXPECT_TRUE(rs.noMatch());
}

// The whole King James text: the fast path and SQLite agree on every criteria here.
TEST(FullText, FastEqualsPlain) {
    const std::string kjv = test::kjvPath();
    Database db = Database::open(kjv);
    // Guards against a short sample in place of the full text, on which the comparisons below
    // would prove little.
    EXPECT_TRUE(db.openTable().recordCount() > 31000);
    const struct {
        const char* criteria;
        // 0 is a real expectation here, as for note like '*' in a text without notes, so the mark
        // for an unchecked count has to be negative. The cases marked so still compare the two
        // evaluations with each other.
        long long count;  // -1: not checked
    } cases[] = {
        {"body like '*love*'", 546},
        {"body like '*love*' or body like '*faith*' or body like '*hope*' or body like '*grace*' or "
         "body like '*mercy*' or body like '*peace*' or body like '*joy*'",
         1896},
        {"body like '*LORD*' and book < 40", -1},
        {"body like 'and*'", -1},
        {"body like '*l?ve*th*'", -1},
        {"body like '*[!a-z ,.;:]*'", -1},
        {"not body like '*the*' and book = 19", -1},
        {"body like '*#*'", -1},
        {"chapter = 119 and verse > 170", -1},
        {"body like '*' and ID < 10", 9},
        {"note like '*'", 0},
        {"not note like '*'", -1},
        {"body like '*Jesus wept*'", 1},
    };
    for (const auto& c : cases) {
        const auto plain = db.selectIdsPlain(c.criteria);
        Recordset rs = db.openDynaset(std::string("SELECT * FROM tblMain WHERE ") + c.criteria);
        // The sequences are compared, so the same verses in another order would fail as well.
        EXPECT_EQ(ids(rs), plain) << c.criteria;
        if (c.count >= 0) {
            EXPECT_EQ(static_cast<long long>(plain.size()), c.count) << c.criteria;
        }
    }
    // and finds walk the same verses
    Recordset rs = db.openDynaset();
    std::vector<long long> found;
    // Each findNext continues behind the current hit, so a verse that holds the word twice is
    // still listed once.
    for (rs.findFirst("body like '*love*'"); !rs.noMatch(); rs.findNext("body like '*love*'"))
        found.push_back(rs.field(FieldID).toInteger());
    EXPECT_EQ(found, db.selectIdsPlain("body like '*love*'"));
}

}  // namespace
