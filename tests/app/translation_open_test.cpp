// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the translation file: at start, a file another program holds locked is told as
// locked; between the two modes, a switch that cannot open the file leaves the record set as it
// was, where every window can go on reading it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "fake_program.h"
#include "mode_switch.h"
#include "program.h"
#include "startup.h"

namespace quillora::test {
namespace {

void execOn(const std::string& file, const char* sqlText) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, sqlText, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sqlText;
}

TEST(LoadDatabases, AFileLockedByAnotherProgramIsToldAsLocked) {
    TestProgram t;
    const std::string file = t.addTranslation(t.currentFolder, "KJV.MDB");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    StartProgram(*t.program);
    EXPECT_TRUE(LoadDatabases(*t.program, nullptr));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_FALSE(t.messages.shown.empty());
    const std::string told = t.messages.shown[0].first.toStdString();
    EXPECT_EQ(told.rfind("Database Assign Error: ", 0), 0u) << told;
    EXPECT_NE(told.find("database is locked"), std::string::npos) << told;
    EXPECT_EQ(told.find("not a database"), std::string::npos) << told;
}

// Another program takes the table away between two modes: the new open fails, and the old
// record set must still be there, at its verse.
TEST(ModeSwitch, AFailedOpenLeavesTheRecordSetAsItWas) {
    TestProgram t;
    const std::string file = t.addTranslation(t.currentFolder, "KJV.MDB");
    StartProgram(*t.program);
    ASSERT_TRUE(LoadDatabases(*t.program, nullptr));
    Recordset& records = t.program->MainRecordset;
    records.seek("=", 1, 2, 3);
    ASSERT_FALSE(records.noMatch());
    execOn(file, "ALTER TABLE tblMain RENAME TO tblGone");
    for (const auto& toMode : {SwitchToFindMode, SwitchToTableMode}) {
        try {
            toMode(*t.program);
            ADD_FAILURE() << "the switch opened a file without tblMain";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), dberr::NoSuchTable) << e.what();
        }
        ASSERT_TRUE(records.isOpen());
        EXPECT_EQ(records.kind(), Recordset::Kind::Table);
        EXPECT_EQ(records.field(FieldChapter).toInteger(), 2);
        EXPECT_EQ(records.field(FieldVerse).toInteger(), 3);
        EXPECT_TRUE(t.program->MainDatabase.isOpen());
    }
    execOn(file, "ALTER TABLE tblGone RENAME TO tblMain");
    ASSERT_TRUE(SwitchToFindMode(*t.program));
    EXPECT_EQ(records.kind(), Recordset::Kind::Dynaset);
}

}  // namespace
}  // namespace quillora::test
