// The verse database engine: opening files (good and bad), record sets and their cursor rules,
// seeks, finds, query dynasets, the note update, and the fast path against the plain one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine.h"
#include "files.h"
#include "fixture_translation.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::FixtureVerse;
using quillora::test::TempFolder;
using quillora::test::execFile;

namespace {

// Runs f and returns the number of the DbError it throws, or 0 if it throws none, so a single
// comparison checks both that a call fails and how. Exceptions of other types pass through and
// fail the test.
int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

// Returns the message where errorNumber returns the number. A test that checks both runs the
// failing call twice, so that call must fail the same way each time.
std::string errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.what();
    }
    return "";
}

// Writes the current record in the form the expectations use, such as 19:150:6. It needs a current
// record, since field throws NoCurrentRecord without one.
std::string ref(const Recordset& rs) {
    return std::to_string(rs.field(FieldBook).toInteger()) + ":" + std::to_string(rs.field(FieldChapter).toInteger()) +
           ":" + std::to_string(rs.field(FieldVerse).toInteger());
}

// The IDs of a record set, first to last.
std::vector<long long> ids(Recordset& rs) {
    std::vector<long long> out;
    // An empty record set is answered here, and so is a closed one, whose count is 0 but whose
    // moveFirst would throw ObjectClosed.
    if (rs.recordCount() == 0) return out;
    rs.moveFirst();
    // The walk ends at EOF, so the caller's record set has no current record afterwards.
    while (!rs.eof()) {
        out.push_back(rs.field(FieldID).toInteger());
        rs.moveNext();
    }
    return out;
}

long long rowCount(const std::string& path) {
    // Counts through the file helper and not the engine, so a mistake in the engine's own count
    // cannot hide a lost row. count(*) yields one row that is not NULL, so taking the first value
    // is sound.
    return std::stoll(*test::queryFile(path, "SELECT count(*) FROM tblMain")[0][0]);
}

// GoogleTest builds a new object for each test, so each gets its own folder, its own file and an
// empty cache, and may change, lock or delete the file freely.
class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("KJV.MDB");
        test::writeFixtureTranslation(path, test::sampleVerses());
    }
    // Through a cache, as the program opens: what it keeps must never hide a change.
    Database open() { return Workspace("Bible", "Admin", "").openDatabase(path, &cache); }
    Recordset table() {
        // The Database is a temporary that is gone after this statement. Tests that use table()
        // therefore also rely on a record set keeping its file open by itself.
        Recordset rs = open().openTable();
        rs.setIndex("VerseIndex");
        return rs;
    }

    TempFolder folder;
    std::string path;
    // open() passes on the address of this cache. As a member it outlives the databases and record
    // sets local to a test body, which still may use it while they close.
    VerseTextCache cache;
};

// ---------------------------------------------------------------------------------------------
// Opening files

TEST_F(Engine, OpensAGoodFileWritable) {
    Workspace ws("Bible", "Admin", "");
    EXPECT_TRUE(ws.isOpen());
    EXPECT_EQ(ws.name(), "Bible");
    // No cache is handed over here, unlike in open(), so the checks below hold for the plain open
    // as well.
    Database db = ws.openDatabase(path);
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(db.isReadOnly());
    EXPECT_EQ(db.path(), path);
    Recordset rs = db.openTable();
    // 249 is the number of sample verses, and the note and cursor tests count on it too: ID 249 is
    // their last record, 66:22:21.
    EXPECT_EQ(rs.recordCount(), 249);
    EXPECT_EQ(rs.kind(), Recordset::Kind::Table);
    EXPECT_EQ(rs.field(FieldBody).toText(), "In the beginning God created the heaven and the earth.");
    EXPECT_TRUE(rs.field(FieldNote).isNull());
}

TEST_F(Engine, MissingFolderAndEmptyNamesAreFileNotFound) {
    const std::string missing = folder.file("NOPE.MDB");
    EXPECT_EQ(errorNumber([&] { Database::open(missing); }), dberr::FileNotFound);
    EXPECT_NE(errorText([&] { Database::open(missing); }).find(missing), std::string::npos);
    // The name looks like a database but belongs to a folder. It shares the number of a missing
    // file, so the message must say "folder" to be of help.
    const std::string sub = folder.folder("sub.mdb");
    EXPECT_EQ(errorNumber([&] { Database::open(sub); }), dberr::FileNotFound);
    EXPECT_NE(errorText([&] { Database::open(sub); }).find("folder"), std::string::npos);
    // The empty name is refused with FileNotFound and its own wording. Passed straight to SQLite
    // it would open a temporary database and appear to work.
    EXPECT_EQ(errorNumber([&] { Database::open(""); }), dberr::FileNotFound);
    EXPECT_NE(errorText([&] { Database::open(""); }).find("empty"), std::string::npos);
}

TEST_F(Engine, GarbageIsNotADatabase) {
    const std::string garbage = folder.file("GARBAGE.MDB");
    test::makeGarbageFile(garbage);
    EXPECT_EQ(errorNumber([&] { Database::open(garbage); }), dberr::NotADatabase);
    const std::string text = errorText([&] { Database::open(garbage); });
    EXPECT_NE(text.find("not a database"), std::string::npos) << text;
    EXPECT_NE(text.find(garbage), std::string::npos) << text;
    // random bytes, and a header that is only the magic text
    const std::string random = folder.file("RANDOM.MDB");
    {
        // The block ends the stream's life, which flushes and closes the file before it is opened
        // as a database.
        std::ofstream out(random, std::ios::binary);
        unsigned x = 12345;
        for (int i = 0; i < 10000; ++i) {
            // Unsigned arithmetic wraps, so the sequence is well defined and the same on each run.
            // From 12345 the first value is 3554416254, and the byte taken from its bits 16 to 23
            // is 0xDC.
            x = x * 1103515245u + 12345u;
            out.put(static_cast<char>(x >> 16));
        }
    }
    EXPECT_EQ(errorNumber([&] { Database::open(random); }), dberr::NotADatabase);
    const std::string magic = folder.file("MAGIC.MDB");
    {
        std::ofstream out(magic, std::ios::binary);
        // The length is given because the sixteenth byte is a zero that belongs to SQLite's header
        // text. The file is then 216 bytes long: the first check on the text passes, and the
        // fields behind it must give the file away.
        out.write("SQLite format 3\0", 16);
        out << std::string(200, 'x');
    }
    EXPECT_EQ(errorNumber([&] { Database::open(magic).openTable(); }), dberr::NotADatabase);
}

TEST_F(Engine, AnEmptyFileIsAnEmptyDatabaseWithoutTblMain) {
    const std::string empty = folder.file("EMPTY.MDB");
    { std::ofstream out(empty); }
    // Zero bytes are a valid empty database to SQLite. The open must succeed, and each way of
    // asking for verses must then report the missing table along with the file's path.
    Database db = Database::open(empty);
    EXPECT_EQ(errorNumber([&] { db.openTable(); }), dberr::NoSuchTable);
    EXPECT_NE(errorText([&] { db.openTable(); }).find(empty), std::string::npos);
    EXPECT_EQ(errorNumber([&] { db.openDynaset(); }), dberr::NoSuchTable);
    EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE ID = 1"); }), dberr::NoSuchTable);
}

