// SPDX-License-Identifier: GPL-2.0-or-later
// The criteria dialect: what parses, what the tree and its SQL look like, what is refused.
#include <gtest/gtest.h>

#include <string>

#include "criteria.h"
#include "db_error.h"

namespace c = quillora::criteria;
using quillora::DbError;

namespace {

// A compact text form of a tree, to compare with.
std::string show(const c::Node& n) {
    // Both tables are indexed by the enumerator's integer value, so their order has to follow that
    // of the field and operator enumerations.
    static const char* fields[] = {"ID", "book", "chapter", "verse", "body", "note"};
    static const char* ops[] = {"=", "<", ">", "<=", ">=", "<>"};
    switch (n.kind) {
        case c::Node::Kind::Comparison: {
            std::string number = std::to_string(n.number);
            // std::to_string writes six decimals, so 2.5 comes as 2.500000 and is cut to 2.5,
            // while 5 comes as 5.000000 and is cut to "5.", whose point the next line drops. The
            // point also shields the zeros of a whole number: 10 stays 10.
            number.erase(number.find_last_not_of('0') + 1);
            if (number.back() == '.') number.pop_back();
            return std::string(fields[static_cast<int>(n.field)]) + ops[static_cast<int>(n.op)] + number;
        }
        case c::Node::Kind::Like: return std::string(fields[static_cast<int>(n.field)]) + "~[" + n.patternText + "]";
        // Each pair gets its own parentheses, so a tree grouped differently gives a different text
        // and precedence can be checked by comparing strings.
        case c::Node::Kind::And: return "(" + show(*n.left) + " & " + show(*n.right) + ")";
        case c::Node::Kind::Or: return "(" + show(*n.left) + " | " + show(*n.right) + ")";
        // A negation keeps its one operand in the left child.
        case c::Node::Kind::Not: return "!" + show(*n.left);
    }
    return "?";
}

struct ParseCase {
    const char* text;
    const char* tree;
};

// GoogleTest finds this by argument type and prints the criteria text for a failing case, where it
// would otherwise dump the struct's bytes.
void PrintTo(const ParseCase& p, std::ostream* os) { *os << p.text; }

class ParsesTo : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsesTo, Tree) {
    const ParseCase& p = GetParam();
    EXPECT_EQ(show(*c::parseCondition(p.text)), p.tree) << p.text;
}

// Quotes doubled inside a literal of the same kind become one, and those of the other kind stand
// as they are. AND binds tighter than OR, whichever comes first in the text, unless parentheses
// say otherwise.
const ParseCase Parses[] = {
    {"ID = 5", "ID=5"},
    {"ID =5", "ID=5"},
    {"ID=5", "ID=5"},
    {"id= 5", "ID=5"},
    {"  ID\t=\n5  ", "ID=5"},
    {"book > 39", "book>39"},
    {"BOOK<40", "book<40"},
    {"chapter <= 2.5", "chapter<=2.5"},
    {"verse >= .5", "verse>=0.5"},
    {"verse <> 3", "verse<>3"},
    {"ID = -2", "ID=-2"},
    {"ID = +2", "ID=2"},
    {"body like '*love*'", "body~[*love*]"},
    {"Body Like \"*love*\"", "body~[*love*]"},
    {"BODY LIKE '*it''s*'", "body~[*it's*]"},
    {"body like \"*say \"\"hi\"\"*\"", "body~[*say \"hi\"*]"},
    {"body like '*say \"hi\"*'", "body~[*say \"hi\"*]"},
    {"body like \"*it's*\"", "body~[*it's*]"},
    {"note like ''", "note~[]"},
    {"body not like '*a*'", "!body~[*a*]"},
    {"not body like '*a*'", "!body~[*a*]"},
    {"NOT NOT ID=1", "!!ID=1"},
    {"body like '*a*' and book > 39 or body like '*b*'", "((body~[*a*] & book>39) | body~[*b*])"},
    {"body like '*a*' or body like '*b*' and book = 1", "(body~[*a*] | (body~[*b*] & book=1))"},
    {"(body like '*a*' or body like '*b*') and book = 1", "((body~[*a*] | body~[*b*]) & book=1)"},
    {"ID = 1;", "ID=1"},
    {"ID = 1 ;  ", "ID=1"},
    // an attempt to leave the literal is part of the pattern
    {"body like '*'' or 1=1 --*'", "body~[*' or 1=1 --*]"},
    {"body like '*\"); drop table tblMain; --*'", "body~[*\"); drop table tblMain; --*]"},
    {"body like \"*\"\"); drop table tblMain; --*\"", "body~[*\"); drop table tblMain; --*]"},
    {"body like '*;*'", "body~[*;*]"},
};

