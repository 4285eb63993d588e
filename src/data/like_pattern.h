#pragma once
// The LIKE of the program's criteria: a whole-value match of a text against a pattern.
//
//   *        any run of characters, also none
//   ?        exactly one character (one code point)
//   #        one digit (any script's decimal digit)
//   [abc]    one character of the list; [a-z] a range; [!abc] one character not in the list.
//            Inside a list *, ? and # are plain characters ([*] matches an asterisk); a '-'
//            first or last in the list is plain; "[]" matches nothing (it is skipped) and
//            "[!]" matches any one character. A '[' without a closing ']' makes the whole pattern match nothing.
//   other    itself
//
// Letter case is ignored in every script: pattern and text are compared after simple case
// folding (case_fold.h), code point by code point. A null value (a missing note) never
// matches; callers decide that before asking (see criteria.h).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillora {

class LikePattern {
public:
    // The pattern as written (it is folded here).
    explicit LikePattern(std::string_view pattern);

    // text already folded (case_fold.h).
    bool matchesFolded(std::string_view foldedText) const;
    // text as stored, folded here (may be malformed UTF-8).
    bool matches(std::string_view text) const;

    // The pattern is "*" (any text at all).
    bool matchesAnything() const { return anything_; }
    // The pattern is "*literal*": a text matches exactly when it contains literal().
    bool isContains() const { return contains_; }
    // The longest run of plain characters (folded) that every matching text contains; empty
    // when the pattern has none.
    const std::string& requiredLiteral() const { return required_; }

private:
    enum class Kind { Star, Literal, One, Digit, List };
    struct Element {
        Kind kind;
        std::string literal;                                // Literal
        bool negated = false;                               // List
        std::vector<std::pair<char32_t, char32_t>> ranges;  // List
    };
    bool step(const Element& e, std::string_view text, size_t& pos) const;

    std::vector<Element> elements_;
    std::string required_;
    bool anything_ = false;
    bool contains_ = false;
    bool matchesNothing_ = false;
};

}  // namespace quillora
