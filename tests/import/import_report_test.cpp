// SPDX-License-Identifier: GPL-2.0-or-later
// What quillora-import tells when it has written a file: how much, and for a partial
// translation which books.
#include <gtest/gtest.h>

#include "canon.h"
#include "import_report.h"

namespace quillora {
namespace {

// count verses in each book from first to last.
std::vector<TranslationVerse> books(long long first, long long last, long long count = 1) {
    std::vector<TranslationVerse> verses;
    for (long long book = first; book <= last; ++book) {
        // All of them lie in chapter 1, whatever the canon's own verse counts, so the total is
        // simply books times count: books(40, 43, 2) gives 8 verses.
        for (long long verse = 1; verse <= count; ++verse) verses.push_back({book, 1, verse, "text", {}});
    }
    return verses;
}

TEST(ImportReport, CountsVersesAndBooksAndNamesWhatAPartialTranslationHolds) {
    auto gospelsAndGenesis = books(40, 43, 2);
    // Genesis goes in last, after the Gospels, so the report has to group by testament itself and
    // cannot lean on the order of its input.
    gospelsAndGenesis.push_back({1, 1, 1, "text", {}});
    struct Case {
        const char* what;
        std::vector<TranslationVerse> verses;
        std::string report;
    };
    // A testament that is partly there names the books it holds when they are few, and the missing
    // ones when nearly all are there: 4 of 27 lists Matthew to John, 25 of 27 the two left out.
    // The sums follow from the arguments: 39 books of 30 make 1,170, and 64 of 20 make 1,280,
    // split into 780 and 500.
    const Case cases[] = {
        {"every book", books(1, BookCount), "Wrote 66 verses in 66 books to K.MDB.\n"},
        {"one verse", books(1, 1),
         "Wrote 1 verse in 1 book to K.MDB.\n"
         "  Old Testament: 1 of 39 books, 1 verse: Genesis\n"
         "  New Testament: none\n"},
        {"one testament, thousands of verses", books(1, FirstNewTestamentBook - 1, 30),
         "Wrote 1,170 verses in 39 books to K.MDB.\n"
         "  Old Testament: all 39 books, 1,170 verses\n"
         "  New Testament: none\n"},
        {"a few books of each", gospelsAndGenesis,
         "Wrote 9 verses in 5 books to K.MDB.\n"
         "  Old Testament: 1 of 39 books, 1 verse: Genesis\n"
         "  New Testament: 4 of 27 books, 8 verses: Matthew, Mark, Luke, John\n"},
        {"most books: the missing ones are named", books(1, 64, 20),
         "Wrote 1,280 verses in 64 books to K.MDB.\n"
         "  Old Testament: all 39 books, 780 verses\n"
         "  New Testament: 25 of 27 books, 500 verses; without Jude, Revelation\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(importReport("K.MDB", c.verses), c.report);
    }
}

}  // namespace
}  // namespace quillora
