// SPDX-License-Identifier: GPL-2.0-or-later
// Going to a verse a file may lack, on a file holding only Matthew 1 (25 verses) and 2 (23).
#include <gtest/gtest.h>

#include "engine.h"
#include "fixture_translation.h"
#include "reference.h"
#include "verse_seek.h"

namespace quillora::test {
namespace {

TEST(SeekVerseOrNearest, TheVerseElseTheNearestEarlierElseTheFirst) {
    TempFolder folder;
    std::vector<FixtureVerse> verses;
    for (const auto& [chapter, count] : {std::pair{1, 25}, std::pair{2, 23}})
        for (long long verse = 1; verse <= count; ++verse) verses.push_back({40, chapter, verse, "text", std::nullopt});
    writeFixtureTranslation(folder.file("PART.MDB"), verses);
    Database database = Database::open(folder.file("PART.MDB"));
    Recordset records = database.openTable();
    records.setIndex("VerseIndex");
    const struct {
        double book, chapter, verse;
        const char* shown;
    } cases[] = {
        {40, 2, 5, "Matthew 2:5"},
        {40, 1, 40, "Matthew 1:25"},  // past the chapter's end
        {40, 3, 1, "Matthew 2:23"},   // a chapter the file lacks
        {41, 1, 1, "Matthew 2:23"},   // a book after all it holds
        {1, 1, 1, "Matthew 1:1"},     // a book before them
        {39, 4, 6, "Matthew 1:1"},
    };
    for (const auto& c : cases) {
        seekVerseOrNearest(records, c.book, c.chapter, c.verse);
        EXPECT_EQ(referenceOf(records).value_or("none"), c.shown) << c.book << " " << c.chapter << ":" << c.verse;
    }
}

}  // namespace
}  // namespace quillora::test
