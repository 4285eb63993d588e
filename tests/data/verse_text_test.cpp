// SPDX-License-Identifier: GPL-2.0-or-later
// The verse text held for a file: the keys at open, each shown verse read from the file until the
// first find of the text reads it whole, for files of every shape the engine accepts.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "verse_file.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::TempFolder;
using quillora::test::execFile;

namespace {

// Every file holds these verses; they are inserted in the order given (so rowids follow it),
// which for some shapes is not the ID order.
struct Row {
    long long id, book, chapter, verse;
    const char* body;
};
// The IDs go in as 3, 1, 5, 2, 4, so where the ID is not the rowid, ID 3 gets rowid 1 and ID 1
// gets rowid 2. Sorting by book, chapter and verse gives the same order as sorting by ID, so
// BodiesById is right for either.
const Row Rows[] = {
    {3, 1, 1, 3, "And God said, Let there be light"},
    {1, 1, 1, 1, "In the beginning God created"},
    {5, 2, 1, 1, "Now these are the names"},
    {2, 1, 1, 2, "And the earth was without form"},
    {4, 1, 2, 1, "Thus the heavens were finished"},
};
// The bodies in ID order.
const std::vector<std::string> BodiesById = {"In the beginning God created", "And the earth was without form",
                                             "And God said, Let there be light", "Thus the heavens were finished",
                                             "Now these are the names"};

struct Shape {
    const char* name;
    // The columns must stay in the order ID, book, chapter, verse, body, note, because makeFile
    // inserts without naming them.
    const char* table;  // CREATE TABLE ... and any index
};
// INTEGER PRIMARY KEY makes the ID an alias of the rowid; a plain INTEGER leaves the two apart,
// and WITHOUT ROWID leaves no rowid to look a row up by.
const Shape Shapes[] = {
    {"id is the rowid, with VerseIndex",
     "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, "
     "note TEXT); CREATE UNIQUE INDEX VerseIndex ON tblMain (book, chapter, verse);"},
    {"no VerseIndex",
     "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, "
     "note TEXT);"},
    // Rowids 1..5 in insertion order, IDs in another: the text must still land on its row.
    {"id a plain field, rows out of id order",
     "CREATE TABLE tblMain (ID INTEGER, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, note TEXT); "
     "CREATE INDEX VerseIndex ON tblMain (book, chapter, verse);"},
    {"without rowids, keyed by ID",
     "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, "
     "note TEXT) WITHOUT ROWID;"},
    {"without rowids, keyed by the verse",
     "CREATE TABLE tblMain (ID INTEGER, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, note TEXT, "
     "PRIMARY KEY (book, chapter, verse)) WITHOUT ROWID;"},
};

// The number n keeps the files of several shapes apart in one folder. Bodies are pasted between
// single quotes as they are, so a body in Rows must hold no apostrophe.
std::string makeFile(const TempFolder& folder, const Shape& shape, int n) {
    const std::string path = folder.file("SHAPE" + std::to_string(n) + ".MDB");
    std::string sqlText = shape.table;
    for (const Row& r : Rows)
        sqlText += "INSERT INTO tblMain VALUES (" + std::to_string(r.id) + "," + std::to_string(r.book) + "," +
                   std::to_string(r.chapter) + "," + std::to_string(r.verse) + ",'" + r.body + "',NULL);";
    execFile(path, sqlText);
    return path;
}

// Starts from the first record whatever the position before, and leaves the recordset at its end.
std::vector<std::string> bodies(Recordset& rs) {
    std::vector<std::string> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs.field(FieldBody).toText());
    return out;
}

// Walks from match to match until noMatch is set, so the IDs come in the recordset's order, and
// criteria that match nothing give an empty list.
std::vector<long long> found(Recordset& rs, const std::string& criteria) {
    std::vector<long long> ids;
    for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria)) ids.push_back(rs.field(FieldID).toInteger());
    return ids;
}

