// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The criteria dialect of the program: a tokenizer, a parser into a small tree, and the tree
// compiled to an SQL condition with every literal a bound parameter.
//
//   condition  := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | '(' condition ')' | comparison
//   comparison := numberField ( '=' | '<' | '>' | '<=' | '>=' | '<>' ) [ '-' | '+' ] number
//               | textField [ NOT ] LIKE text
//   numberField:= ID | book | chapter | verse        textField := body | note
//   number     := digits [ '.' digits ]  |  '.' digits
//   text       := '...' | "..."   (the quote character itself doubled inside)
//
// Keywords and field names in any letter case; blanks (space, tab, line breaks) anywhere
// between tokens and none needed around operators. A dynaset's SQL text is
// "SELECT * FROM tblMain WHERE" condition, with an optional ';' at the very end. Everything
// else is a SyntaxError (dberr::SyntaxError) whose text says what was expected and at which
// character (counted from 1).
//
// A text field's value that is null (a missing note) matches no pattern, so NOT ... LIKE is
// true for it; a null body counts as "". Both the evaluation in memory (verse_file.cpp) and
// the SQL made here follow that rule.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "like_pattern.h"

struct sqlite3;

namespace quillora::criteria {

enum class Field { ID = 0, book = 1, chapter = 2, verse = 3, body = 4, note = 5 };
enum class Compare { Equal, Less, Greater, LessEqual, GreaterEqual, NotEqual };

struct Node {
    enum class Kind { Comparison, Like, And, Or, Not };
    Kind kind = Kind::Comparison;
    Field field = Field::ID;
    Compare op = Compare::Equal;                 // Comparison
    double number = 0;                           // Comparison
    std::string patternText;                     // Like: the pattern as written, quotes undone
    std::shared_ptr<const LikePattern> pattern;  // Like
    std::unique_ptr<Node> left, right;           // And, Or; Not uses left

    // The tree refers to the note field somewhere.
    bool usesNote() const;
};

using Tree = std::shared_ptr<const Node>;

// A criteria text (what follows WHERE, or a find's criteria).
Tree parseCondition(std::string_view text);
// "SELECT * FROM tblMain WHERE <condition>[;]": the condition's tree.
Tree parseSelect(std::string_view sqlText);

// One comparison against a whole number, as both evaluations do it.
bool compare(long long value, Compare op, double number);

// The condition as SQL over tblMain, with '?' for every literal, in the order of params.
// LIKE becomes the function quillora_like(value, pattern) (registerLikeFunction).
struct Sql {
    std::string where;
    std::vector<std::variant<double, std::string>> params;
};
Sql toSql(const Node& tree);

// Registers quillora_like(text, pattern) on a connection: 1 when the text matches, 0 when it
// does not or is null.
void registerLikeFunction(::sqlite3* db);

}  // namespace quillora::criteria