TEST_F(Engine, TruncatedCopiesFailCleanly) {
    const auto whole = test::readWholeFile(path);
    ASSERT_TRUE(whole);
    // Cuts on and next to the borders of the format: the 16-byte header text, the 100-byte header,
    // multiples of 4096, and finally cuts measured from the real size. One byte either side of a
    // border catches a length check that is off by one.
    const std::vector<size_t> sizes = {1,
                                       15,
                                       16,
                                       50,
                                       99,
                                       100,
                                       101,
                                       512,
                                       1024,
                                       4095,
                                       4096,
                                       4097,
                                       8192,
                                       whole->size() / 2,
                                       whole->size() - 4096,
                                       whole->size() - 1};
    int refused = 0;
    for (size_t size : sizes) {
        // Drops sizes that would not shorten the file, including the wrapped result of size() -
        // 4096 should the fixture ever be smaller than that.
        if (size >= whole->size()) continue;
        const std::string cut = folder.file("CUT" + std::to_string(size) + ".MDB");
        {
            std::ofstream out(cut, std::ios::binary);
            out.write(whole->data(), static_cast<std::streamsize>(size));
        }
        // Either an error of the engine or a usable file; never a crash or a hang.
        try {
            Database db = Database::open(cut);
            Recordset rs = db.openTable();
            rs.setIndex("VerseIndex");
            // The whole table is walked in index order and each body read, so that damage far
            // behind the header is met too.
            while (!rs.eof()) {
                rs.field(FieldBody);
                rs.moveNext();
            }
        } catch (const DbError& e) {
            // Counted so that the check after the loop can prove some cuts were refused; otherwise
            // the test would pass without ever looking at an error.
            ++refused;
            EXPECT_TRUE(e.number() == dberr::NotADatabase || e.number() == dberr::NoSuchTable ||
                        e.number() == dberr::NoSuchIndex)
                << size << ": " << e.number() << " " << e.what();
        }
    }
    EXPECT_GT(refused, 0);
    // A cut inside the header is not a database.
    const std::string header = folder.file("CUT50.MDB");
    // The file is the one the loop wrote for size 50. If 50 left the list, the path would not
    // exist and the error would be FileNotFound.
    EXPECT_EQ(errorNumber([&] { Database::open(header).openTable(); }), dberr::NotADatabase);
}

TEST_F(Engine, OtherTablesFieldsAndIndexes) {
    const std::string other = folder.file("OTHER.MDB");
    execFile(other, "CREATE TABLE verses (ID INTEGER, body TEXT); INSERT INTO verses VALUES (1, 'x');");
    EXPECT_EQ(errorNumber([&] { Database::open(other).openTable(); }), dberr::NoSuchTable);
    EXPECT_NE(errorText([&] { Database::open(other).openTable(); }).find(other), std::string::npos);

    const std::string noNote = folder.file("NONOTE.MDB");
    execFile(noNote,
             "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT);"
             "INSERT INTO tblMain VALUES (1, 1, 1, 1, 'x');");
    // The column check belongs to opening: the table and the dynaset both refuse at once, and the
    // message quotes the field that is missing.
    EXPECT_EQ(errorNumber([&] { Database::open(noNote).openDynaset(); }), dberr::NoSuchField);
    EXPECT_NE(errorText([&] { Database::open(noNote).openTable(); }).find("'note'"), std::string::npos);

    // Names in other letter case are the same fields; without VerseIndex setIndex fails.
    const std::string noIndex = folder.file("NOINDEX.MDB");
    execFile(noIndex,
             "CREATE TABLE TBLMAIN (id INTEGER PRIMARY KEY, BOOK INTEGER, Chapter INTEGER, VERSE INTEGER, Body TEXT, "
             "NOTE TEXT);"
             "INSERT INTO TBLMAIN VALUES (1, 1, 1, 1, 'x', NULL);"
             "CREATE INDEX OtherIndex ON TBLMAIN (body);");
    Recordset rs = Database::open(noIndex).openTable();
    EXPECT_EQ(rs.field(FieldBody).toText(), "x");
    EXPECT_EQ(errorNumber([&] { rs.setIndex("VerseIndex"); }), dberr::NoSuchIndex);
    EXPECT_EQ(errorNumber([&] { rs.setIndex("OtherIndex"); }), dberr::NoSuchIndex);
    // After two refused setIndex calls the table has no index in use, so the seek has nothing to
    // run on and is refused as well.
    EXPECT_EQ(errorNumber([&] { rs.seek("=", 1, 1, 1); }), dberr::NotSupported);

    Recordset good = open().openTable();
    // Index names ignore letter case, just as the table and column names above do.
    EXPECT_NO_THROW(good.setIndex("verseindex"));
    EXPECT_EQ(errorNumber([&] { good.setIndex("PrimaryKey"); }), dberr::NoSuchIndex);
    Recordset dyn = open().openDynaset();
    EXPECT_EQ(errorNumber([&] { dyn.setIndex("VerseIndex"); }), dberr::NotSupported);
}

TEST_F(Engine, ReadsOddValuesAsStored) {
    const std::string odd = folder.file("ODD.MDB");
    execFile(odd,
             "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, "
             "note TEXT);"
             "CREATE INDEX VerseIndex ON tblMain (book, chapter, verse);"
             "INSERT INTO tblMain VALUES (1, 0, 1, 1, NULL, NULL);"
             "INSERT INTO tblMain VALUES (2, 67, 1, 1, 'last', '');"
             "INSERT INTO tblMain VALUES (3, 1, 1, 1, 'first', ' ');");
    Recordset rs = Database::open(odd).openTable();
    EXPECT_EQ(rs.field(FieldBook).toInteger(), 0);
    // toText turns NULL into empty text without complaint. Code that must tell the two apart has
    // to ask isNull, as the lines on the note do.
    EXPECT_EQ(rs.field(FieldBody).toText(), "");
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    rs.moveNext();
    EXPECT_EQ(rs.field(FieldBook).toInteger(), 67);
    EXPECT_FALSE(rs.field(FieldNote).isNull());
    EXPECT_EQ(rs.field(FieldNote).toText(), "");
    // The index is chosen after the record set has already moved; ids starts again from the first
    // record, so the new order shows in full.
    rs.setIndex("VerseIndex");  // (book, chapter, verse) order: 0, 1, 67
    EXPECT_EQ(ids(rs), (std::vector<long long>{1, 3, 2}));
    Database db = Database::open(odd);
    // Null bodies and null notes differ in criteria: the null body of row 1 matches the empty
    // pattern as if it were empty text, while its null note matches nothing further down.
    EXPECT_EQ(db.selectIdsPlain("body like ''"), (std::vector<long long>{1}));
    Recordset emptyBodies = db.openDynaset("SELECT * FROM tblMain WHERE body like ''");
    EXPECT_EQ(ids(emptyBodies), (std::vector<long long>{1}));
    // a note of one blank matches an empty search text, an empty note too, a null note never
    EXPECT_EQ(db.selectIdsPlain("note like '**'"), (std::vector<long long>{2, 3}));
    Recordset notes = db.openDynaset("SELECT * FROM tblMain WHERE note like '**'");
    EXPECT_EQ(ids(notes), (std::vector<long long>{2, 3}));
}