INSTANTIATE_TEST_SUITE_P(All, ParsesTo, ::testing::ValuesIn(Parses));

struct ErrorCase {
    const char* text;
    const char* mentions;  // a part of the error's text
};

void PrintTo(const ErrorCase& e, std::ostream* os) { *os << e.text; }

class Refused : public ::testing::TestWithParam<ErrorCase> {};

// Only a DbError is caught, so an exception of another type fails the case as well. The number
// must be the syntax error's and the message must hold the row's fragment.
TEST_P(Refused, SyntaxError) {
    const ErrorCase& e = GetParam();
    try {
        c::parseCondition(e.text);
        FAIL() << "accepted: " << e.text;
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), quillora::dberr::SyntaxError) << e.text;
        EXPECT_NE(std::string(error.what()).find(e.mentions), std::string::npos) << error.what();
    }
}

// Positions in messages count from 1: in "ID = 5 x" the x is character 8. In the last row the
// doubled quote is a quote within the pattern, so the literal never ends. 1e400 is beyond the
// range of a double and is refused as a malformed number.
const ErrorCase Errors[] = {
    {"", "empty"},
    {"   ", "empty"},
    {"title like '*a*'", "unknown field 'title'"},
    {"body like '*a*", "not closed"},
    {"body like \"*a*", "not closed"},
    {"ID = 5 x", "found 'x' at character 8"},
    {"ID = 5 ID = 6", "expected AND, OR or the end"},
    {"ID = 1; drop table tblMain", "';' may only end the text"},
    {"ID = 1;;", "';' may only end the text"},
    {"body = 5", "only be matched with LIKE"},
    {"body like 5", "cannot be compared with a number"},
    {"ID like '5'", "not with LIKE"},
    {"ID = '5'", "cannot be compared with a text"},
    {"ID = ", "expected a number"},
    {"ID", "expected =, <, >"},
    {"ID == 5", "expected a number"},
    {"ID != 5", "unexpected character '!'"},
    {"(ID = 5", "is not closed"},
    {"ID = 5)", "unmatched ')'"},
    {"ID = 5 and", "expected a field name"},
    {"and ID = 5", "expected a field name"},
    {"ID = 5 or or ID = 6", "expected a field name"},
    {"body like '*a*' body like '*b*'", "expected AND, OR or the end"},
    {"ID = 5abc", "malformed number"},
    {"ID = 1.2.3", "malformed number"},
    {"* FROM tblMain", "expected a field name"},
    {"body like '*a*' --", "found '-'"},
    {"ID = 1e400", "malformed number"},
    {"body like '*'' or 1=1 --", "not closed"},
};

INSTANTIATE_TEST_SUITE_P(All, Refused, ::testing::ValuesIn(Errors));

