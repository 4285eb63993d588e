// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The LIKE of the program's criteria: a whole-value match of a text against a pattern.
//
//   *        any run of characters, also none
//   ?        exactly one character (a letter with its marks is one)
//   #        one digit (any script's decimal digit)
//   [abc]    one character of the list; [a-z] a range; [!abc] one character not in the list.
//            Inside a list *, ? and # are plain characters ([*] matches an asterisk); a '-'
//            first or last in the list is plain; "[]" matches nothing (it is skipped) and
//            "[!]" matches any one character. A '[' without a closing ']' makes the whole pattern match nothing.
//   other    itself
//
// Pattern and text are compared as a reader means them (case_fold.h): letter case is ignored
// in every script; a character typed without marks matches it with any marks, and a straight
// ' " - match their typographic forms; a character typed with a mark (é, ’) matches only that
// same character with the same marks. The ends of a range stand for their letters without
// marks. A null value (a missing note) never matches; callers decide that before asking (see
// criteria.h).
#include <string>
#include <string_view>
#include <vector>

#include "case_fold.h"

namespace quillora {

// A part of a text, in bytes: [begin, end).
struct TextRange {
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const TextRange&) const = default;
};

class LikePattern {
public:
    // The pattern as written (it is folded here).
    explicit LikePattern(std::string_view pattern);

    // A text already folded (case_fold.h): its base form, and its marked characters with the
    // offset in their coordinates at which base begins (a row of a larger folded text). marks
    // may be null where the pattern has none (hasMarks()).
    bool matchesFolded(std::string_view base, const MarkedChars* marks = nullptr, size_t offset = 0) const;
    // text as stored, folded here (may be malformed UTF-8).
    bool matches(std::string_view text) const;

    // The pattern is "*" (any text at all).
    bool matchesAnything() const { return anything_; }
    // The pattern is "*literal*": a text without marked characters matches exactly when it
    // contains literal(); with hasMarks(), the marks must agree too.
    bool isContains() const { return contains_; }
    // The longest run of plain characters (base form) that every matching text contains; empty
    // when the pattern has none.
    const std::string& requiredLiteral() const { return required_; }
    // A typed character carries a mark of its own: the base form alone cannot decide a match,
    // the text's marked characters are needed.
    bool hasMarks() const { return hasMarks_; }

    // Where a search for this pattern (the field LIKE '*pattern*') finds it in a folded text:
    // from the left, each the shortest match that begins there, none overlapping; base offsets.
    // Empty where the pattern is only stars.
    std::vector<TextRange> occurrences(std::string_view base, const MarkedChars* marks = nullptr) const;

private:
    enum class Kind { Star, Literal, One, Digit, List };
    struct MarkedChar {
        size_t at;        // in the literal
        std::string key;  // the full form (case_fold.h)
    };
    struct ListItem {
        char32_t low, high;  // base forms
        std::string key;     // a single character typed with a mark: its full form
    };
    struct Element {
        Kind kind;
        std::string literal;              // Literal, base form
        std::vector<MarkedChar> marked;   // Literal
        bool negated = false;             // List
        std::vector<ListItem> items;      // List
    };
    struct Text {
        std::string_view base;
        const MarkedChars* marks;
        size_t offset;
        std::string_view keyAt(size_t pos) const { return marks ? marks->keyAt(offset + pos) : std::string_view(); }
    };
    bool step(const Element& e, const Text& text, size_t& pos) const;
    bool literalAt(const Element& e, const Text& text, size_t pos) const;
    // Matches elements [first, last) from pos on: to the text's end when whole, else the
    // shortest run, whose end goes to end.
    bool run(size_t first, size_t last, const Text& text, size_t pos, bool whole, size_t* end) const;

    std::vector<Element> elements_;
    std::string required_;
    bool anything_ = false;
    bool contains_ = false;
    bool matchesNothing_ = false;
    bool hasMarks_ = false;
};

// The parts of text (as stored, UTF-8) that a search for searchText finds (the field LIKE
// '*searchText*'), as byte ranges of text: what the page colours and the note search selects.
std::vector<TextRange> matchedRanges(const LikePattern& searchText, std::string_view text);

}  // namespace quillora