// The order of steps matters: the bodies are read singly first, then finds run, then the bodies
// are read again, so both ways of getting the text are held to the same list.
TEST(VerseText, BodiesBeforeAndAfterTheFirstFindForEveryShape) {
    TempFolder folder;
    int n = 0;
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        const std::string path = makeFile(folder, shape, n++);
        VerseTextCache cache;
        Database db = Database::open(path, &cache);
        Recordset rs = db.openDynaset();
        EXPECT_EQ(bodies(rs), BodiesById);
        // A find after the verses were read one by one, against SQLite's own evaluation.
        for (const char* criteria : {"body like '*God*'", "body like 'and*' and book = 1", "not body like '*the*'"})
            EXPECT_EQ(found(rs, criteria), db.selectIdsPlain(criteria)) << criteria;
        // Letter case is ignored: "God" in verses 1 and 3 matches the typed "god".
        EXPECT_EQ(found(rs, "body like '*god*'"), (std::vector<long long>{1, 3}));
        EXPECT_EQ(bodies(rs), BodiesById);
        // Another connection on the file takes the text from the cache.
        Recordset again = Database::open(path, &cache).openDynaset();
        // The Database this recordset came from was a temporary, already destroyed here, so the
        // recordset must work without it.
        EXPECT_EQ(bodies(again), BodiesById);
        EXPECT_EQ(found(again, "body like '*light*'"), (std::vector<long long>{3}));
    }
}

TEST(VerseText, TheTextIsReadWholeOnlyByAFindOfItAndThenKeptForTheFile) {
    TempFolder folder;
    const std::string path = makeFile(folder, Shapes[0], 0);
    VerseTextCache cache;
    {
        // The block closes this file before the reopening below, so only the cache can carry the
        // text over.
        auto file = VerseFile::open(path, &cache);
        // Rows count from 0 in ID order: row 0 is ID 1.
        EXPECT_EQ(file->body(0), BodiesById[0]);
        file->matching("ID > 2 or note like '*x*'");  // no body in it
        EXPECT_FALSE(file->text().bodiesLoaded());
        file->matching("body like '*light*'");
        EXPECT_TRUE(file->text().bodiesLoaded());
    }
    // A mode switch reopens the file: the text read is not read again.
    auto reopened = VerseFile::open(path, &cache);
    // No find has run on this object, so the loaded text can only come from the cache.
    EXPECT_TRUE(reopened->text().bodiesLoaded());
    EXPECT_EQ(reopened->body(2), BodiesById[2]);
}

// A set sorts the names, so two listings compare equal whatever order the directory gives.
// Comparing them before and after shows whether a read left or removed a file such as a -wal.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(VerseText, AVerseGoneFromTheFileSinceTheOpenReadsAsEmptyAndTheRestAsTheyAre) {
    TempFolder folder;
    const std::string path = makeFile(folder, Shapes[0], 0);
    VerseTextCache cache;
    auto file = VerseFile::open(path, &cache);
    ASSERT_EQ(file->text().rowCount(), 5u);  // the keys are read
    // Deleted over another connection once the keys are held, so row 1 still stands for ID 2.
    execFile(path, "DELETE FROM tblMain WHERE ID = 2");
    std::vector<std::string> expected = BodiesById;
    // The row stays in place with an empty body; the later verses must not move up by one.
    expected[1].clear();
    std::vector<std::string> read;
    for (int row = 0; row < 5; ++row) read.push_back(file->body(row));
    EXPECT_EQ(read, expected);
}

TEST(VerseText, AReaderGoingThroughManyVersesGetsTheWholeText) {
    TempFolder folder;
    const std::string path = folder.file("LONG.MDB");
    std::vector<test::FixtureVerse> verses;
    for (long long verse = 1; verse <= 1200; ++verse)
        verses.push_back({19, 119, verse, "verse " + std::to_string(verse), {}});
    test::writeFixtureTranslation(path, verses);
    VerseTextCache cache;
    auto file = VerseFile::open(path, &cache);
    for (int row = 0; row < 1200; ++row) {
        ASSERT_EQ(file->body(row), "verse " + std::to_string(row + 1));
        // After row + 1 reads the flag must turn exactly at SingleReadsBeforeWhole: with N for
        // that limit, row N - 2 still finds it false and row N - 1 finds it true. The body check
        // above runs across the change, so the switch must not alter a verse.
        ASSERT_EQ(file->text().bodiesLoaded(), row + 1 >= static_cast<int>(VerseText::SingleReadsBeforeWhole)) << row;
    }
}