// ---------------------------------------------------------------------------------------------
// Cursor rules: a table of cases. Each step is an operation and what must follow it.

struct Step {
    const char* op;      // first, last, next, prev, seek b c v, dyn <criteria>, ffirst/fnext/fprev/flast <criteria>
    const char* expect;  // "b:c:v" current record, "BOF", "EOF", "BOF+EOF", "none" (no current, not BOF/EOF),
                         // "err N" (fails with N), and a "+miss" / "+hit" suffix for noMatch
};

// dynaset chooses the record set a case runs on: a table with VerseIndex, which can seek, or a
// dynaset in ID order, which can find. The name also becomes part of the test name with its
// punctuation replaced, so two names must differ in more than punctuation.
struct CursorCase {
    const char* name;
    bool dynaset;
    std::vector<Step> steps;
};

// Runs the steps on one record set and checks the cursor after each. The record set comes by
// reference because a "dyn" step puts a new one in its place, and the later steps must run on that
// one.
void runSteps(Recordset& rs, Database& db, const CursorCase& c) {
    int n = 0;
    for (const Step& s : c.steps) {
        ++n;
        const std::string op = s.op;
        // A copy, because the suffix for noMatch is cut off below before the rest is compared.
        std::string expect = s.expect;
        SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(n) + ": " + op + " -> " + expect);
        int error = 0;
        try {
            // Words with an argument are recognised by their start: rfind with position 0 can
            // match only at the beginning. The length cut off counts the blank too, so "ffirst ID
            // = 57" passes "ID = 57" on.
            if (op == "first")
                rs.moveFirst();
            else if (op == "last")
                rs.moveLast();
            else if (op == "next")
                rs.moveNext();
            else if (op == "prev")
                rs.movePrevious();
            else if (op.rfind("seek ", 0) == 0) {
                // Read as doubles so that a case can ask for chapter 2.5, which must miss, or 3.0,
                // which must hit chapter 3. A seek step has to give all three numbers.
                double b, ch, v;
                std::sscanf(op.c_str() + 5, "%lf %lf %lf", &b, &ch, &v);
                rs.seek("=", b, ch, v);
            } else if (op.rfind("dyn ", 0) == 0) {
                rs = db.openDynaset("SELECT * FROM tblMain WHERE " + op.substr(4));
            } else if (op.rfind("ffirst ", 0) == 0)
                rs.findFirst(op.substr(7));
            else if (op.rfind("fnext ", 0) == 0)
                rs.findNext(op.substr(6));
            else if (op.rfind("fprev ", 0) == 0)
                rs.findPrevious(op.substr(6));
            else if (op.rfind("flast ", 0) == 0)
                rs.findLast(op.substr(6));
            else if (op == "read")
                rs.field(FieldID);
            else
                FAIL() << "unknown op " << op;
        } catch (const DbError& e) {
            // The error is kept and judged below, since for some steps it is the result they ask
            // for.
            error = e.number();
        }
        if (expect.rfind("err ", 0) == 0) {
            // With an expected error the cursor is not looked at here. A case that cares adds a
            // step after it, as "read" does after the bad criteria.
            EXPECT_EQ(error, std::stoi(expect.substr(4)));
            continue;
        }
        // Stops the whole case: the following steps would start from the wrong place and only add
        // misleading failures.
        ASSERT_EQ(error, 0);
        // The suffix is optional, and without one noMatch is not checked. "19:150:6+hit" first
        // checks noMatch and is then cut to "19:150:6" for the comparison with ref.
        if (auto plus = expect.find("+miss"); plus != std::string::npos) {
            EXPECT_TRUE(rs.noMatch());
            expect.erase(plus);
        } else if (auto hit = expect.find("+hit"); hit != std::string::npos) {
            EXPECT_FALSE(rs.noMatch());
            expect.erase(hit);
        }
        if (expect == "BOF") {
            EXPECT_TRUE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "EOF") {
            EXPECT_FALSE(rs.bof());
            EXPECT_TRUE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "BOF+EOF") {
            EXPECT_TRUE(rs.bof());
            EXPECT_TRUE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "none") {
            // The state after a missed seek: no current record, yet neither end reached. A loop
            // that tests only eof() would not notice it.
            EXPECT_FALSE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
            EXPECT_EQ(errorNumber([&] { rs.field(FieldBook); }), dberr::NoCurrentRecord);
        } else {
            EXPECT_TRUE(rs.hasCurrent());
            EXPECT_FALSE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_EQ(ref(rs), expect);
        }
        if (!rs.hasCurrent()) {
            // Holds for all the states without a record, BOF, EOF and both together as well as
            // "none": reading must fail and not return the values of the last record.
            EXPECT_EQ(errorNumber([&] { rs.field(FieldID); }), dberr::NoCurrentRecord);
        }
    }
}

// GoogleTest finds this by the argument's type and prints the name in its reports; without it the
// parameter would appear as raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class Cursor : public Engine, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(Cursor, Steps) {
    const CursorCase& c = GetParam();
    Database db = open();
    Recordset rs = c.dynaset ? db.openDynaset() : db.openTable();
    // Needed before any seek and for verse order. A dynaset would refuse the call with
    // NotSupported.
    if (!c.dynaset) rs.setIndex("VerseIndex");
    runSteps(rs, db, c);
}

// Expected errors are written as bare numbers: 3021 is what a step gives that needs a current
// record and has none, 3251 what a call gives that this kind of record set does not offer. BOF and
// EOF are places one step outside the records: from BOF next returns to the first record and prev
// fails, and at EOF it is the other way round.
const CursorCase CursorCases[] = {
    {"opens on the first", false, {{"read", "1:1:1"}}},
    {"previous from the first gives BOF",
     false,
     {{"prev", "BOF"}, {"prev", "err 3021"}, {"next", "1:1:1"}, {"next", "1:1:2"}}},
    {"next from the last gives EOF",
     false,
     {{"last", "66:22:21"}, {"next", "EOF"}, {"next", "err 3021"}, {"prev", "66:22:21"}, {"prev", "66:22:20"}}},
    {"first and last always work",
     false,
     {{"last", "66:22:21"},
      {"first", "1:1:1"},
      {"prev", "BOF"},
      {"last", "66:22:21"},
      {"next", "EOF"},
      {"first", "1:1:1"}}},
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
      {"next", "err 3021"},
      {"prev", "err 3021"},
      {"read", "err 3021"},
      {"first", "1:1:1+miss"}}},
    {"a miss after a hit",
     false,
     {{"seek 1 2 3", "1:2:3+hit"}, {"seek 1 2 26", "none+miss"}, {"last", "66:22:21"}, {"seek 1 2 25", "1:2:25+hit"}}},
    {"seek past the ends",
     false,
     {{"seek 0 1 1", "none+miss"}, {"seek 67 1 1", "none+miss"}, {"seek 66 22 22", "none+miss"}, {"last", "66:22:21"}}},
    {"finds are for dynasets", false, {{"ffirst ID = 1", "err 3251"}, {"read", "1:1:1"}}},
    {"dynaset: ID order and ends",
     true,
     {{"read", "1:1:1"}, {"prev", "BOF"}, {"last", "66:22:21"}, {"next", "EOF"}, {"next", "err 3021"}}},
    {"dynaset: no seek", true, {{"seek 1 1 1", "err 3251"}, {"read", "1:1:1"}}},
};

