// SPDX-License-Identifier: GPL-2.0-or-later
// The write-ahead log while a file is open, the journal mode its last close puts back, and the
// locks another program meets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine_fixture.h"
#include "files.h"

using namespace quillora;
using namespace quillora::engine_test;
using quillora::test::execFile;

namespace {

std::string journalModeOf(const std::string& path) { return *test::queryFile(path, "PRAGMA journal_mode")[0][0]; }

bool logBeside(const std::string& path) {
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
        EXPECT_EQ(journalModeOf(path), "wal");
        {
            Database b = open();
            Recordset rb = b.openTable();
            EXPECT_EQ(rb.field(FieldNote).toText(), "kept");
        }
        EXPECT_EQ(journalModeOf(path), "wal") << "a connection that is not the last leaves the mode alone";
        EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "kept");
    }
    EXPECT_EQ(journalModeOf(path), "delete");
    EXPECT_FALSE(logBeside(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "kept");

    test::TempFolder other;
    const std::string walFile = other.file("KJV.MDB");
    test::writeFixtureTranslation(walFile, test::sampleVerses());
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
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    {
        Recordset rs = table();
        EXPECT_TRUE(rs.field(FieldNote).isNull());
        EXPECT_EQ(journalModeOf(path), "delete");
        EXPECT_FALSE(logBeside(path));
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
}

// A program killed after a note leaves the log beside the file; the next open reads the note
// from it, and its close leaves one file in the rollback journal.
TEST_F(Engine, ANoteWrittenBeforeAKillIsRecoveredFromTheLog) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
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
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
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
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;  // SQLite's shared bytes
        lock.l_len = 510;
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
    ASSERT_FALSE(anotherProcessCouldTakeTheFile(path));
    EXPECT_TRUE(FileExists(path, ""));
    EXPECT_FALSE(anotherProcessCouldTakeTheFile(path)) << "the look let go of the file";
}

// Another program holds the file locked: the open says so in SQLite's words, keeping its code,
// and a note write under a write lock fails the same way and can be tried again.
TEST_F(Engine, ALockedFileIsToldAsLocked) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        open().openTable();
        ADD_FAILURE() << "opened a locked file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::Locked) << e.what();
        EXPECT_EQ(e.sqliteCode() & 0xff, SQLITE_BUSY);
        EXPECT_NE(std::string(e.what()).find("database is locked"), std::string::npos) << e.what();
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);

    Database db = open();
    Recordset rs = db.openTable();
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    rs.edit();
    rs.setField(FieldNote, std::string("waits"));
    EXPECT_EQ(errorNumber([&] { rs.update(); }), dberr::Locked);
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    rs.update();  // the edit stayed pending
    sqlite3_close(holder);
    EXPECT_EQ(*test::queryFile(path, "SELECT note FROM tblMain WHERE ID = 1")[0][0], "waits");
}

}  // namespace
