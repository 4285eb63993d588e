// SPDX-License-Identifier: GPL-2.0-or-later
// Opening files: a good one, and bad ones with the error each is told with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace quillora;
using namespace quillora::engine_test;
using quillora::test::execFile;

namespace {

// The database comes from a Workspace here with no cache handed over, so this is the plainest way
// to open a file.
TEST_F(Engine, OpensAGoodFileWritable) {
    Workspace ws("Bible", "Admin", "");
    EXPECT_TRUE(ws.isOpen());
    EXPECT_EQ(ws.name(), "Bible");
    Database db = ws.openDatabase(path);
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(db.isReadOnly());
    EXPECT_EQ(db.path(), path);
    Recordset rs = db.openTable();
    // Asked right after the open with no move to the end, so the count has to cover the whole
    // table and not just the records visited so far. 249 is the size of the shared fixture; the
    // note tests rely on the same number.
    EXPECT_EQ(rs.recordCount(), 249);
    EXPECT_EQ(rs.kind(), Recordset::Kind::Table);
    EXPECT_EQ(rs.field(FieldBody).toText(), "In the beginning God created the heaven and the earth.");
    EXPECT_TRUE(rs.field(FieldNote).isNull());
}

TEST_F(Engine, MissingFolderAndEmptyNamesAreFileNotFound) {
    const std::string missing = folder.file("NOPE.MDB");
    EXPECT_EQ(errorNumber([&] { Database::open(missing); }), dberr::FileNotFound);
    EXPECT_NE(errorText([&] { Database::open(missing); }).find(missing), std::string::npos);
    // This path exists but is a folder. It gets the same error number as a missing file, so the
    // word "folder" in the message is what tells the two apart.
    const std::string sub = folder.folder("sub.mdb");
    EXPECT_EQ(errorNumber([&] { Database::open(sub); }), dberr::FileNotFound);
    EXPECT_NE(errorText([&] { Database::open(sub); }).find("folder"), std::string::npos);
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
        // The inner block closes the stream, so all bytes are in the file before the open below
        // reads it.
        std::ofstream out(random, std::ios::binary);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The first
        // step yields 3554416254, whose bits 16 to 23 are 0xDC, the first byte written. The middle
        // bits are taken because the low bits of such a generator repeat after a short cycle.
        unsigned x = 12345;
        for (int i = 0; i < 10000; ++i) {
            x = x * 1103515245u + 12345u;
            out.put(static_cast<char>(x >> 16));
        }
    }
    EXPECT_EQ(errorNumber([&] { Database::open(random); }), dberr::NotADatabase);
    const std::string magic = folder.file("MAGIC.MDB");
    {
        std::ofstream out(magic, std::ios::binary);
        // Written with an explicit length because the text ends in a zero byte, which a plain
        // stream insertion would drop. With the 200 filler bytes the file has 216, long enough for
        // SQLite's 100-byte header, but every header field after the text is nonsense.
        out.write("SQLite format 3\0", 16);
        out << std::string(200, 'x');
    }
    // Open and first use share one lambda, so the test holds whether the error comes from the open
    // or from the table.
    EXPECT_EQ(errorNumber([&] { Database::open(magic).openTable(); }), dberr::NotADatabase);
}

TEST_F(Engine, AnEmptyFileIsAnEmptyDatabaseWithoutTblMain) {
    const std::string empty = folder.file("EMPTY.MDB");
    { std::ofstream out(empty); }
    // SQLite takes a file of zero bytes as a valid database without tables, so the open succeeds
    // and the error has to come from the request for the table.
    Database db = Database::open(empty);
    EXPECT_EQ(errorNumber([&] { db.openTable(); }), dberr::NoSuchTable);
    EXPECT_NE(errorText([&] { db.openTable(); }).find(empty), std::string::npos);
    EXPECT_EQ(errorNumber([&] { db.openDynaset(); }), dberr::NoSuchTable);
    EXPECT_EQ(errorNumber([&] { db.openDynaset("SELECT * FROM tblMain WHERE ID = 1"); }), dberr::NoSuchTable);
}

TEST_F(Engine, TruncatedCopiesFailCleanly) {
    const auto whole = test::readWholeFile(path);
    ASSERT_TRUE(whole);
    // The sizes sit on and beside the borders of the format: 16 bytes of header text, the 100-byte
    // header, and multiples of 4096. The last three depend on the real file and cut it in half, by
    // 4096 bytes and by one byte.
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
        // Keeps real cuts only. It also covers the unsigned subtraction above: for a file under
        // 4096 bytes, size() - 4096 wraps to a huge number and is skipped here.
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
            // Reading every body in index order makes the walk use the index and pages deep in the
            // file, not just the header.
            while (!rs.eof()) {
                rs.field(FieldBody);
                rs.moveNext();
            }
        } catch (const DbError& e) {
            ++refused;
            // A refusal must carry one of these three numbers; any other means that damage was
            // reported as something else.
            EXPECT_TRUE(e.number() == dberr::NotADatabase || e.number() == dberr::NoSuchTable ||
                        e.number() == dberr::NoSuchIndex)
                << size << ": " << e.number() << " " << e.what();
        }
    }
    // Without this the test could pass with every cut opening normally and the check in the catch
    // block never run.
    EXPECT_GT(refused, 0);
    // A cut inside the header is not a database.
    const std::string header = folder.file("CUT50.MDB");
    // Uses the 50-byte file written by the loop above, so 50 has to stay in the list of sizes.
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
    // The missing column is reported when the record set is opened, not at the first read of the
    // note.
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
    // Both setIndex calls failed, so no index is selected, and a seek needs one.
    EXPECT_EQ(errorNumber([&] { rs.seek("=", 1, 1, 1); }), dberr::NotSupported);

    Recordset good = open().openTable();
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
    // A NULL body reads as empty text, so only isNull can tell the two apart; the second row's
    // note shows the other side, empty but not null.
    EXPECT_EQ(rs.field(FieldBody).toText(), "");
    EXPECT_TRUE(rs.field(FieldNote).isNull());
    rs.moveNext();
    EXPECT_EQ(rs.field(FieldBook).toInteger(), 67);
    EXPECT_FALSE(rs.field(FieldNote).isNull());
    EXPECT_EQ(rs.field(FieldNote).toText(), "");
    rs.setIndex("VerseIndex");  // (book, chapter, verse) order: 0, 1, 67
    EXPECT_EQ(ids(rs), (std::vector<long long>{1, 3, 2}));
    Database db = Database::open(odd);
    // The row with the NULL body is found: in criteria a null body counts as empty text, unlike a
    // null note.
    EXPECT_EQ(db.selectIdsPlain("body like ''"), (std::vector<long long>{1}));
    Recordset emptyBodies = db.openDynaset("SELECT * FROM tblMain WHERE body like ''");
    EXPECT_EQ(ids(emptyBodies), (std::vector<long long>{1}));
    // a note of one blank matches an empty search text, an empty note too, a null note never
    EXPECT_EQ(db.selectIdsPlain("note like '**'"), (std::vector<long long>{2, 3}));
    Recordset notes = db.openDynaset("SELECT * FROM tblMain WHERE note like '**'");
    EXPECT_EQ(ids(notes), (std::vector<long long>{2, 3}));
}

}  // namespace
