// SPDX-License-Identifier: GPL-2.0-or-later
// Writing translation files: layout, record numbers, notes, and never a half-made or replaced file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "canon.h"
#include "fixture_translation.h"
#include "translation_writer.h"

namespace quillora {
namespace {

using test::FixtureVerse;
using test::queryFile;
using test::SqlRow;
using test::TempFolder;
namespace fs = std::filesystem;

// Writes small translation files into temporary folders and checks what ends up on disk: rows and
// schema through SQL, modes through stat, and the folder's content through this listing. A refused
// write is caught as ImportError first and the folder is listed afterwards, so a leftover partial
// or temporary file shows as an extra name. The listing is sorted because a directory iterator
// gives names in no fixed order. The last tests pin the record numbers and chapter sizes of the
// sample Bible itself.
std::vector<std::string> entries(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TranslationWriter, WritesTblMainWithVerseIndexAndNotes) {
    TempFolder folder;
    const std::string file = folder.file("KJV.MDB");
    // Not in reading order: record numbers follow the order given.
    test::writeFixtureTranslation(file, {{1, 1, 2, "second", std::nullopt},
                                         {1, 1, 1, "first", "a note"},
                                         {66, 22, 21, "Amen.", ""}});

    // Columns come back as strings and NULL as nullopt, which keeps a verse without a note (record
    // 1) apart from one whose note is the empty string (record 3).
    EXPECT_EQ(queryFile(file, "SELECT * FROM tblMain ORDER BY ID"),
              (std::vector<SqlRow>{{"1", "1", "1", "2", "second", std::nullopt},
                                   {"2", "1", "1", "1", "first", "a note"},
                                   {"3", "66", "22", "21", "Amen.", ""}}));
    // pk is a column's place in the primary key, so 1 marks ID as the key and 0 the plain columns.
    EXPECT_EQ(queryFile(file, "SELECT name, type, pk FROM pragma_table_info('tblMain') ORDER BY cid"),
              (std::vector<SqlRow>{{"ID", "INTEGER", "1"},
                                   {"book", "INTEGER", "0"},
                                   {"chapter", "INTEGER", "0"},
                                   {"verse", "INTEGER", "0"},
                                   {"body", "TEXT", "0"},
                                   {"note", "TEXT", "0"}}));
    // The column name is quoted because UNIQUE is an SQL keyword. 1 means the index itself rejects
    // a second row for the same verse.
    EXPECT_EQ(queryFile(file, "SELECT \"unique\" FROM pragma_index_list('tblMain') WHERE name = 'VerseIndex'"),
              (std::vector<SqlRow>{{"1"}}));
    // The order matters: with book first, then chapter, the index also serves a lookup of a whole
    // book or chapter.
    EXPECT_EQ(queryFile(file, "SELECT name FROM pragma_index_info('VerseIndex') ORDER BY seqno"),
              (std::vector<SqlRow>{{"book"}, {"chapter"}, {"verse"}}));
    EXPECT_EQ(entries(folder), std::vector<std::string>{"KJV.MDB"});
}

TEST(TranslationWriter, GivesTheFileTheModesOfANewFile) {
    TempFolder folder;
    // The umask belongs to the whole process, so it is fixed for the write and put back before the
    // checks. A new file asks for 0666, and 0666 without 022 is 0644; a file made privately as
    // 0600 and then renamed would fail here.
    const mode_t saved = ::umask(022);
    test::writeFixtureTranslation(folder.file("KJV.MDB"), {{1, 1, 1, "text", std::nullopt}});
    ::umask(saved);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("KJV.MDB").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(TranslationWriter, NeverReplacesAnExistingFile) {
    TempFolder folder;
    std::ofstream(folder.file("KJV.MDB")) << "my notes";
    // The second name differs in case alone, yet the error must name the file that exists,
    // KJV.MDB, and no kjv.mdb may appear beside it.
    for (const std::string name : {"KJV.MDB", "kjv.mdb"}) {
        SCOPED_TRACE(name);
        try {
            test::writeFixtureTranslation(folder.file(name), {{1, 1, 1, "text", std::nullopt}});
            ADD_FAILURE() << "the file was written";
        } catch (const ImportError& e) {
            EXPECT_EQ(std::string(e.what()), folder.file("KJV.MDB") +
                                                 " already exists; a translation file holds your notes, so it is "
                                                 "never overwritten");
        }
        EXPECT_EQ(test::readWholeFile(folder.file("KJV.MDB")), "my notes");
        EXPECT_EQ(entries(folder), std::vector<std::string>{"KJV.MDB"});
    }
}

TEST(TranslationWriter, LeavesNothingBehindWhenItRefuses) {
    std::vector<FixtureVerse> tooMany;
    // The <= makes one verse more than the limit, 32768 in all. Each index gives its own
    // reference, so the count is refused and not a duplicate: the last index, 32767, becomes book
    // 33, chapter 8, verse 68.
    for (long long i = 0; i <= static_cast<long long>(MaxTranslationVerses); ++i) {
        tooMany.push_back({1 + i / 1000, 1 + (i / 100) % 10, 1 + i % 100, "text", std::nullopt});
    }
    struct Case {
        const char* what;
        std::vector<FixtureVerse> verses;
        std::string message;
    };
    // The repeated verse comes third, with another between, so comparing neighbours alone would
    // not find it.
    const Case cases[] = {
        {"a verse twice",
         {{1, 1, 1, "a", std::nullopt}, {1, 1, 2, "b", std::nullopt}, {1, 1, 1, "c", std::nullopt}},
         "Genesis 1:1 is given twice"},
        {"more verses than record numbers", tooMany, "32768 verses are more than a translation file can hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        try {
            test::writeFixtureTranslation(folder.file("KJV.MDB"), c.verses);
            ADD_FAILURE() << "the file was written";
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(entries(folder).empty());
    }
}

TEST(TranslationWriter, FailsCleanlyWhenTheFolderIsMissing) {
    TempFolder folder;
    EXPECT_THROW(test::writeFixtureTranslation(folder.file("none/KJV.MDB"), {{1, 1, 1, "t", std::nullopt}}),
                 ImportError);
    // This path ends in a slash: it names a folder that exists, but no file in it.
    EXPECT_THROW(test::writeFixtureTranslation(folder.path() + "/", {{1, 1, 1, "t", std::nullopt}}),
                 ImportError);
    EXPECT_TRUE(entries(folder).empty());
}

TEST(TranslationWriter, FindsItsFolderWithoutRegardToCase) {
    TempFolder folder;
    folder.folder("Data");
    // On a case-sensitive file system DATA does not exist, so the writer has to match it to Data;
    // the check below uses the spelling on disk.
    test::writeFixtureTranslation(folder.file("DATA/KJV.MDB"), {{1, 1, 1, "t", std::nullopt}});
    EXPECT_TRUE(fs::is_regular_file(folder.file("Data/KJV.MDB")));
}

TEST(SampleBible, IsInReadingOrderWithItsChaptersComplete) {
    TempFolder folder;
    const std::string file = folder.file("KJV.MDB");
    test::writeFixtureTranslation(file, test::sampleVerses());
    // Record numbers run in reading order, without gaps, from 1.
    EXPECT_EQ(queryFile(file,
                        "SELECT count(*) FROM tblMain a JOIN tblMain b ON b.ID = a.ID + 1 "
                        "WHERE (b.book, b.chapter, b.verse) <= (a.book, a.chapter, a.verse)"),
              (std::vector<SqlRow>{{"0"}}));
    // A count equal to the highest verse, with 1 as the lowest, means a complete chapter, since
    // the rising references checked above rule out repeats.
    EXPECT_EQ(queryFile(file, "SELECT book, chapter, count(*), min(verse), max(verse) FROM tblMain "
                              "GROUP BY book, chapter ORDER BY min(ID)"),
              (std::vector<SqlRow>{{"1", "1", "31", "1", "31"},
                                   {"1", "2", "25", "1", "25"},
                                   {"1", "5", "32", "1", "32"},
                                   {"1", "50", "26", "1", "26"},
                                   {"2", "1", "22", "1", "22"},
                                   {"2", "3", "22", "1", "22"},
                                   {"19", "1", "6", "1", "6"},
                                   {"19", "150", "6", "1", "6"},
                                   {"20", "1", "33", "1", "33"},
                                   {"40", "1", "25", "1", "25"},
                                   {"66", "22", "21", "1", "21"}}));
    // The chapter counts above add up to 249, so finding the last verse under ID 249 shows that no
    // number was skipped.
    EXPECT_EQ(queryFile(file, "SELECT body FROM tblMain WHERE ID IN (1, 12, 249) ORDER BY ID"),
              (std::vector<SqlRow>{{"In the beginning God created the heaven and the earth."},
                                   {"Genesis 1:12 text"},
                                   {"Revelation 22:21 text"}}));
}

TEST(SampleBible, GarbageFileIsNoDatabase) {
    TempFolder folder;
    test::makeGarbageFile(folder.file("BAD.MDB"));
    // SQLite reads the file's header at the first statement and not on opening, so it takes a
    // query to bring out the failure.
    EXPECT_THROW(queryFile(folder.file("BAD.MDB"), "SELECT count(*) FROM tblMain"), std::runtime_error);
}

}  // namespace
}  // namespace quillora
