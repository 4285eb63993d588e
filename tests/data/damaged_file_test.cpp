// SPDX-License-Identifier: GPL-2.0-or-later
// Opening a file writes nothing into it: a sound file read and left keeps every byte, and a file
// that fails its checks (its header, its pages, its table's shape) is never written, not even by
// a note typed into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "file_header.h"
#include "fixture_translation.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::TempFolder;

namespace {

constexpr size_t PageSize = 4096;

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void putBigEndian(std::string& bytes, size_t at, unsigned long long value, int count) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value & 0xff);
}

// Where two versions of a file part, in words; empty when they are the same.
std::string difference(const std::optional<std::string>& after, const std::string& before) {
    if (!after) return "the file is gone";
    if (*after == before) return "";
    size_t at = 0;
    while (at < after->size() && at < before.size() && (*after)[at] == before[at]) ++at;
    return "the file was written from byte " + std::to_string(at) + " on (" + std::to_string(before.size()) +
           " bytes before, " + std::to_string(after->size()) + " after)";
}

struct DamageCase {
    const char* kind;
    std::function<void(std::string& bytes)> damage;  // changes the bytes of a sound file
};

// Pages counted from 1, as SQLite counts them.
void fillPage(std::string& bytes, size_t page, size_t from, char with) {
    const size_t start = (page - 1) * PageSize;
    for (size_t i = start + from; i < start + PageSize && i < bytes.size(); ++i) bytes[i] = with;
}

const std::vector<DamageCase>& damageCases() {
    static const std::vector<DamageCase> cases = {
        {"header gives more pages", [](std::string& b) { putBigEndian(b, 28, b.size() / PageSize + 5, 4); }},
        {"header gives fewer pages", [](std::string& b) { putBigEndian(b, 28, b.size() / PageSize - 1, 4); }},
        {"cut after its first pages", [](std::string& b) { b.resize(b.size() / PageSize / 2 * PageSize); }},
        {"bytes after its last page", [](std::string& b) { b += std::string(100, '\x5a'); }},
        {"page size 3000", [](std::string& b) { putBigEndian(b, 16, 3000, 2); }},
        {"format version 3", [](std::string& b) { b[18] = b[19] = 3; }},
        {"write version 0", [](std::string& b) { b[18] = 0; }},
        {"payload share 65", [](std::string& b) { b[21] = 65; }},
        {"every page reserves 200 bytes", [](std::string& b) { b[20] = static_cast<char>(200); }},
        {"bytes in the header's spare room", [](std::string& b) { b[80] = 1; }},
        {"schema format 9", [](std::string& b) { b[44] = 9; }},
        {"text encoding 7", [](std::string& b) { putBigEndian(b, 56, 7, 4); }},
        {"free pages beyond the file", [](std::string& b) {
             putBigEndian(b, 32, b.size() / PageSize + 10, 4);
             putBigEndian(b, 36, 1, 4);
         }},
        {"schema page overwritten", [](std::string& b) { fillPage(b, 1, 100, '\xab'); }},
        {"second page overwritten", [](std::string& b) { fillPage(b, 2, 0, '\xab'); }},
        {"last page overwritten", [](std::string& b) { fillPage(b, b.size() / PageSize, 0, '\xab'); }},
        {"last page's cells overwritten", [](std::string& b) { fillPage(b, b.size() / PageSize, 8, '\x07'); }},
    };
    return cases;
}

class DamagedFile : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("KJV.MDB");
        test::writeFixtureTranslation(path, test::sampleVerses());
        const auto bytes = test::readWholeFile(path);
        ASSERT_TRUE(bytes);
        sound = *bytes;
        ASSERT_EQ(sound.size() % PageSize, 0u);
        ASSERT_GE(sound.size() / PageSize, 4u);
    }

    // What the program does with a file: opens it, shows its first page with its note, and a
    // note typed there. Gives whether the note was stored.
    bool openReadAndType(const std::string& file) {
        try {
            Database db = Workspace("Bible", "Admin", "").openDatabase(file, &cache);
            Recordset rs = db.openTable();
            rs.setIndex("VerseIndex");
            rs.moveFirst();
            for (int line = 0; line < 11 && !rs.eof(); ++line, rs.moveNext()) {
                rs.field(FieldBody);
                rs.field(FieldNote);
            }
            rs.moveFirst();
            return rs.updateNoteIf(rs.field(FieldNote).toOptionalText(), std::string("typed")).stored;
        } catch (const DbError&) {
            return false;
        }
    }

    TempFolder folder;
    std::string path;
    std::string sound;
    VerseTextCache cache;
};