std::vector<CursorCase> cursorCases() {
    std::vector<CursorCase> cases(std::begin(CursorCases), std::end(CursorCases));
    // The word is in 1:1:3, 1:1:4 and 1:1:5. findNext and findPrevious start beside the current
    // record and leave it out, so at 1:1:5 the search forward misses and the one backward gives
    // 1:1:4. A miss keeps the record: next after it goes on to 1:1:6.
    cases.push_back({"finds move and misses stay",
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
                      {"ffirst body like '*nothing like this*'", "1:1:5+miss"}}});
    // From BOF a find forward takes in the first record, and from EOF a find backward takes in the
    // last. Searching off the end misses and leaves the cursor at BOF or EOF.
    cases.push_back({"finds from BOF and EOF",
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
                      {"fprev book = 1", "1:50:26+hit"}}});
    // findFirst begins at the start each time, so asking for ID 57 twice hits twice. findNext
    // begins after the current record, so its second try misses and stays on 1:5:1.
    cases.push_back({"finds by ID, as after a mode switch",
                     true,
                     {{"ffirst ID = 57", "1:5:1+hit"},
                      {"ffirst ID=57", "1:5:1+hit"},
                      {"ffirst ID =1", "1:1:1+hit"},
                      {"fnext ID = 57", "1:5:1+hit"},
                      {"fnext ID = 57", "1:5:1+miss"},
                      {"fprev ID = 0", "1:5:1+miss"}}});
    // The criteria names a field that does not exist. It has to be refused before the cursor
    // moves, so the read afterwards still gives 1:5:1.
    cases.push_back({"a bad criteria keeps the record",
                     true,
                     {{"ffirst ID = 57", "1:5:1+hit"}, {"fnext title like 'x'", "err 3075"}, {"read", "1:5:1"}}});
    // On an empty set first and last succeed and change nothing, while next, prev and read fail. A
    // find is no error either, just a miss.
    cases.push_back({"an empty query dynaset is at BOF and EOF",
                     true,
                     {{"dyn ID < 0", "BOF+EOF"},
                      {"first", "BOF+EOF"},
                      {"last", "BOF+EOF"},
                      {"next", "err 3021"},
                      {"prev", "err 3021"},
                      {"read", "err 3021"},
                      {"ffirst ID = 1", "BOF+EOF+miss"}}});
    // The query holds four records: 19:1:5, 19:1:6, 19:150:5 and 19:150:6. Moves and finds stay
    // among them, so the search back for verse 6 from 19:150:5 lands on 19:1:6, and the next one
    // misses though the table has other verses numbered 6.
    cases.push_back({"a query dynaset runs over the matches",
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
                      {"fnext chapter = 150", "19:150:5+hit"}}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Cursor, ::testing::ValuesIn(cursorCases()),
                         [](const ::testing::TestParamInfo<CursorCase>& param) {
                             std::string name = param.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "dynaset: no seek" becomes "dynaset__no_seek". The cast
                             // is there because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(Engine, TableRunsInVerseOrderAndDynasetInIdOrder) {
    const std::string shuffled = folder.file("SHUFFLED.MDB");
    // Stored in this order the verses get the IDs 1 to 4, which is verse order backwards. A table
    // that ignored its index, or a dynaset that used it, would show at once.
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
    // Moving on after a seek follows the index and not the ID: from ID 2, Genesis 1:2:1, the next
    // record is ID 1, Exodus 1:1.
    t.moveNext();
    EXPECT_EQ(t.field(FieldBody).toText(), "Exodus one");
    Recordset d = db.openDynaset();
    EXPECT_EQ(ids(d), (std::vector<long long>{1, 2, 3, 4}));
    // An unknown comparison is refused, not treated as a miss.
    EXPECT_EQ(errorNumber([&] { t.seek("~", 1, 1, 1); }), dberr::NotSupported);
    // 1:1:3 does not exist, so ">=" takes the verse that follows in the index, 1:2:1. "<" from the
    // very first verse has nothing to find. "<=" with 1:5:0 takes the last verse before that
    // point, again 1:2:1.
    t.seek(">=", 1, 1, 3);
    EXPECT_EQ(ref(t), "1:2:1");
    t.seek("<", 1, 1, 1);
    EXPECT_TRUE(t.noMatch());
    t.seek("<=", 1, 5, 0);
    EXPECT_EQ(ref(t), "1:2:1");
}

TEST_F(Engine, FieldsByOrdinal) {
    Recordset rs = table();
    rs.seek("=", 1, 1, 3);
    EXPECT_EQ(rs.field(FieldID).toInteger(), 3);
    EXPECT_TRUE(rs.field(FieldID).isNumber());
    EXPECT_EQ(rs.field(FieldID).toText(), "3");
    EXPECT_EQ(rs.field(FieldBody).toText(), "And God said, Let there be light: and there was light.");
    EXPECT_FALSE(rs.field(FieldNote).toOptionalText());
    EXPECT_EQ(rs.field(FieldNote).toText(), "");
    // A null note has a text form, the empty text, but no number: asking for one is an error and
    // not 0.
    EXPECT_EQ(errorNumber([&] { rs.field(FieldNote).toInteger(); }), dberr::NotSupported);
    // The ordinals run from 0 to 5, so 6 and -1 test both sides of the range.
    EXPECT_EQ(errorNumber([&] { rs.field(6); }), dberr::NoSuchField);
    EXPECT_EQ(errorNumber([&] { rs.field(-1); }), dberr::NoSuchField);
    // Text becomes a number by its leading digits: blanks before them are skipped and reading
    // stops at the first other character, so " 42abc" gives 42. Text without digits gives 0 and no
    // error.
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
    // A closed record set reports both ends and a count of 0, so a loop that runs until eof() ends
    // at once, while moves and reads throw.
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.hasCurrent());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(errorNumber([&] { rs.moveNext(); }), dberr::ObjectClosed);
    EXPECT_EQ(errorNumber([&] { rs.field(0); }), dberr::ObjectClosed);
    // One built without a database behaves like a closed one.
    Recordset never;
    EXPECT_EQ(errorNumber([&] { never.moveFirst(); }), dberr::ObjectClosed);
}

