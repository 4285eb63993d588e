// SPDX-License-Identifier: GPL-2.0-or-later
// The whole verse text read ahead on a thread of its own after the open: the finds that take it
// see what they would have read themselves, never another file's text, and a close while it
// runs leaves the file as a close without it does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "verse_file.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::TempFolder;

namespace {

namespace fs = std::filesystem;

const char* const Finds[] = {"body like '*god*'", "body like 'and*' and book = 1", "not body like '*the*'",
                             "body like '*élan*'", "body like '*z*'"};

std::vector<test::FixtureVerse> versesReading(const std::vector<std::string>& texts) {
    std::vector<test::FixtureVerse> verses;
    long long verse = 0;
    for (const std::string& text : texts) verses.push_back({1, 1, ++verse, text, {}});
    return verses;
}

std::vector<long long> found(VerseFile& file, const std::string& criteria) {
    const auto rows = file.matching(criteria);
    std::vector<long long> ids;
    for (size_t row = rows->nextFrom(0); row < file.text().rowCount(); row = rows->nextFrom(row + 1))
        ids.push_back(file.text().id(static_cast<int>(row)));
    return ids;
}

TEST(VerseTextReadAhead, FindsOverTheTextReadAheadMatchTheFilesOwnEvaluation) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    test::writeFixtureTranslation(path, versesReading({"In the beginning God created", "And the earth was",
                                                       "ÉLAN of GOD", "Zion", "and god said"}));
    // The first find comes once the read is done, or while it runs and waits for it.
    for (const bool readDone : {true, false}) {
        SCOPED_TRACE(readDone);
        VerseTextCache cache;
        auto file = VerseFile::open(path, &cache);
        file->readTextAhead();
        if (readDone) {
            file->text().settleReadAhead();
            EXPECT_TRUE(file->holdsText());
        }
        for (const char* criteria : Finds)
            EXPECT_EQ(found(*file, criteria), file->selectIdsPlain(criteria)) << criteria;
        EXPECT_EQ(file->body(2), "ÉLAN of GOD");
    }
}

TEST(VerseTextReadAhead, AnotherFileNowAtThePathIsNotTakenForTheOneOpen) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    test::writeFixtureTranslation(path, versesReading({"first text", "second text", "last text"}));
    // Read only, so that no log beside the name keeps a reader off the file put there.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    VerseTextCache cache;
    auto file = VerseFile::open(path, &cache);
    ASSERT_TRUE(file->readOnly());
    ASSERT_EQ(file->text().rowCount(), 3u);
    // The same keys, first and last rows, another text between: put in place under the name of
    // the file open.
    const std::string other = folder.file("OTHER.MDB");
    test::writeFixtureTranslation(other, versesReading({"first text", "other text", "last text"}));
    fs::rename(other, path);
    file->readTextAhead();
    file->text().settleReadAhead();
    EXPECT_EQ(found(*file, "body like '*other*'"), std::vector<long long>{});
    EXPECT_EQ(found(*file, "body like '*second*'"), std::vector<long long>{2});
}

TEST(VerseTextReadAhead, AFileClosedWhileItsTextIsReadAheadIsLeftInItsOwnJournalMode) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    fs::copy_file(test::kjvPath(), path);
    test::execFile(path, "PRAGMA journal_mode=DELETE");
    VerseTextCache cache;
    // Closed at once, and at moments when the read is opening the file, reading it or folding.
    for (const int closeAfterMs : {0, 1, 3, 6, 10, 20}) {
        SCOPED_TRACE(closeAfterMs);
        {
            auto file = VerseFile::open(path, &cache);
            file->updateNote(1, "a note takes the file into the log");
            ASSERT_TRUE(file->inWriteAheadLog());
            file->readTextAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(closeAfterMs));
        }
        EXPECT_FALSE(fs::exists(path + "-wal"));
        EXPECT_FALSE(fs::exists(path + "-shm"));
        EXPECT_EQ(*test::queryFile(path, "PRAGMA journal_mode")[0][0], "delete");
        cache.clear();  // read anew in the next round
    }
}

TEST(VerseTextReadAhead, WhatIsReadAheadServesTheNextOpenOfTheFile) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    fs::copy_file(test::kjvPath(), path);
    VerseTextCache cache;
    // A mode switch closes the file while the read runs, and opens it again.
    VerseFile::open(path, &cache)->readTextAhead();
    auto reopened = VerseFile::open(path, &cache);
    EXPECT_TRUE(reopened->text().bodiesLoaded());
    EXPECT_EQ(found(*reopened, "body like '*jesus wept*'"), std::vector<long long>{26559});
}

}  // namespace