TEST_F(DamagedFile, KeepsEveryByteThroughOpenReadAndATypedNote) {
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.kind);
        std::string damaged = sound;
        c.damage(damaged);
        ASSERT_NE(damaged, sound);
        const std::string file = folder.file(std::string("broken ") + c.kind + ".MDB");
        writeBytes(file, damaged);
        EXPECT_FALSE(openReadAndType(file));
        EXPECT_EQ(difference(test::readWholeFile(file), damaged), "");
        cache.clear();
    }
}

// The checks made at open tell each damage of the header in words, and a sound header passes.
TEST_F(DamagedFile, TheHeaderCheckNamesWhatIsWrong) {
    EXPECT_EQ(damageInHeader(path, false), "");
    const struct {
        const char* kind;
        const char* told;
    } expected[] = {
        {"header gives more pages", "pages, but the file holds"},
        {"cut after its first pages", "pages, but the file holds"},
        {"bytes after its last page", "not a whole number of its pages"},
        {"page size 3000", "page size of 3000 bytes"},
        {"format version 3", "format versions 3 and 3"},
        {"payload share 65", "shares of a page"},
        {"bytes in the header's spare room", "where none may stand"},
        {"schema format 9", "schema format 9"},
        {"text encoding 7", "text encoding 7"},
        {"free pages beyond the file", "free pages the file does not hold"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.kind);
        std::string damaged = sound;
        for (const DamageCase& c : damageCases())
            if (std::string(c.kind) == e.kind) c.damage(damaged);
        writeBytes(path, damaged);
        EXPECT_NE(damageInHeader(path, false).find(e.told), std::string::npos) << damageInHeader(path, false);
    }
    writeBytes(path, "");
    EXPECT_EQ(damageInHeader(path, false), "") << "an empty file is an empty database";
}

// A file whose header is damaged is read all the same, and says why no note goes into it.
TEST_F(DamagedFile, AFileDamagedInItsHeaderIsReadButRefusesNotes) {
    std::string damaged = sound;
    damaged[80] = 1;  // SQLite reads past that
    writeBytes(path, damaged);
    Database db = Database::open(path, &cache);
    Recordset rs = db.openTable();
    EXPECT_EQ(rs.field(FieldBody).toText(), "In the beginning God created the heaven and the earth.");
    const std::string why = db.whyNotesAreRefused();
    EXPECT_NE(why.find(path), std::string::npos) << why;
    EXPECT_NE(why.find("damaged"), std::string::npos) << why;
    try {
        rs.updateNoteIf(std::nullopt, std::string("x"));
        ADD_FAILURE() << "a note went into a damaged file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::ReadOnly);
        EXPECT_NE(std::string(e.what()).find("Notes cannot be saved"), std::string::npos) << e.what();
    }
}

// The shape of the table is checked before anything is written: a file without tblMain or
// without the note field keeps its bytes.
TEST_F(DamagedFile, AFileOfAnotherShapeKeepsItsBytes) {
    const struct {
        const char* kind;
        const char* sql;
    } shapes[] = {
        {"no tblMain", "CREATE TABLE verses (ID INTEGER, body TEXT); INSERT INTO verses VALUES (1, 'x');"},
        {"no note field",
         "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT);"
         "INSERT INTO tblMain VALUES (1, 1, 1, 1, 'x');"},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.kind);
        const std::string file = folder.file(std::string(shape.kind) + ".MDB");
        test::execFile(file, shape.sql);
        const auto before = test::readWholeFile(file);
        EXPECT_FALSE(openReadAndType(file));
        ASSERT_TRUE(before);
        EXPECT_EQ(difference(test::readWholeFile(file), *before), "");
    }
}

// A sound file read and left, also by several connections at once and one after another as the
// mode switches open them, keeps every byte and has nothing beside it afterwards.
TEST_F(DamagedFile, ASoundFileReadAndLeftKeepsEveryByte) {
    {
        Database first = Database::open(path, &cache);
        Recordset table = first.openTable();
        table.setIndex("VerseIndex");
        table.seek("=", 19, 150, 6);
        EXPECT_EQ(table.field(FieldBody).toText(), test::sampleText(19, 150, 6));
        {
            Database second = Database::open(path, &cache);
            Recordset finds = second.openDynaset();
            finds.findFirst("body like '*light*'");
            EXPECT_FALSE(finds.noMatch());
            finds.findFirst("note like '*x*'");
            EXPECT_TRUE(finds.noMatch());
            EXPECT_TRUE(finds.field(FieldNote).isNull());
        }
        EXPECT_EQ(first.whyNotesAreRefused(), "");
    }
    EXPECT_EQ(difference(test::readWholeFile(path), sound), "");
    for (const char* beside : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(std::filesystem::exists(path + beside)) << beside;
}

}  // namespace