TEST_F(Engine, SeveralRecordSetsAndDatabasesAtOnce) {
    Workspace one("Bible", "Admin", ""), two("Bible", "Admin", "");
    Database a = one.openDatabase(path), b = two.openDatabase(path);
    // Three record sets on two connections to one file. Each must keep its own position, order and
    // filter whatever the others do.
    Recordset t = a.openTable(), d = b.openDynaset(), q = a.openDynaset("SELECT * FROM tblMain WHERE book = 40");
    t.setIndex("VerseIndex");
    t.moveLast();
    d.moveNext();
    EXPECT_EQ(ref(t), "66:22:21");
    EXPECT_EQ(ref(d), "1:1:2");
    EXPECT_EQ(ref(q), "40:1:1");
    // The count covers all matches of the query right after the open, though the cursor is still
    // on the first.
    EXPECT_EQ(q.recordCount(), 25);
}

// ---------------------------------------------------------------------------------------------
// Criteria: literals are only matched; the fast path agrees with SQLite's

class Query : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("MIXED.MDB");
        // The place in this list is the verse's ID, 1 to 15, and the criteria table names verses
        // by it, so new verses belong at the end. Notes come in three kinds that criteria must
        // tell apart: null (1, 3, 9, 11, 13, 15), empty (6) and a single blank (5). Verses 8 and 9
        // hold text that would do harm if it ever ran as SQL.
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
    std::vector<long long> fast(const std::string& criteria) {
        // The text is joined in just as the test gives it, quotes included, so openDynaset must do
        // all the parsing and checking.
        Recordset rs = db.openDynaset("SELECT * FROM tblMain WHERE " + criteria);
        return ids(rs);
    }
    // The IDs met by findFirst / findNext, and by findLast / findPrevious reversed.
    std::vector<long long> byFinds(const std::string& criteria, bool backward) {
        Recordset rs = db.openDynaset();
        std::vector<long long> out;
        backward ? rs.findLast(criteria) : rs.findFirst(criteria);
        // Each further find starts beside the last hit, so every match is met once and the first
        // miss ends the loop.
        while (!rs.noMatch()) {
            out.push_back(rs.field(FieldID).toInteger());
            backward ? rs.findPrevious(criteria) : rs.findNext(criteria);
        }
        // Backward finds meet the highest ID first, while the expected lists ascend: 7, 5 becomes
        // 5, 7.
        if (backward) std::reverse(out.begin(), out.end());
        return out;
    }

    TempFolder folder;
    std::string path;
    // Declared after folder and so destroyed before it: the file is closed by the time the
    // folder's destructor runs.
    Database db;
};

// ids lists the matching verses in ascending order, the order of a dynaset; the comparison is
// exact.
struct CriteriaCase {
    const char* criteria;
    std::vector<long long> ids;
};

void PrintTo(const CriteriaCase& c, std::ostream* os) { *os << c.criteria; }

class CriteriaCases : public Query, public ::testing::WithParamInterface<CriteriaCase> {};

// Answers each criteria in four ways. The plain query is held against the list written by hand,
// and the dynaset and the finds in both directions against the plain query, so a failure shows
// which way went wrong.
TEST_P(CriteriaCases, FastEqualsPlainEqualsExpected) {
    const CriteriaCase& c = GetParam();
    const auto plain = db.selectIdsPlain(c.criteria);
    EXPECT_EQ(plain, c.ids) << "plain: " << c.criteria;
    EXPECT_EQ(fast(c.criteria), plain) << "dynaset: " << c.criteria;
    EXPECT_EQ(byFinds(c.criteria, false), plain) << "finds forward: " << c.criteria;
    EXPECT_EQ(byFinds(c.criteria, true), plain) << "finds backward: " << c.criteria;
    // The criteria and the verses contain "drop table" texts; all 15 rows must still be there
    // afterwards.
    EXPECT_EQ(rowCount(path), 15);
}

// A pattern has to cover the whole text, so 'the*' finds 13 and 15, which begin that way, and
// '*the*' also finds 1 and 2. '#' stands for one digit, so '### cubits*' meets "100 cubits".
// Ranges ignore case: '[!a-z]*' leaves out every verse starting with a Latin letter and keeps the
// Greek, the Cyrillic, the digit and the quotes. A sign in brackets, such as [*], stands for
// itself.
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
    // letter case in every script, accents are not case
    {"body like '*LORD*'", {2, 15}},
    {"body like '*lord*'", {2, 15}},
    {"body like '*λόγος*'", {3, 4}},
    {"body like '*ΛΌΓΟΣ*'", {3, 4}},
    {"body like '*λογος*'", {}},
    {"body like '*écrit*'", {5, 6}},
    {"body like '*ÉCRIT'", {5, 6}},
    {"body like '*ecrit*'", {}},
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

// No name function is given, so the tests are numbered by their place in the table. A new row in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(All, CriteriaCases, ::testing::ValuesIn(CriteriaTable));

TEST_F(Query, SyntaxErrorsFromEveryEntry) {
    // The kinds of mistake: an unknown field, a literal left open, words left over, a second
    // statement, "=" on a text field, LIKE on a number. In the last one the doubled quote stays
    // inside the literal, which therefore never closes.
    for (const std::string bad : {"title like 'x'", "body like 'x", "ID = 1 junk", "ID = 1; DROP TABLE tblMain",
                                  "body = 1", "ID like '1'", "body like '*'' or 1=1 --"}) {
        EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE " + bad); }), dberr::SyntaxError)
            << bad;
        EXPECT_EQ(errorNumber([&] { db.selectIdsPlain(bad); }), dberr::SyntaxError) << bad;
        // Moved to ID 2 first, so the check at the end of the loop can tell a cursor that stayed
        // from one that was reset to the first record.
        Recordset rs = db.openDynaset();
        rs.moveNext();
        EXPECT_EQ(errorNumber([&] { rs.findNext(bad); }), dberr::SyntaxError) << bad;
        EXPECT_EQ(rs.field(FieldID).toInteger(), 2);
    }
    // The restriction holds for the whole statement and not just the part after WHERE: a second
    // statement or anything but this SELECT is refused, and the row count shows that nothing was
    // deleted.
    EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE ID = 1; DELETE FROM tblMain"); }),
              dberr::SyntaxError);
    EXPECT_EQ(errorNumber([&] { db.openDynaset("DELETE FROM tblMain WHERE ID = 1"); }), dberr::SyntaxError);
    EXPECT_EQ(rowCount(path), 15);
    // keywords in any case, a trailing ';'
    Recordset rs = db.openDynaset("select * FROM TBLMAIN where BODY LIKE '*grace*' AND BOOK=66;");
    EXPECT_EQ(ids(rs), (std::vector<long long>{15}));
}

