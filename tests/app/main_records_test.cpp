// SPDX-License-Identifier: GPL-2.0-or-later
// Replacing the main record set: what reads the new records afterwards, and through which
// connection.
#include <gtest/gtest.h>

#include "fake_program.h"
#include "main_records.h"
#include "program.h"
#include "startup.h"

namespace quillora::test {
namespace {

TEST(ReplaceMainRecords, AQueryResultReadsThroughTheConnectionInUseAndANewFileThroughItsOwn) {
    TestProgram t;
    const std::string first = t.addTranslation(t.currentFolder, "KJV.MDB");
    const std::string second = t.addTranslation(t.userFolder, "ASV.MDB", {{1, 1, 1, "In the beginning", std::nullopt}});
    StartProgram(*t.program);
    ASSERT_TRUE(LoadDatabases(*t.program, nullptr));
    Program& p = *t.program;

    replaceMainRecords(p, p.MainDatabase.openDynaset("SELECT * FROM tblMain WHERE book = 2"));
    // The old record set is let go, its connection is not: the query's result reads on.
    ASSERT_TRUE(p.MainDatabase.isOpen());
    EXPECT_TRUE(p.MainWorkspace.isOpen());
    EXPECT_EQ(p.MainDatabase.path(), first);
    EXPECT_EQ(p.MainRecordset.kind(), Recordset::Kind::Dynaset);
    ASSERT_TRUE(p.MainRecordset.hasCurrent());
    EXPECT_EQ(p.MainRecordset.field(FieldBook).toInteger(), 2);
    EXPECT_GT(p.MainDatabase.openTable().recordCount(), p.MainRecordset.recordCount());

    MainRecords opened;
    opened.workspace = Workspace("Bible", "Admin", "");
    opened.database = opened.workspace.openDatabase(second);
    opened.records = opened.database.openTable();
    opened.records.setIndex("VerseIndex");
    opened.records.moveFirst();
    replaceMainRecords(p, std::move(opened));
    EXPECT_EQ(p.MainDatabase.path(), second);
    EXPECT_EQ(p.MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(p.MainRecordset.recordCount(), 1);
    EXPECT_EQ(p.MainRecordset.field(FieldBody).toText(), "In the beginning");
}

}  // namespace
}  // namespace quillora::test
