// SPDX-License-Identifier: GPL-2.0-or-later
// The LIKE of the criteria dialect and the case folding under it.
#include <gtest/gtest.h>

#include <string>

#include "case_fold.h"
#include "like_pattern.h"
#include "text_search.h"

using quillora::folded;
using quillora::LikePattern;

namespace {

struct LikeCase {
    const char* pattern;
    const char* text;
    bool matches;
};

void PrintTo(const LikeCase& c, std::ostream* os) { *os << "'" << c.text << "' like '" << c.pattern << "'"; }

class LikeCases : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeCases, MatchAsDefined) {
    const LikeCase& c = GetParam();
    EXPECT_EQ(LikePattern(c.pattern).matches(c.text), c.matches) << "'" << c.text << "' like '" << c.pattern << "'";
}

const LikeCase Cases[] = {
    // whole value
    {"love", "love", true},
    {"love", "loves", false},
    {"love", "glove", false},
    {"", "", true},
    {"", "a", false},
    // any run
    {"*", "", true},
    {"*", "anything at all", true},
    {"**", "", true},
    {"*love*", "God is love.", true},
    {"*love*", "beloved", true},
    {"*love*", "lov e", false},
    {"love*", "lovely", true},
    {"love*", "glove", false},
    {"*love", "glove", true},
    {"*love", "lovely", false},
    {"*a*b*c*", "xaxbxcx", true},
    {"*a*b*c*", "xaxcxbx", false},
    {"a*a", "a", false},
    {"a*a", "aa", true},
    {"*aab", "aaaab", true},
    // one character, one digit
    {"?", "a", true},
    {"?", "", false},
    {"?", "ab", false},
    {"l?ve", "love", true},
    {"l?ve", "lve", false},
    {"??", "\xC3\xA9t", true},  // "ét": two code points, three bytes
    {"?", "\xCE\xBB", true},    // "λ" is one character
    {"#", "7", true},
    {"#", "x", false},
    {"*##*", "chapter 12", true},
    {"*##*", "chapter 1", false},
    {"#", "\xD9\xA3", true},  // ARABIC-INDIC DIGIT THREE
    // character lists
    {"[abc]", "b", true},
    {"[abc]", "d", false},
    {"[a-c]x", "bx", true},
    {"[a-c]x", "dx", false},
    {"[!abc]", "d", true},
    {"[!abc]", "a", false},
    {"[!a-c]*", "zebra", true},
    {"[*]", "*", true},
    {"[*]", "x", false},
    {"[?]", "?", true},
    {"[#]", "#", true},
    {"[#]", "1", false},
    {"a[-]b", "a-b", true},
    {"[a-]", "-", true},
    {"[]x", "x", true},      // an empty list matches nothing-long
    {"[!]", "q", true},      // any one character
    {"[abc", "[abc", false},  // no closing bracket: nothing matches
    {"*[abc*", "x[abcy", false},
    {"*[*]*", "a*b", true},
    {"*[*]*", "ab", false},
    // letter case, every script
    {"LOVE", "love", true},
    {"*LoVe*", "God is LOVE", true},
    {"[A-C]", "b", true},
    {"[a-c]", "B", true},
    {"[!a]", "A", false},
    {"*\xC3\x89"
     "crit*",
     "il est \xC3\xA9"
     "crit",
     true},  // "*Écrit*" / "écrit"
    {"*\xC3\xA9"
     "crit*",
     "IL EST \xC3\x89"
     "CRIT",
     true},  // "*écrit*" / "ÉCRIT"
    {"*ecrit*",
     "\xC3\xA9"
     "crit",
     true},  // a letter typed without marks matches it with any
    {"*\xC3\xA9"
     "crit*",
     "ecrit",
     false},  // one typed with a mark only that mark
    {"*\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82*", "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3", true},  // λόγος / ΛΌΓΟΣ
    {"*\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82*", "\xCE\x9B\xCE\x9F\xCE\x93\xCE\x9F\xCE\xA3", false},  // λόγος / ΛΟΓΟΣ
    {"\xD0\xBC\xD0\xB8\xD1\x80", "\xD0\x9C\xD0\x98\xD0\xA0", true},  // мир / МИР
    {"?", "\xF0\x9F\x98\x80", true},                                 // a code point outside the BMP
    // a Hangul syllable decomposes into letters, not a letter and marks: it stays one character
    {"?", "\xEA\xB0\x80", true},                                      // 가
    {"[\xEA\xB0\x80-\xED\x9E\xA3]", "\xED\x95\x9C", true},            // 한 in [가-힣]
    {"*\xED\x95\x9C*", "\xEB\x8C\x80\xED\x95\x9C", true},             // 한 in 대한
    // malformed UTF-8 is matched as U+FFFD, never a crash
    {"*", "\xFF\xFE", true},
    {"??", "\xFF\xFE", true},
    {"a?b",
     "a\xC3"
     "b",
     true},
    {"*\xC3*",
     "a\xC3"
     "b",
     true},
    {"*x*", "\xE2\x82", false},
};

INSTANTIATE_TEST_SUITE_P(All, LikeCases, ::testing::ValuesIn(Cases));