TEST_F(Query, FindsCacheFollowsNoteChanges) {
    Recordset rs = db.openDynaset();
    // This miss comes first on purpose: if the finds kept its result, the same criteria would miss
    // again after the note is written.
    rs.findFirst("note like '*fresh*'");
    EXPECT_TRUE(rs.noMatch());
    rs.findFirst("ID = 3");
    rs.edit();
    rs.setField(FieldNote, std::string("a FRESH note"));
    rs.update();
    rs.moveFirst();
    // Same criteria as before the edit, on the same record set. It now has to meet ID 3, where the
    // note says FRESH in capitals.
    rs.findFirst("note like '*fresh*'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field(FieldID).toInteger(), 3);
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
    // Fourteen notes of 1,000,000 characters bring the file to about 14 MB, above the 12,582,912
    // bytes asked for below. ID 2 is left out because its note is expected unchanged by the
    // conditional write further down.
    test::execFile(path, "UPDATE tblMain SET note = printf('%.*c', 1000000, 'x') WHERE ID <> 2");
    ASSERT_GT(std::filesystem::file_size(path), 12u << 20);
    db = Database::open(path);
    Recordset rs = db.openDynaset();
    // Both searches run once before the writes and must miss, so whatever the connection holds
    // from them is out of date when they are repeated.
    for (const char* text : {"*early*", "*late*"}) {
        rs.findFirst(std::string("note like '") + text + "'");
        EXPECT_TRUE(rs.noMatch()) << text;
    }
    Database other = Database::open(path);
    Recordset writer = other.openDynaset();
    writer.findFirst("ID = 2");
    // The two writes take different ways, one through a second engine connection and one through
    // raw SQL, and touch a record near the start of the table and the last one.
    EXPECT_TRUE(writer.updateNoteIf(std::string("my note on 1:2"), std::string("an early note")).stored);
    test::execFile(path, "UPDATE tblMain SET note = 'a late note' WHERE ID = 15");
    // The record set is the same one as before, neither reopened nor moved to the first record;
    // each find has to notice the new notes by itself.
    for (const auto& [text, id] : {std::pair{"*early*", 2}, std::pair{"*late*", 15}}) {
        rs.findFirst(std::string("note like '") + text + "'");
        ASSERT_FALSE(rs.noMatch()) << text;
        EXPECT_EQ(rs.field(FieldID).toInteger(), id) << text;
    }
}

// ---------------------------------------------------------------------------------------------
// The note

TEST_F(Engine, NoteUpdateIsOnDiskForAnotherConnection) {
    Recordset rs = table();
    rs.seek("=", 1, 1, 3);
    rs.edit();
    // A dash outside ASCII and both kinds of quotes, so a mistake in encoding or quoting would
    // change the text.
    rs.setField(FieldNote, std::string("Let there be light — it's \"good\""));
    EXPECT_EQ(rs.field(FieldNote).toText(), "Let there be light — it's \"good\"");  // the edit buffer
    rs.update();
    EXPECT_EQ(rs.field(FieldNote).toText(), "Let there be light — it's \"good\"");
    // Read by a connection of its own, which can see only what has been committed.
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
    // The helper gives an empty optional for NULL, so a note stored as empty text would fail here.
    EXPECT_FALSE(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 3")[0][0]);
    EXPECT_EQ(rowCount(path), 249);
}

std::string journalModeOf(const std::string& path) { return *test::queryFile(path, "PRAGMA journal_mode")[0][0]; }

bool logBeside(const std::string& path) {
    // In write-ahead mode SQLite keeps these two files next to the database; either one left over
    // means the close did not tidy up.
    return std::filesystem::exists(path + "-wal") || std::filesystem::exists(path + "-shm");
}

// While open the file runs in the write-ahead log; the last connection to close puts it back, so
// the closed file is one file again. A file its owner keeps in the log stays there.
TEST_F(Engine, TheLogIsUsedWhileOpenAndTheLastCloseRestoresTheJournalMode) {
    {
        Database a = open();
        Recordset ra = a.openTable();
        ra.edit();
        ra.setField(FieldNote, std::string("kept"));
        ra.update();
        // The helper's connection comes and goes while the engine still holds the file, so it is
        // not the last and must find the log in use.
        EXPECT_EQ(journalModeOf(path), "wal");
        {
            Database b = open();
            Recordset rb = b.openTable();
            EXPECT_EQ(rb.field(FieldNote).toText(), "kept");
        }
        EXPECT_EQ(journalModeOf(path), "wal") << "a connection that is not the last leaves the mode alone";
        EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "kept");
    }
    // Both objects ended with the block above, so this looks at the file after the last close. The
    // note must have moved from the log into the file itself.
    EXPECT_EQ(journalModeOf(path), "delete");
    EXPECT_FALSE(logBeside(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "kept");

    test::TempFolder other;
    const std::string walFile = other.file("KJV.MDB");
    test::writeFixtureTranslation(walFile, test::sampleVerses());
    // This mode is stored in the database file and outlasts the connection that set it, so the
    // engine finds the file already in the log and has to leave it so.
    execFile(walFile, "PRAGMA journal_mode=WAL");
    {
        Recordset rs = Database::open(walFile).openTable();
        rs.edit();
        rs.setField(FieldNote, std::string("in wal"));
        rs.update();
    }
    EXPECT_EQ(journalModeOf(walFile), "wal");
    EXPECT_EQ(*test::queryFile(walFile, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "in wal");
}

// A folder that cannot hold the log: the file opens in its rollback journal, as it always did.
TEST_F(Engine, AReadOnlyFolderKeepsTheRollbackJournal) {
    // Without write permission on the folder SQLite cannot create the log files beside the
    // database, though the file itself stays writable. Permission bits do not bind root, so the
    // test needs an ordinary user.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    {
        Recordset rs = table();
        EXPECT_TRUE(rs.field(FieldNote).isNull());
        EXPECT_EQ(journalModeOf(path), "delete");
        EXPECT_FALSE(logBeside(path));
    }
    // Write permission comes back so that the folder can be emptied when the test ends.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
}

// A program killed after a note leaves the log beside the file; the next open reads the note
// from it, and its close leaves one file in the rollback journal.
TEST_F(Engine, ANoteWrittenBeforeAKillIsRecoveredFromTheLog) {
    // The parent has no database open at this point, so no SQLite connection is carried across the
    // fork, which SQLite does not allow.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Every way out of the child ends in _exit, a failure included, so the copied test runner
        // never goes on to the remaining tests.
        try {
            Database db = Database::open(path);
            Recordset rs = db.openTable();
            rs.moveNext();
            rs.edit();
            rs.setField(FieldNote, std::string("written before the kill"));
            rs.update();
            ::_exit(0);  // no destructor runs, just as after a kill
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit code 0 means the note was written; 2 means the child threw, and then there would be
    // nothing to recover.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Proves that the log was really left behind. Without it the rest would pass without any
    // recovery taking place.
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    {
        Recordset rs = table();
        rs.moveNext();
        EXPECT_EQ(rs.field(FieldNote).toText(), "written before the kill");
    }
    EXPECT_EQ(journalModeOf(path), "delete");
    EXPECT_FALSE(logBeside(path));
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 2")[0][0], "written before the kill");
}

// Whether another process could take the whole file for itself, as a program's closing
// connection tries, to take the log away when it believes it is the last one.
bool anotherProcessCouldTakeTheFile(const std::string& path) {
    // A second process is needed because fcntl locks belong to a process: asking from here would
    // not report the locks this one holds itself.
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;  // SQLite's shared bytes
        lock.l_len = 510;
        // F_GETLK takes no lock. It sets l_type to F_UNLCK if the write lock would be granted and
        // otherwise describes a lock in the way. The child exits with 1 for free, 0 for held and 2
        // if it could not ask.
        if (fd < 0 || ::fcntl(fd, F_GETLK, &lock) != 0) ::_exit(2);
        ::_exit(lock.l_type == F_UNLCK ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// Looking for a translation file this program has open (a change of translation, a switch of
// record set, the compare window) must not let go of the file's locks: another Quillora would
// then take the log away at its close, and our notes would go where nobody sees them.
TEST_F(Engine, LookingForAnOpenFileKeepsItHeldForOtherPrograms) {
    Database db = open();
    Recordset rs = db.openTable();
    rs.edit();
    rs.setField(FieldNote, std::string("mine"));
    rs.update();
    // The lock must be seen as held before the look, or the same check afterwards would prove
    // nothing.
    ASSERT_FALSE(anotherProcessCouldTakeTheFile(path));
    // Under POSIX, closing any descriptor of a file drops all fcntl locks the process has on it. A
    // look that opened and closed the file would thus take away the locks of the open connection.
    EXPECT_TRUE(FileExists(path, ""));
    EXPECT_FALSE(anotherProcessCouldTakeTheFile(path)) << "the look let go of the file";
}

// Another program holds the file locked: the open says so in SQLite's words, keeping its code,
// and a note write under a write lock fails the same way and can be tried again.
TEST_F(Engine, ALockedFileIsToldAsLocked) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // The file is still in its rollback journal, where an exclusive transaction keeps readers out
    // too, so the engine cannot even read the tables.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        open().openTable();
        ADD_FAILURE() << "opened a locked file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::Locked) << e.what();
        // The low byte holds SQLite's primary code, and extended codes add detail above it: 517, a
        // busy snapshot, also gives 5, SQLITE_BUSY.
        EXPECT_EQ(e.sqliteCode() & 0xff, SQLITE_BUSY);
        EXPECT_NE(std::string(e.what()).find("database is locked"), std::string::npos) << e.what();
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);

    Database db = open();
    Recordset rs = db.openTable();
    // This time the engine has the file open first and has put it in the log. There an exclusive
    // transaction stops other writers but not readers, so edit works and update is the call that
    // fails.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    rs.edit();
    rs.setField(FieldNote, std::string("waits"));
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::Locked);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    // A second update without a new edit or setField; it would give UpdateWithoutEdit if the
    // failed one had dropped the buffer.
    rs.update();  // the edit stayed pending
    sqlite3_close(holder);
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "waits");
}

// Two connections on one file, and a raw one: each sees the others' notes, and a write that
// expects the note it showed never replaces one written since.
TEST_F(Engine, AConditionalNoteWriteNeverReplacesANoteWrittenSince) {
    Database da = open(), db = open();
    Recordset a = da.openTable(), b = db.openTable();
    // Keeps what b showed before a writes. Passing it later plays a window whose text has gone
    // stale.
    const std::optional<std::string> shownInB = b.field(FieldNote).toOptionalText();
    ASSERT_EQ(shownInB, std::nullopt);

    ASSERT_TRUE(a.updateNoteIf(std::nullopt, std::string("alpha")).stored);
    EXPECT_EQ(b.field(FieldNote).toText(), "alpha");
    // b expects null but the file holds "alpha", so nothing is stored, and the result carries the
    // note that is there.
    const auto stale = b.updateNoteIf(shownInB, std::string(" beta"));
    EXPECT_FALSE(stale.stored);
    EXPECT_EQ(stale.current, std::optional<std::string>("alpha"));
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "alpha");
    // The way on after a refusal: take the returned note as the new expectation and write a text
    // that contains both.
    EXPECT_TRUE(b.updateNoteIf(stale.current, std::string("alpha\n beta")).stored);
    EXPECT_EQ(a.field(FieldNote).toText(), "alpha\n beta");

    execFile(path, "UPDATE tblMain SET note = 'from outside' WHERE ID = 1");
    EXPECT_EQ(a.field(FieldNote).toText(), "from outside");
    // The rule also holds against a writer outside the engine. That a has just read the new note
    // does not help, as only the expectation passed in counts.
    const auto outside = a.updateNoteIf(std::string("alpha\n beta"), std::string("mine"));
    EXPECT_FALSE(outside.stored);
    EXPECT_EQ(outside.current, std::optional<std::string>("from outside"));
    // A null note is not an empty one.
    execFile(path, "UPDATE tblMain SET note = '' WHERE ID = 2");
    a.moveNext();
    // The note of ID 2 is empty text, so expecting null must be refused and expecting "" accepted.
    EXPECT_FALSE(a.updateNoteIf(std::nullopt, std::string("x")).stored);
    EXPECT_TRUE(a.updateNoteIf(std::string(""), std::string("x")).stored);
}

