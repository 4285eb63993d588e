#include "like_pattern.h"

#include <cstring>

#include <unicode/uchar.h>

#include "case_fold.h"
#include "text_search.h"

namespace quillora {

LikePattern::LikePattern(std::string_view pattern) {
    const std::string p = folded(pattern);  // the pattern characters are ASCII and unchanged
    size_t i = 0;
    auto addLiteral = [this](std::string_view bytes) {
        if (!elements_.empty() && elements_.back().kind == Kind::Literal)
            elements_.back().literal.append(bytes);
        else
            elements_.push_back({Kind::Literal, std::string(bytes), false, {}});
    };
    while (i < p.size()) {
        const char c = p[i];
        if (c == '*') {
            if (elements_.empty() || elements_.back().kind != Kind::Star)
                elements_.push_back({Kind::Star, {}, false, {}});
            ++i;
        } else if (c == '?') {
            elements_.push_back({Kind::One, {}, false, {}});
            ++i;
        } else if (c == '#') {
            elements_.push_back({Kind::Digit, {}, false, {}});
            ++i;
        } else if (c == '[') {
            size_t j = i + 1;
            bool negated = false;
            if (j < p.size() && p[j] == '!') {
                negated = true;
                ++j;
            }
            const size_t close = p.find(']', j);
            if (close == std::string::npos) {
                // A list left open is a typing slip: guessing what was meant could find the
                // wrong verses, so the pattern matches nothing.
                matchesNothing_ = true;
                elements_.clear();
                return;
            }
            // The list's code points between j and close.
            std::vector<char32_t> items;
            for (size_t k = j; k < close;) items.push_back(nextCodePoint(p, k));
            Element e{Kind::List, {}, negated, {}};
            for (size_t k = 0; k < items.size(); ++k) {
                if (k + 2 < items.size() && items[k + 1] == U'-') {
                    e.ranges.emplace_back(items[k], items[k + 2]);
                    k += 2;
                } else {
                    e.ranges.emplace_back(items[k], items[k]);
                }
            }
            if (e.ranges.empty() && !negated)
                ;  // "[]": matches the empty string, adds nothing
            else if (e.ranges.empty())
                elements_.push_back({Kind::One, {}, false, {}});  // "[!]": any one character
            else
                elements_.push_back(std::move(e));
            i = close + 1;
        } else {
            size_t k = i;
            nextCodePoint(p, k);
            addLiteral(std::string_view(p).substr(i, k - i));
            i = k;
        }
    }
    for (const Element& e : elements_)
        if (e.kind == Kind::Literal && e.literal.size() > required_.size()) required_ = e.literal;
    anything_ = elements_.size() == 1 && elements_[0].kind == Kind::Star;
    contains_ = anything_ || (elements_.size() == 3 && elements_[0].kind == Kind::Star &&
                              elements_[1].kind == Kind::Literal && elements_[2].kind == Kind::Star);
}

bool LikePattern::step(const Element& e, std::string_view text, size_t& pos) const {
    if (pos >= text.size()) return false;
    switch (e.kind) {
        case Kind::Literal:
            if (text.size() - pos < e.literal.size() ||
                std::memcmp(text.data() + pos, e.literal.data(), e.literal.size()) != 0)
                return false;
            pos += e.literal.size();
            return true;
        case Kind::One: pos += utf8Length(static_cast<unsigned char>(text[pos])); return true;
        case Kind::Digit: {
            size_t k = pos;
            const char32_t c = nextCodePoint(text, k);
            if (!(c >= U'0' && c <= U'9') && !(c >= 0x80 && u_isdigit(static_cast<UChar32>(c)))) return false;
            pos = k;
            return true;
        }
        case Kind::List: {
            size_t k = pos;
            const char32_t c = nextCodePoint(text, k);
            bool in = false;
            for (const auto& [lo, hi] : e.ranges)
                if (c >= lo && c <= hi) {
                    in = true;
                    break;
                }
            if (in == e.negated) return false;
            pos = k;
            return true;
        }
        case Kind::Star: break;
    }
    return false;
}

bool LikePattern::matchesFolded(std::string_view text) const {
    if (anything_) return true;
    if (matchesNothing_) return false;
    // Greedy with one back-tracking point: the last star absorbs one more character each time
    // what follows it fails. Correct because every other element has a fixed length. A star
    // followed by plain text jumps straight to that text's next occurrence.
    const size_t n = elements_.size();
    size_t i = 0, pos = 0;
    size_t starElement = n;  // none yet
    size_t starPos = 0;
    // Moves starPos to the next place (at or after it) where the text after the star begins;
    // false when there is none, and then nothing can match.
    auto nextStart = [&]() {
        if (starElement + 1 < n && elements_[starElement + 1].kind == Kind::Literal) {
            const size_t f = findBytes(text.substr(starPos), elements_[starElement + 1].literal);
            if (f == std::string_view::npos) return false;
            starPos += f;
        }
        return true;
    };
    while (true) {
        if (i < n && elements_[i].kind == Kind::Star) {
            starElement = i++;
            starPos = pos;
            if (i == n) return true;  // a final star takes the rest
            if (!nextStart()) return false;
            pos = starPos;
            continue;
        }
        if (i < n) {
            size_t next = pos;
            if (step(elements_[i], text, next)) {
                ++i;
                pos = next;
                continue;
            }
        } else if (pos == text.size()) {
            return true;
        }
        if (starElement == n || starPos >= text.size()) return false;
        starPos += utf8Length(static_cast<unsigned char>(text[starPos]));
        if (!nextStart()) return false;
        pos = starPos;
        i = starElement + 1;
    }
}

bool LikePattern::matches(std::string_view text) const { return matchesFolded(folded(text)); }

}  // namespace quillora