TEST(Like, Properties) {
    EXPECT_TRUE(LikePattern("*").matchesAnything());
    EXPECT_TRUE(LikePattern("***").matchesAnything());
    EXPECT_TRUE(LikePattern("*Love*").isContains());
    EXPECT_EQ(LikePattern("*Love*").requiredLiteral(), "love");
    EXPECT_FALSE(LikePattern("*lo?e*").isContains());
    EXPECT_EQ(LikePattern("*lo?ely*").requiredLiteral(), "ely");
    EXPECT_FALSE(LikePattern("love*").isContains());
    EXPECT_FALSE(LikePattern("*[*]*").isContains());
    EXPECT_TRUE(LikePattern("?#[a]").requiredLiteral().empty());
}

TEST(Like, LongTextsWithManyStarsStayFast) {
    std::string text(20000, 'a');
    LikePattern p("*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(p.matches(text));
    EXPECT_TRUE(p.matches(text + "b"));
}

// A plain recursive matcher on ASCII (no case) as the reference for random patterns.
bool reference(const std::string& p, size_t i, const std::string& t, size_t j) {
    if (i == p.size()) return j == t.size();
    if (p[i] == '*') return reference(p, i + 1, t, j) || (j < t.size() && reference(p, i, t, j + 1));
    if (j == t.size()) return false;
    if (p[i] == '?') return reference(p, i + 1, t, j + 1);
    if (p[i] == '#') return t[j] >= '0' && t[j] <= '9' && reference(p, i + 1, t, j + 1);
    if (p[i] == '[') {
        const size_t close = p.find(']', i + 1);
        bool negated = p[i + 1] == '!';
        const std::string list = p.substr(i + 1 + (negated ? 1 : 0), close - i - 1 - (negated ? 1 : 0));
        const bool in = list.find(t[j]) != std::string::npos;
        return in != negated && reference(p, close + 1, t, j + 1);
    }
    return p[i] == t[j] && reference(p, i + 1, t, j + 1);
}

TEST(Like, AgreesWithAReferenceOnRandomPatterns) {
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const char* pieces[] = {"a", "b", "ab", "ba", "1", "*", "*", "?", "#", "[ab]", "[!a]", "[1b]"};
    for (int round = 0; round < 20000; ++round) {
        std::string pattern, text;
        const unsigned parts = next(6);
        for (unsigned k = 0; k < parts; ++k) pattern += pieces[next(12)];
        const unsigned length = next(9);
        for (unsigned k = 0; k < length; ++k) text += "ab1"[next(3)];
        ASSERT_EQ(LikePattern(pattern).matches(text), reference(pattern, 0, text, 0))
            << "'" << text << "' like '" << pattern << "'";
    }
}

TEST(CaseFold, FoldsCaseAndMarksAndRepairsMalformedText) {
    EXPECT_EQ(folded("ABC xyz 123"), "abc xyz 123");
    EXPECT_EQ(folded("\xC3\x89"), "e");  // É → e
    EXPECT_EQ(folded("\xCE\xA3"), "\xCF\x83");  // Σ → σ
    EXPECT_EQ(folded("\xCF\x82"), "\xCF\x83");  // final ς → σ (simple folding)
    EXPECT_EQ(folded("\xC3\xA9"), "e");  // é → e
    EXPECT_EQ(folded("a\xFF"
                     "b"),
              "a\xEF\xBF\xBD"
              "b");                                 // a bad byte → U+FFFD
    EXPECT_EQ(folded("\xE2\x82"), "\xEF\xBF\xBD");  // truncated sequence
    EXPECT_EQ(folded(std::string("a\0B", 3)), std::string("a\0b", 3));
    // ASCII in long runs (the fast path) and mixed with other scripts
    std::string longAscii(1000, 'Q');
    EXPECT_EQ(folded(longAscii), std::string(1000, 'q'));
    EXPECT_EQ(folded("ABCDEFGHIJ\xC3\x89KLMNOPQRSTUV"), "abcdefghijeklmnopqrstuv");
}

TEST(TextSearch, MarksRowsWithoutJoiningNeighbours) {
    // rows: "abc", "", "dab", "cab", "x"
    const std::string buffer = "abcdabcabx";
    const std::vector<size_t> starts = {0, 3, 3, 6, 9, 10};
    std::vector<size_t> marked;
    quillora::markRowsContaining(buffer, starts, "ab", [&](size_t r) { marked.push_back(r); });
    EXPECT_EQ(marked, (std::vector<size_t>{0, 2, 3}));
    marked.clear();
    quillora::markRowsContaining(buffer, starts, "cd", [&](size_t r) { marked.push_back(r); });  // spans rows 0 and 2
    EXPECT_TRUE(marked.empty());
    marked.clear();
    quillora::markRowsContaining(buffer, starts, "bx", [&](size_t r) { marked.push_back(r); });  // spans rows 3 and 4
    EXPECT_TRUE(marked.empty());
    marked.clear();
    quillora::markRowsContaining(buffer, starts, "x", [&](size_t r) { marked.push_back(r); });
    EXPECT_EQ(marked, (std::vector<size_t>{4}));
}

}  // namespace