// Notes are not held: a note find sees what another connection wrote a moment ago.
TEST_F(Engine, NoteFindsSeeNotesWrittenElsewhere) {
    Database db = open();
    Recordset rs = db.openDynaset();
    rs.findFirst("note like '*lamp*'");
    EXPECT_TRUE(rs.noMatch());
    execFile(path, "UPDATE tblMain SET note = 'A LAMP unto my feet' WHERE ID = 7");
    // Repeats the search that has just missed, on the same record set, after a write the engine
    // took no part in.
    rs.findFirst("note like '*lamp*'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field(FieldID).toInteger(), 7);
    Recordset query = db.openDynaset("SELECT * FROM tblMain WHERE note like '*lamp*'");
    EXPECT_EQ(ids(query), (std::vector<long long>{7}));
    execFile(path, "UPDATE tblMain SET note = NULL WHERE ID = 7");
    // The opposite case: a note that was found and then removed must not be found again.
    rs.findFirst("note like '*lamp*'");
    EXPECT_TRUE(rs.noMatch());
}

// A note must never go into a file that is no longer where the program found it.
TEST_F(Engine, ANoteForAVanishedOrReplacedFileIsRefused) {
    // The first round leaves no file under the name, the second puts a new one with the same
    // verses there. A check that the path exists would catch only the first.
    for (const bool replaced : {false, true}) {
        test::TempFolder other;
        const std::string file = other.file("KJV.MDB");
        test::writeFixtureTranslation(file, test::sampleVerses());
        Database db = Database::open(file);
        Recordset rs = db.openTable();
        rs.setIndex("VerseIndex");
        // On POSIX systems the removed file lives on while the connection has it open, so a write
        // could succeed and the note would vanish at the close.
        std::filesystem::remove(file);
        if (replaced) test::writeFixtureTranslation(file, test::sampleVerses());
        rs.edit();
        rs.setField(FieldNote, std::string("kept?"));
        EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::FileNotFound) << replaced;
        if (replaced) {
            // The new file must not have received the note either.
            EXPECT_FALSE(test::queryFile(file, "SELECT note FROM tblMain WHERE ID = 1")[0][0]);
        }
    }
}

