// SPDX-License-Identifier: GPL-2.0-or-later
// Matching as a reader means it: typographic quotes and dashes, accents, letter case, and the
// parts of a text a search found; on small texts and on whole translations written with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "case_fold.h"
#include "engine_fixture.h"
#include "like_pattern.h"

using namespace quillora;
using namespace quillora::engine_test;

namespace {

struct ReaderCase {
    const char* pattern;
    const char* text;
    bool matches;
};

TEST(ReaderMatch, QuotesDashesAccentsAndCase) {
    const ReaderCase cases[] = {
        // a straight apostrophe or quote typed matches its typographic forms and itself
        {"*Lord's*", "the Lord\u2019s house", true},
        {"*Lord's*", "the Lord\u2018s house", true},
        {"*Lord's*", "the Lord\u02BCs house", true},
        {"*Lord's*", "the Lord\u2032s house", true},
        {"*Lord's*", "the Lord's house", true},
        {"*Lord's*", "the Lords house", false},
        {"*\"Go\"*", "he said, \u201CGo\u201D", true},
        {"*\"Go\"*", "he said, \u201EGo\u2033", true},
        {"*a-b*", "a\u2013b", true},
        {"*a-b*", "a\u2014b", true},
        {"*a-b*", "a_b", false},
        // one typed in its typographic form matches only that form
        {"*Lord\u2019s*", "the Lord's house", false},
        {"*Lord\u2019s*", "THE LORD\u2019S HOUSE", true},
        {"*a\u2014b*", "a-b", false},
        // a letter typed without marks matches it with any marks, in either composition
        {"*Espiritu*", "el Esp\u00EDritu Santo", true},
        {"*Espiritu*", "el Espi\u0301ritu Santo", true},
        {"*corazon*", "CORAZ\u00D3N", true},
        {"*nino*", "el ni\u00F1o", true},
        {"*logos*", "\u03BB\u03CC\u03B3\u03BF\u03C2", false},  // another alphabet is no mark
        {"*\u03BB\u03BF\u03B3\u03BF\u03C3*", "\u039B\u038C\u0393\u039F\u03A3", true},
        // a letter typed with a mark matches that mark only, whatever the case and composition
        {"\u00E9l", "el", false},
        {"\u00E9l", "\u00C9l", true},
        {"\u00E9l", "e\u0301l", true},
        {"e\u0301l", "\u00E9l", true},
        {"\u00E9l", "\u00E8l", false},
        {"*ni\u00F1o*", "nino", false},
        {"\u1EC7", "e\u0302\u0323", true},  // ệ: marks of two classes, in canonical order either way
        {"\u1EC7", "\u00EA", false},
        // a letter with its marks is one character for ? and the lists
        {"?", "e\u0301", true},
        {"??", "e\u0301", false},
        {"[e]", "\u00E9", true},
        {"[\u00E9]", "e", false},
        {"[\u00E9]", "\u00C9", true},
        {"[a-f]", "\u00E9", true},
        {"[!e]", "\u00E9", false},
        {"[a\u2013c]", "b", false},  // a dash typed as – is a character of the list
        {"[a\u2013c]", "\u2013", true},
        {"[a\u2013c]", "-", false},
        {"l?rd's", "Lord\u2019s", true},
        // a mark that follows no character stands as one
        {"\u0301x", "\u0301X", true},
        {"x", "\u0301x", false},
    };
    for (const ReaderCase& c : cases)
        EXPECT_EQ(LikePattern(c.pattern).matches(c.text), c.matches) << "'" << c.text << "' like '" << c.pattern << "'";
}

TEST(ReaderMatch, TheFoldKeepsWhatTheBaseFormDrops) {
    std::string base;
    MarkedChars marks;
    appendFolded(base, "\u00C9l dijo: \u201CS\u00ED\u201D", &marks);
    EXPECT_EQ(base, "el dijo: \"si\"");
    EXPECT_EQ(marks.keyAt(0), "e\u0301");
    EXPECT_EQ(marks.keyAt(1), "");
    EXPECT_EQ(marks.keyAt(9), "\u201C");
    EXPECT_EQ(marks.keyAt(11), "i\u0301");
    EXPECT_EQ(marks.keyAt(12), "\u201D");
    EXPECT_EQ(marks.at.size(), 4u);
}

struct RangesCase {
    const char* searchText;
    const char* text;
    std::vector<std::string> found;  // the parts of text, left to right
};

TEST(ReaderMatch, MatchedRangesAreWhatTheSearchFound) {
    const RangesCase cases[] = {
        {"love", "Love the beloved", {"Love", "love"}},
        {"lo?e", "Love and glove, lobe", {"Love", "love", "lobe"}},
        {"*the*", "The other", {"The", "the"}},
        {"[bl]ess", "Bless, less, mess", {"less", "less"}},
        {"love*God", "love of God and God", {"love of God"}},
        {"#", "v 12", {"1", "2"}},
        {"Espiritu", "el Esp\u00EDritu, el Espi\u0301ritu", {"Esp\u00EDritu", "Espi\u0301ritu"}},
        {"\u00E9l", "el \u00C9l e\u0301l", {"\u00C9l", "e\u0301l"}},
        {"Lord's", "the Lord\u2019s and Lord's", {"Lord\u2019s", "Lord's"}},
        {"a", "\xFF" "a", {"a"}},  // a bad byte before keeps the offsets right
        {"*", "anything", {}},
        {"[x", "[x", {}},
        {"zz", "none here", {}},
    };
    for (const RangesCase& c : cases) {
        std::vector<std::string> found;
        const std::string text = c.text;
        for (const TextRange& r : matchedRanges(LikePattern(c.searchText), text))
            found.push_back(text.substr(r.begin, r.end - r.begin));
        EXPECT_EQ(found, c.found) << c.searchText << " in " << c.text;
    }
}

// The typed texts of the tests on whole translations, each as every search form uses it.
const char* const TypedTexts[] = {
    "Lord's", "Lord\u2019s", "LORD'S", "\"", "\u201C", "-", "\u2014", "'s", "Espiritu", "esp\u00EDritu",
    "corazon", "coraz\u00F3n", "\u00E9l", "el", "\u00C9L", "senor", "se\u00F1or", "Jerusalen", "Jes\u00FAs",
    "lo?e", "*the*", "[bl]ess", "[!a-z ]", "l?rd's", "#", "a\u00F1o", "ni\u00F1o", "[\u00E1\u00E9]",
};

std::string like(const std::string& field, const std::string& text) {
    std::string literal;
    for (const char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
    return field + " like '*" + literal + "*'";
}

// The criteria of the find box, the advanced find, a query of seven texts and the note search.
std::vector<std::string> everyForm(const std::string& text) {
    return {
        like("body", text),
        like("body", text) + " and book = 43 or " + like("body", "grace"),
        like("body", text) + " or " + like("body", "Dios") + " and " + like("body", "amor") + " or " +
            like("body", "love") + " or " + like("body", "faith") + " or " + like("body", "hope") + " or " +
            like("body", "peace") + " and not " + like("body", "the"),
        like("note", text),
    };
}

void fastEqualsPlain(const std::string& shared, const std::string& name) {
    // Notes written with the same marks as the text, so the note search has something to find.
    test::TempFolder folder;
    const std::string path = folder.file(name);
    std::filesystem::copy_file(shared, path);
    test::execFile(path,
                   "UPDATE tblMain SET note = 'El Esp\u00EDritu y el coraz\u00F3n: \u201Cel Se\u00F1or\u2019s\u201D "
                   "\u2014 love' WHERE ID % 97 = 0;"
                   "UPDATE tblMain SET note = 'el senor - Lord''s' WHERE ID % 89 = 0;");
    Database db = Database::open(path);
    ASSERT_GT(db.openTable().recordCount(), 31000);
    for (const char* typed : TypedTexts)
        for (const std::string& criteria : everyForm(typed)) {
            const auto plain = db.selectIdsPlain(criteria);
            Recordset rs = db.openDynaset("SELECT * FROM tblMain WHERE " + criteria);
            EXPECT_EQ(ids(rs), plain) << name << ": " << criteria;
        }
}

size_t found(Database& db, const std::string& text) { return db.selectIdsPlain(like("body", text)).size(); }

TEST(ReaderMatchFullText, WorldEnglishBibleFastEqualsPlain) {
    fastEqualsPlain(test::webPath(), "WEB.MDB");
    // Its apostrophes are all typographic: the straight one typed finds them.
    Database db = Database::open(test::webPath());
    EXPECT_GT(found(db, "Yahweh's"), 1000u);
    EXPECT_GT(found(db, "Lord\u2019s"), 0u);
    EXPECT_EQ(found(db, "Lord's"), found(db, "LORD\u2019S"));
}

TEST(ReaderMatchFullText, ReinaValeraFastEqualsPlain) {
    fastEqualsPlain(test::reinaValeraPath(), "RV1909.MDB");
    Database db = Database::open(test::reinaValeraPath());
    // Typed without accents, the words are found with them; typed with them, only so.
    EXPECT_GT(found(db, "Espiritu"), 0u);
    EXPECT_GE(found(db, "Espiritu"), found(db, "Esp\u00EDritu"));
    EXPECT_GT(found(db, "Esp\u00EDritu"), 0u);
    EXPECT_GT(found(db, "corazon"), 0u);
    EXPECT_GT(found(db, "el"), found(db, "\u00E9l"));
    EXPECT_GT(found(db, "\u00E9l"), 0u);
}

}  // namespace
