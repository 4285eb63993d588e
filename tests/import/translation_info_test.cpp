// SPDX-License-Identifier: GPL-2.0-or-later
// The name a translation file carries in tblInfo: read back from an open file and from a path,
// absent where the table is missing or its values unfit, and the file opening alike either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "translation_info.h"
#include "translation_writer.h"

namespace quillora {

// GoogleTest finds PrintTo by the namespace of the argument's type, so it must stand in quillora
// itself. Inside the anonymous namespace it would not be found, and failures would not show the
// two values in this form.
void PrintTo(const TranslationInfo& info, std::ostream* out) {
    *out << "{" << (info.name ? "\"" + *info.name + "\"" : "none") << ", "
         << (info.abbreviation ? "\"" + *info.abbreviation + "\"" : "none") << "}";
}

namespace {

using test::execFile;
using test::TempFolder;

// Neither verse has a note, so the note added in the first test is the first one in its file. The
// second verse is there to be sought, as a seek that stayed on the first row would then show.
const std::vector<TranslationVerse> Verses = {{1, 1, 1, "In the beginning", std::nullopt},
                                              {1, 1, 2, "And the earth", std::nullopt}};

// Info without a name and an abbreviation writes a file with no tblInfo at all, which the later
// tests use as a base for tables of their own making.
std::string madeWith(const TempFolder& folder, const std::string& name, const TranslationInfo& info) {
    const std::string path = folder.file(name);
    writeTranslationFile(path, Verses, info);
    return path;
}

TEST(TranslationInfo, IsReadBackFromTheFileAndThePathAndTheFileStillOpens) {
    TempFolder folder;
    struct Case {
        const char* what;
        TranslationInfo written;
    };
    const std::vector<Case> cases = {
        {"name and abbreviation", {"World English Bible", "WEB"}},
        {"a name only", {"Reina-Valera 1909 \xC3\xA1\xC3\xB1", std::nullopt}},
        {"nothing: no table at all", {}},
    };
    // Gives each case a file of its own, F1.MDB to F3.MDB; the first is looked at again after the
    // loop.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = madeWith(folder, "F" + std::to_string(++n) + ".MDB", c.written);
        EXPECT_EQ(readTranslationInfo(path), c.written);
        Database db = Database::open(path);
        EXPECT_EQ(db.translationInfo(), c.written);
        // An empty answer means that notes can be written: the additional table must not make the
        // file look like one the program may only read.
        EXPECT_EQ(db.whyNotesAreRefused(), "");
        Recordset rs = db.openTable();
        rs.setIndex("VerseIndex");
        // The index has to be set before the seek, whose values follow its fields: book, chapter,
        // verse.
        rs.seek("=", 1, 1, 2);
        EXPECT_EQ(rs.field(FieldBody).toText(), "And the earth");
        // The change takes the whole path of edit, field and update, and the check of the file
        // follows it, so a file with tblInfo is shown to bear writing as well as reading.
        rs.edit();
        rs.setField(FieldNote, std::string("a note"));
        rs.update();
        const auto check = test::queryFile(path, "PRAGMA quick_check");
        EXPECT_EQ(check, (std::vector<test::SqlRow>{{"ok"}}));
    }
    const auto tables = test::queryFile(folder.file("F1.MDB"), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    EXPECT_EQ(tables, (std::vector<test::SqlRow>{{"tblInfo"}, {"tblMain"}}));
}

TEST(TranslationInfo, AnUnfitValueCountsAsAbsent) {
    TempFolder folder;
    // rows is put straight behind "VALUES", so it may hold several pairs. The rows go in by plain
    // SQL because the writer itself refuses such values.
    struct Case {
        const char* what;
        std::string rows;  // SQL inserting into tblInfo
        TranslationInfo expected;
    };
    const std::string longest(MaxTranslationInfoBytes, 'x');
    // Each value is judged alone: a name one byte too long is dropped while the abbreviation
    // beside it stays. The casts from hexadecimal put bytes into a text that no literal could
    // carry, such as C0 AF, an overlong form of "/". The column's TEXT type turns the number 42
    // into "42" but leaves a blob a blob, so the one counts and the other does not.
    const std::vector<Case> cases = {
        {"both fit", "('name', 'Darby'), ('abbreviation', 'DBY')", {"Darby", "DBY"}},
        {"longest that fits", "('name', '" + longest + "')", {longest, std::nullopt}},
        {"a byte too long", "('name', '" + longest + "x'), ('abbreviation', 'A')", {std::nullopt, "A"}},
        {"empty", "('name', ''), ('abbreviation', 'A')", {std::nullopt, "A"}},
        {"only blanks", "('name', '   ')", {}},
        {"broken UTF-8", "('name', CAST(X'4142FF43' AS TEXT))", {}},
        {"an overlong form", "('name', CAST(X'C0AF' AS TEXT))", {}},
        {"a cut sequence", "('name', CAST(X'41E282' AS TEXT))", {}},
        {"a line feed", "('name', 'two' || char(10) || 'lines')", {}},
        {"a C1 control", "('name', 'a' || char(133))", {}},
        {"a blob", "('name', X'4142')", {}},
        {"a number, made text by the column", "('name', 42)", {"42", std::nullopt}},
        {"null", "('name', NULL)", {}},
        {"keys in other case are other keys", "('Name', 'Darby'), ('ABBREVIATION', 'DBY')", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written with empty info, so that tblInfo does not exist yet and the CREATE TABLE below
        // succeeds.
        const std::string path = madeWith(folder, "T" + std::to_string(++n) + ".MDB", {});
        execFile(path, "CREATE TABLE tblInfo (key TEXT PRIMARY KEY, value TEXT); INSERT INTO tblInfo VALUES " + c.rows);
        EXPECT_EQ(readTranslationInfo(path), c.expected);
        EXPECT_EQ(Database::open(path).translationInfo(), c.expected);
    }
}

TEST(TranslationInfo, FilesWithoutAUsableTableGiveNothing) {
    TempFolder folder;
    const std::string otherShape = madeWith(folder, "SHAPE.MDB", {});
    // The table has the right name but no key and value columns, so a query for them fails; that
    // must count as no info and not as an error.
    execFile(otherShape, "CREATE TABLE tblInfo (name TEXT, abbreviation TEXT); INSERT INTO tblInfo VALUES ('A', 'B')");
    const std::string aView = madeWith(folder, "VIEW.MDB", {});
    execFile(aView, "CREATE VIEW tblInfo AS SELECT 'name' AS key, 'From a view' AS value");
    const std::string garbage = folder.file("GARBAGE.MDB");
    test::makeGarbageFile(garbage);
    const std::string damaged = madeWith(folder, "DAMAGED.MDB", {"Kept", "K"});
    {
        // The block closes the stream, so that the byte is on disk before the file is read.
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Offset 16 is the high byte of the page size in SQLite's header. With 03 there the size
        // lies between 768 and 1023, and none of these is a power of two.
        f.seekp(16);
        f.put('\x03');  // a page size that is no power of two
    }
    const std::string empty = folder.file("EMPTY.MDB");
    std::ofstream(empty).close();

    EXPECT_EQ(readTranslationInfo(otherShape), TranslationInfo{});
    EXPECT_EQ(Database::open(otherShape).translationInfo(), TranslationInfo{});
    // A view reads as a table does; what it gives is held to the same rules.
    EXPECT_EQ(readTranslationInfo(aView), (TranslationInfo{"From a view", std::nullopt}));
    // An empty file, a missing one and a folder are in the list because each fails at another
    // point of the opening; none of them may throw.
    for (const auto& path : {garbage, damaged, empty, folder.file("MISSING.MDB"), folder.path()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(readTranslationInfo(path), TranslationInfo{});
    }
    // Reading must leave the disk as it was: SQLite can create a missing file when it opens one,
    // and an empty file could be given a header.
    EXPECT_FALSE(std::filesystem::exists(folder.file("MISSING.MDB")));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST(TranslationInfo, TheWriterRefusesAValueNoFileMayCarry) {
    TempFolder folder;
    // One unfit value is enough: in the third case the name is good and only the tab in the
    // abbreviation is refused. The second is a single byte over the limit.
    const std::vector<TranslationInfo> unfit = {
        {"", std::nullopt}, {std::string(MaxTranslationInfoBytes + 1, 'n'), std::nullopt},
        {"ok", "tab\there"}, {"\xFF", std::nullopt}};
    for (const auto& info : unfit) {
        EXPECT_THROW(writeTranslationFile(folder.file("NEW.MDB"), Verses, info), ImportError);
        EXPECT_FALSE(std::filesystem::exists(folder.file("NEW.MDB")));
    }
    // The checks in the loop look for NEW.MDB alone; this one would also find a temporary file
    // left under another name.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace quillora