TEST(Criteria, ErrorsSayWhere) {
    try {
        c::parseCondition("ID = 5 and title like 'x'");
        FAIL();
    } catch (const DbError& e) {
        // The word title starts at character 12, after the eleven characters of "ID = 5 and ". The
        // message also repeats the whole criteria text.
        EXPECT_NE(std::string(e.what()).find("at character 12"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ID = 5 and title like 'x'"), std::string::npos) << e.what();
    }
    try {
        c::parseCondition("ID = 5 and");
        FAIL();
    } catch (const DbError& e) {
        // Nothing is left to point at after the final and, so the message names the end instead of
        // a character.
        EXPECT_NE(std::string(e.what()).find("at the end"), std::string::npos) << e.what();
    }
}

TEST(Criteria, DeepNestingIsRefusedNotACrash) {
    std::string deep(5000, '(');
    deep += "ID = 1";
    deep += std::string(5000, ')');
    // The parentheses balance and the comparison inside is valid, so the depth alone is the reason
    // for the refusal.
    EXPECT_THROW(c::parseCondition(deep), DbError);
    std::string nots;
    for (int i = 0; i < 5000; ++i) nots += "not ";
    EXPECT_THROW(c::parseCondition(nots + "ID = 1"), DbError);
    // The chain has 5000 comparisons without a single parenthesis, so a limit that counted only
    // parentheses and nots would let it through.
    std::string chain = "ID = 0";
    for (int i = 1; i < 5000; ++i) chain += " or ID = " + std::to_string(i);
    EXPECT_THROW(c::parseCondition(chain), DbError);
    // a usual length is fine
    std::string seven = "body like '*a*'";
    // Six additions to the first pattern make seven.
    for (int i = 0; i < 6; ++i) seven += " or body like '*b*'";
    EXPECT_NO_THROW(c::parseCondition(seven));
}

// parseSelect gives back only the condition after WHERE, as the same kind of tree parseCondition
// builds. Keywords and the table name match in any letter case, and no spaces are needed around
// the star or the parentheses.
TEST(Criteria, SelectStatements) {
    EXPECT_EQ(show(*c::parseSelect("SELECT * FROM tblMain WHERE body like '*love*'")), "body~[*love*]");
    EXPECT_EQ(show(*c::parseSelect("select * from TBLMAIN where ID = 3;")), "ID=3");
    EXPECT_EQ(show(*c::parseSelect("  Select*From tblMain Where(ID=3)  ")), "ID=3");
    for (const char* bad :
         {"SELECT ID FROM tblMain WHERE ID = 1", "SELECT * FROM other WHERE ID = 1", "SELECT * FROM tblMain",
          "SELECT * FROM tblMain WHERE", "DELETE FROM tblMain WHERE ID = 1",
          "SELECT * FROM tblMain WHERE ID = 1; DELETE FROM tblMain", "SELECT * FROM tblMain ORDER BY ID",
          "SELECT * FROM tblMain WHERE ID = 1 ORDER BY ID", ""}) {
        try {
            c::parseSelect(bad);
            // Unlike FAIL, this does not leave the test, so the remaining statements are still
            // tried.
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), quillora::dberr::SyntaxError) << bad;
        }
    }
}

// The text mixes a quoted pattern that looks like SQL, a double-quoted pattern and a number. None
// of them may show up in the WHERE text; each has to come back as a parameter.
TEST(Criteria, SqlBindsEveryLiteral) {
    const auto tree = c::parseCondition("body like '*'' or 1=1 --*' and not note like \"x\" or ID = 7");
    const c::Sql sql = c::toSql(*tree);
    EXPECT_EQ(sql.where.find("1=1"), std::string::npos) << sql.where;
    EXPECT_EQ(sql.where.find('7'), std::string::npos) << sql.where;
    EXPECT_EQ(sql.where.find("'x'"), std::string::npos) << sql.where;
    ASSERT_EQ(sql.params.size(), 3u);
    // Parameters follow the order of the literals in the text, which is what ties each to its
    // question mark. The doubled quote arrives as one, and the stars are still those of the
    // criteria dialect.
    EXPECT_EQ(std::get<std::string>(sql.params[0]), "*' or 1=1 --*");
    EXPECT_EQ(std::get<std::string>(sql.params[1]), "x");
    EXPECT_EQ(std::get<double>(sql.params[2]), 7.0);
    // One placeholder for each of the three parameters; a differing count would leave a value
    // unbound or without a place.
    EXPECT_EQ(std::count(sql.where.begin(), sql.where.end(), '?'), 3);
}

TEST(Criteria, UsesNote) {
    // The note field sits under a NOT on the right side of an OR, so the answer has to come from
    // the whole tree and not from its top node.
    EXPECT_TRUE(c::parseCondition("ID = 1 or not note like '*'")->usesNote());
    EXPECT_FALSE(c::parseCondition("ID = 1 or body like '*'")->usesNote());
}

}  // namespace
