// SPDX-License-Identifier: GPL-2.0-or-later
// References as readers type them, against the places they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canon.h"
#include "reference_parser.h"

namespace quillora::test {
namespace {

// Each place is book, chapter, verse, and a part left out counts as 1: "1 Cor 13" gives {46, 13,
// 1} and "Genesis" gives {1, 1, 1}. A lone number is the chapter even in a book of one chapter, so
// "Jude 3" gives {65, 3, 1}.
TEST(ParseReference, TypedReferencesNameTheirPlace) {
    const struct {
        const char* typed;
        VersePlace place;
    } cases[] = {
        {"John 3:16", {43, 3, 16}},
        {"jn 3 16", {43, 3, 16}},
        {"JHN 3.16", {43, 3, 16}},
        {"John3:16", {43, 3, 16}},
        {"  john   3 :  16  ", {43, 3, 16}},
        {"1 Cor 13", {46, 13, 1}},
        {"1Cor 13:4", {46, 13, 4}},
        {"I Corinthians 13:4", {46, 13, 4}},
        {"Corinthians I 13:4", {46, 13, 4}},  // the book as the page names it
        {"2 Cor 5", {47, 5, 1}},
        {"Gen 1", {1, 1, 1}},
        {"Gen. 1:3", {1, 1, 3}},
        {"gn 50:26", {1, 50, 26}},
        {"Genesis", {1, 1, 1}},
        {"Ps 23:4", {19, 23, 4}},
        {"Psalm 119:176", {19, 119, 176}},
        {"psalms 1", {19, 1, 1}},
        {"Song 2", {22, 2, 1}},
        {"Song of Songs 2:1", {22, 2, 1}},
        {"Song of Solomon 8", {22, 8, 1}},
        {"SoS 1:1", {22, 1, 1}},
        {"1 Sam 3", {9, 3, 1}},
        {"1Sam 3:10", {9, 3, 10}},
        {"I Samuel 3:10", {9, 3, 10}},
        {"First Samuel 3", {9, 3, 1}},
        {"2nd Kings 2:11", {12, 2, 11}},
        {"1 John 4:8", {62, 4, 8}},
        {"1 Jn 4", {62, 4, 1}},
        {"3 John 1:4", {64, 1, 4}},
        {"III John 4", {64, 4, 1}},
        {"John I 4:8", {62, 4, 8}},
        {"Jude 3", {65, 3, 1}},
        {"jon 1:17", {32, 1, 17}},  // Jonah, not John
        {"Mt 5:3", {40, 5, 3}},
        {"Mk 1", {41, 1, 1}},
        {"Lk 2:1", {42, 2, 1}},
        {"Phil 4:13", {50, 4, 13}},
        {"Phlm 1", {57, 1, 1}},
        {"Rev 22:21", {66, 22, 21}},
        // Not in the canon or in a file, yet a well-formed reference: the going tells.
        {"John 30:1", {43, 30, 1}},
        {"Gen 1:99", {1, 1, 99}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseReference(c.typed);
        // Stops the test at a text that does not parse, since the lines below read through parsed.
        ASSERT_TRUE(parsed.has_value()) << c.typed;
        EXPECT_EQ(*parsed, c.place) << c.typed << " gave " << parsed->book << " " << parsed->chapter << ":"
                                    << parsed->verse;
    }
}

// A form is refused whole, never cut down to the part that reads: "Jn 3:16 extra" gives nothing,
// not John 3:16. Zero and a verse of four digits are refused too, though 1:99 above passes.
TEST(ParseReference, TextsThatNameNoBookOrNoPlaceAreNoReference) {
    for (const char* typed : {"", "   ", "Hezekiah 1", "3:16", "1 3", "4 John 1", "John 0", "John 3:0", "John 3:1234",
                              "Jn 3:16 extra", "John :16", "Gen 1:1:1", "Revelationsx 1", "é 1"}) {
        const auto parsed = parseReference(typed);
        // The message is built only when the check fails, and then parsed holds a place to print.
        EXPECT_FALSE(parsed.has_value()) << typed << " gave " << parsed->book << " " << parsed->chapter << ":"
                                         << parsed->verse;
    }
}

// An abbreviation that two books shared would take the reader to the wrong one of them.
TEST(BookOfName, EveryNameAndAbbreviationNamesItsOwnBook) {
    std::set<std::string> seen;
    const auto table = bookAbbreviations();
    // The loop indexes the table up to BookCount - 1, so a shorter table has to end the test here.
    ASSERT_EQ(table.size(), static_cast<size_t>(BookCount));
    for (int book = 1; book <= BookCount; ++book) {
        EXPECT_EQ(bookOfName(bookName(book)), book) << bookName(book);
        // Books count from 1 and table rows from 0: Genesis, book 1, is row 0.
        for (const std::string_view name : table[static_cast<size_t>(book - 1)]) {
            EXPECT_EQ(bookOfName(name), book) << name << " of " << bookName(book);
            // A name shared by two books already fails the check above for one of them; the set
            // also catches a name repeated within one book.
            EXPECT_TRUE(seen.insert(std::string(name)).second) << name << " is listed twice";
        }
    }
}

}  // namespace
}  // namespace quillora::test