TEST(VerseText, AReadAheadIsTakenOnlyByAnOpenOfTheSameFile) {
    TempFolder folder;
    const std::string path = makeFile(folder, Shapes[0], 0);
    VerseTextCache cache;
    // Not settled before the open, which may therefore come while the read is still running; the
    // bodies must be right either way.
    cache.prefetch(path);
    {
        Recordset rs = Database::open(path, &cache).openDynaset();
        EXPECT_EQ(bodies(rs), BodiesById);
        EXPECT_EQ(found(rs, "body like '*god*'"), (std::vector<long long>{1, 3}));
    }
    // Replaced under the same name after the read ahead: the open reads the new file.
    cache.prefetch(path);
    // Waits for the read to end, so the cache holds the old file's text before that file is
    // replaced.
    cache.settle();
    std::filesystem::remove(path);
    test::writeFixtureTranslation(path, {{1, 1, 1, "replaced", {}}});
    Recordset rs = Database::open(path, &cache).openDynaset();
    EXPECT_EQ(bodies(rs), std::vector<std::string>{"replaced"});
}

TEST(VerseText, FilesThatAReaderCouldChangeOrThatFailAreNotReadAhead) {
    TempFolder folder;
    const struct {
        const char* name;
        // Gets a path in an empty folder of its own and leaves there the state to test; "missing"
        // leaves nothing.
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"missing", [](const std::string&) {}},
        {"garbage", [](const std::string& path) { test::makeGarbageFile(path); }},
        {"in log mode",
         [](const std::string& path) {
             test::writeFixtureTranslation(path, test::sampleVerses());
             // SQLite records the log mode in the file itself, so it outlasts this connection.
             execFile(path, "PRAGMA journal_mode=WAL");
         }},
        {"a journal beside",
         [](const std::string& path) {
             test::writeFixtureTranslation(path, test::sampleVerses());
             std::ofstream(path + "-journal") << "left by a writer";
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sub = folder.folder("case" + std::to_string(n++));
        const std::string path = sub + "/KJV.MDB";
        c.make(path);
        // Taken after make, so files the case itself left are not blamed on the read ahead.
        const std::set<std::string> before = filesIn(sub);
        EXPECT_EQ(VerseFile::readAhead(path), nullptr);
        EXPECT_EQ(filesIn(sub), before);
    }
    // A log left by a killed writer is read with the file, and left for the open to recover.
    {
        const std::string killed = folder.file("KILLED.MDB");
        test::writeFixtureTranslation(killed, test::sampleVerses());
        // The writer is a child process because a normal close of the last connection would fold
        // the log into the file and delete it. Leaving by _exit skips that close, and also keeps
        // the child from running the rest of the tests.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                Recordset rs = Database::open(killed).openTable();
                rs.edit();
                rs.setField(FieldNote, std::string("before the kill"));
                rs.update();
                ::_exit(0);  // no destructor runs
            } catch (...) {
                ::_exit(2);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child exits with 2 on an exception, so a failed write stops the test here.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const std::set<std::string> before = filesIn(folder.path());
        // Without a log left behind, the checks below would prove nothing.
        ASSERT_TRUE(before.count("KILLED.MDB-wal"));
        EXPECT_NE(VerseFile::readAhead(killed), nullptr);
        EXPECT_EQ(filesIn(folder.path()), before);
        VerseTextCache cache;
        cache.prefetch(killed);
        cache.settle();
        EXPECT_EQ(filesIn(folder.path()), before);
        {
            Recordset rs = Database::open(killed, &cache).openTable();
            // The note was in the log only, so reading it here shows that the open recovered the
            // log. The child edited the record openTable starts on, the same one read here.
            EXPECT_EQ(rs.field(FieldNote).toText(), "before the kill");
        }
        // The recordset is gone by now, and its close must have removed the log and restored the
        // journal mode.
        EXPECT_FALSE(filesIn(folder.path()).count("KILLED.MDB-wal"));
        EXPECT_EQ(*test::queryFile(killed, "PRAGMA journal_mode")[0][0], "delete");
    }
    // One held by another connection's write lock is left to the open, with no wait.
    const std::string path = folder.file("LOCKED.MDB");
    test::writeFixtureTranslation(path, test::sampleVerses());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // In rollback journal mode an exclusive transaction keeps readers out as well as writers.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(VerseFile::readAhead(path), nullptr);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The same file is read once the lock is released, so the lock alone caused the null above.
    EXPECT_NE(VerseFile::readAhead(path), nullptr);
}

}  // namespace