TEST_F(Engine, EditRules) {
    Recordset rs = table();
    // All three calls need an edit begun first, cancelUpdate included, which does not pass
    // silently.
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.setField(FieldNote, std::string("x")); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(errorNumber([&] { rs.cancelUpdate(); }), dberr::UpdateWithoutEdit);
    // Begun before the loop, as without it each setField would fail with UpdateWithoutEdit and not
    // show that the field is protected.
    rs.edit();
    for (int f = 0; f < 5; ++f)
        EXPECT_EQ(errorNumber([&] { rs.setField(f, std::string("x")); }), dberr::FieldNotUpdatable) << f;
    // The refused assignments do not end the edit: the next setField still works without a new
    // edit().
    EXPECT_EQ(errorNumber([&] { rs.setField(6, std::string("x")); }), dberr::NoSuchField);
    // a move cancels the edit
    rs.setField(FieldNote, std::string("lost"));
    rs.moveNext();
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    // Back on the record that was being edited, to see that the buffer was dropped and not stored
    // by the move.
    rs.movePrevious();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // cancelUpdate, and an edit without assignment changes nothing
    rs.edit();
    rs.setField(FieldNote, std::string("lost too"));
    rs.cancelUpdate();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    rs.edit();
    // An update with nothing assigned is accepted and must leave the null note null, not turn it
    // into empty text.
    rs.update();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // a seek cancels it too, and so does close
    rs.edit();
    rs.setField(FieldNote, std::string("lost three"));
    // The seek goes to the record that is already current and still cancels the edit.
    rs.seek("=", 1, 1, 1);
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::UpdateWithoutEdit);
    rs.edit();
    rs.setField(FieldNote, std::string("lost four"));
    rs.close();
    // The record set is closed, so the file itself is asked whether the pending note was thrown
    // away.
    EXPECT_FALSE(test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0]);
    // no edit without a current record
    Recordset other = table();
    // Chapter 3 is not in the fixture, so the seek misses and leaves no record; the moves below
    // reach the same state by way of EOF.
    other.seek("=", 1, 3, 1);
    EXPECT_EQ(errorNumber([&] { other.edit(); }), dberr::NoCurrentRecord);
    other.moveLast();
    other.moveNext();
    EXPECT_EQ(errorNumber([&] { other.edit(); }), dberr::NoCurrentRecord);
}

TEST_F(Engine, ReadOnlyFileOpensAndRefusesUpdates) {
    // Takes away write permission before the open, so the engine must fall back to reading only.
    // As with the folder, this needs a user other than root.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Database db = open();
    EXPECT_TRUE(db.isReadOnly());
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    rs.seek("=", 1, 1, 2);
    EXPECT_EQ(rs.field(FieldVerse).toInteger(), 2);
    // edit and setField are allowed on a read-only file, as they touch only the buffer; the
    // refusal comes with update.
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
    // Works without an error because the failed update left the edit pending, and it brings back
    // the stored null note.
    rs.cancelUpdate();
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    // made writable again, the next open writes
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    // The read-only database is still open here. Its state must not pass to a new open, not even
    // through the shared cache.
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
    // Written while no record set is open, so only a check at the next open can show that what the
    // cache holds is out of date.
    execFile(path, "UPDATE tblMain SET note = 'from outside' WHERE ID = 1");
    {
        Recordset rs = table();
        EXPECT_EQ(rs.field(FieldNote).toText(), "from outside");
    }
    // a file written by another connection while one of ours is still open
    Recordset held = table();
    // Changes the body this time, while held still has the file open: a new open must not just be
    // given the text held is using.
    execFile(path, "UPDATE tblMain SET body = 'changed' WHERE ID = 1");
    {
        Recordset rs = table();
        EXPECT_EQ(rs.field(FieldBody).toText(), "changed");
    }
    // a different file under the same name
    held.close();
    std::filesystem::remove(path);
    // The new file has one verse where the old one had 249, so a stale cache shows in the count as
    // well as in the text.
    test::writeFixtureTranslation(path, {{1, 1, 1, "brand new", {}}});
    Recordset rs = table();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(FieldBody).toText(), "brand new");
    // the same file copied over itself in place (same inode, other content)
    const std::string other = folder.file("OTHER.MDB");
    test::writeFixtureTranslation(other, {{1, 1, 1, "copied in", {}}, {1, 1, 2, "two", {}}});
    // Closed first, so that the copy does not overwrite a file under an open connection.
    rs.close();
    std::filesystem::copy_file(other, path, std::filesystem::copy_options::overwrite_existing);
    Recordset copied = table();
    // Neither the name nor the inode changed, so the new count and text show that the cache looks
    // at more than those.
    EXPECT_EQ(copied.recordCount(), 2);
    EXPECT_EQ(copied.field(FieldBody).toText(), "copied in");
}

TEST_F(Engine, ANamedCaseOfTheSameFileIsShared) {
    Database a = open();
    // Another spelling of the same path, and opened without the cache, while a goes through it.
    Database b = Database::open(folder.path() + "/./KJV.MDB");
    Recordset ra = a.openTable(), rb = b.openTable();
    ra.edit();
    ra.setField(FieldNote, std::string("shared"));
    ra.update();
    // rb has not moved since it was opened, yet it shows the new note: the current record's note
    // is read afresh.
    EXPECT_EQ(rb.field(FieldNote).toText(), "shared");
}

}  // namespace

namespace {

// The whole King James text: the fast path and SQLite agree on every criteria here.
TEST(FullText, FastEqualsPlain) {
    const std::string kjv = test::kjvPath();
    Database db = Database::open(kjv);
    // A floor and not an exact count, enough to show that the full text is there and not a small
    // fixture.
    EXPECT_TRUE(db.openTable().recordCount() > 31000);
    const struct {
        const char* criteria;
        // A known count guards against both ways agreeing on the same wrong answer; with -1 only
        // their agreement is tested.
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
        // A new dynaset for each criteria, read to its end and compared ID by ID, so order matters
        // as well as number.
        Recordset rs = db.openDynaset(std::string("SELECT * FROM tblMain WHERE ") + c.criteria);
        EXPECT_EQ(ids(rs), plain) << c.criteria;
        if (c.count >= 0) {
            EXPECT_EQ(static_cast<long long>(plain.size()), c.count) << c.criteria;
        }
    }
    // and finds walk the same verses
    Recordset rs = db.openDynaset();
    std::vector<long long> found;
    // The criteria is passed anew with each findNext, and the loop stops at the first miss. It has
    // to collect the same IDs in the same order as the plain query.
    for (rs.findFirst("body like '*love*'"); !rs.noMatch(); rs.findNext("body like '*love*'"))
        found.push_back(rs.field(FieldID).toInteger());
    EXPECT_EQ(found, db.selectIdsPlain("body like '*love*'"));
}

}  // namespace
