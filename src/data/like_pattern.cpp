// SPDX-License-Identifier: GPL-2.0-or-later
#include "like_pattern.h"

#include <cstring>
#include <utility>

#include <unicode/uchar.h>

#include "text_search.h"

namespace quillora {

LikePattern::LikePattern(std::string_view pattern) {
    // The pattern characters are ASCII and folded to themselves.
    std::string p;
    MarkedChars marks;
    appendFolded(p, pattern, &marks);
    size_t i = 0;
    auto addLiteral = [this](std::string_view bytes, std::string_view key) {
        if (elements_.empty() || elements_.back().kind != Kind::Literal) elements_.push_back({Kind::Literal, {}, {}, false, {}});
        Element& e = elements_.back();
        if (!key.empty()) {
            e.marked.push_back({e.literal.size(), std::string(key)});
            hasMarks_ = true;
        }
        e.literal.append(bytes);
    };
    while (i < p.size()) {
        const char c = p[i];
        if (c == '*') {
            if (elements_.empty() || elements_.back().kind != Kind::Star) elements_.push_back({Kind::Star, {}, {}, false, {}});
            ++i;
        } else if (c == '?') {
            elements_.push_back({Kind::One, {}, {}, false, {}});
            ++i;
        } else if (c == '#') {
            elements_.push_back({Kind::Digit, {}, {}, false, {}});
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
                hasMarks_ = false;
                return;
            }
            // The list's characters between j and close, each with its full form if marked.
            std::vector<ListItem> items;
            for (size_t k = j; k < close;) {
                const std::string_view key = marks.keyAt(k);
                const char32_t code = nextCodePoint(p, k);
                items.push_back({code, code, std::string(key)});
            }
            Element e{Kind::List, {}, {}, negated, {}};
            for (size_t k = 0; k < items.size(); ++k) {
                // A dash typed as – or — is a character of the list, not a range.
                if (k + 2 < items.size() && items[k + 1].low == U'-' && items[k + 1].key.empty()) {
                    e.items.push_back({items[k].low, items[k + 2].low, {}});
                    k += 2;
                } else {
                    if (!items[k].key.empty()) hasMarks_ = true;
                    e.items.push_back(std::move(items[k]));
                }
            }
            if (e.items.empty() && !negated)
                ;  // "[]": matches the empty string, adds nothing
            else if (e.items.empty())
                elements_.push_back({Kind::One, {}, {}, false, {}});  // "[!]": any one character
            else
                elements_.push_back(std::move(e));
            i = close + 1;
        } else {
            const std::string_view key = marks.keyAt(i);
            size_t k = i;
            nextCodePoint(p, k);
            addLiteral(std::string_view(p).substr(i, k - i), key);
            i = k;
        }
    }
    for (const Element& e : elements_)
        if (e.kind == Kind::Literal && e.literal.size() > required_.size()) required_ = e.literal;
    anything_ = elements_.size() == 1 && elements_[0].kind == Kind::Star;
    contains_ = anything_ || (elements_.size() == 3 && elements_[0].kind == Kind::Star &&
                              elements_[1].kind == Kind::Literal && elements_[2].kind == Kind::Star);
}

[[gnu::always_inline]] inline bool LikePattern::literalAt(const Element& e, const Text& text, size_t pos) const {
    if (text.base.size() - pos < e.literal.size() ||
        std::memcmp(text.base.data() + pos, e.literal.data(), e.literal.size()) != 0)
        return false;
    for (const MarkedChar& m : e.marked)
        if (text.keyAt(pos + m.at) != m.key) return false;
    return true;
}

[[gnu::always_inline]] inline bool LikePattern::step(const Element& e, const Text& text, size_t& pos) const {
    const std::string_view base = text.base;
    if (pos >= base.size()) return false;
    switch (e.kind) {
        case Kind::Literal:
            if (!literalAt(e, text, pos)) return false;
            pos += e.literal.size();
            return true;
        case Kind::One: pos += utf8Length(static_cast<unsigned char>(base[pos])); return true;
        case Kind::Digit: {
            size_t k = pos;
            const char32_t c = nextCodePoint(base, k);
            if (!(c >= U'0' && c <= U'9') && !(c >= 0x80 && u_isdigit(static_cast<UChar32>(c)))) return false;
            pos = k;
            return true;
        }
        case Kind::List: {
            size_t k = pos;
            const char32_t c = nextCodePoint(base, k);
            bool in = false;
            for (const ListItem& item : e.items) {
                if (c >= item.low && c <= item.high && (item.key.empty() || text.keyAt(pos) == item.key)) {
                    in = true;
                    break;
                }
            }
            if (in == e.negated) return false;
            pos = k;
            return true;
        }
        case Kind::Star: break;
    }
    return false;
}

bool LikePattern::run(size_t first, size_t last, const Text& text, size_t pos, bool whole, size_t* end) const {
    // Greedy with one back-tracking point: the last star absorbs one more character each time
    // what follows it fails. Correct because every other element has a fixed length; for the
    // same reason the first way found to the end of the elements is the shortest. A star
    // followed by plain text jumps straight to that text's next occurrence.
    const std::string_view base = text.base;
    const size_t n = last;
    size_t i = first;
    size_t starElement = n;  // none yet
    size_t starPos = 0;
    // Moves starPos to the next place (at or after it) where the text after the star begins;
    // false when there is none, and then nothing can match.
    auto nextStart = [&]() {
        if (starElement + 1 >= n || elements_[starElement + 1].kind != Kind::Literal) return true;
        const Element& literal = elements_[starElement + 1];
        while (true) {
            const size_t f = findBytes(base.substr(starPos), literal.literal);
            if (f == std::string_view::npos) return false;
            starPos += f;
            if (literal.marked.empty() || literalAt(literal, text, starPos)) return true;
            starPos += utf8Length(static_cast<unsigned char>(base[starPos]));
        }
    };
    while (true) {
        if (i < n && elements_[i].kind == Kind::Star) {
            starElement = i++;
            starPos = pos;
            if (i == n) {  // a final star takes the rest, or nothing
                if (end) *end = whole ? base.size() : pos;
                return true;
            }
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
        } else if (!whole || pos == base.size()) {
            if (end) *end = pos;
            return true;
        }
        if (starElement == n || starPos >= base.size()) return false;
        starPos += utf8Length(static_cast<unsigned char>(base[starPos]));
        if (!nextStart()) return false;
        pos = starPos;
        i = starElement + 1;
    }
}

bool LikePattern::matchesFolded(std::string_view base, const MarkedChars* marks, size_t offset) const {
    if (anything_) return true;
    if (matchesNothing_) return false;
    return run(0, elements_.size(), Text{base, marks, offset}, 0, true, nullptr);
}

bool LikePattern::matches(std::string_view text) const {
    std::string base;
    base.reserve(text.size());
    MarkedChars marks;
    appendFolded(base, text, hasMarks_ ? &marks : nullptr);
    return matchesFolded(base, &marks);
}

std::vector<TextRange> LikePattern::occurrences(std::string_view base, const MarkedChars* marks) const {
    std::vector<TextRange> out;
    if (matchesNothing_) return out;
    // The stars at the ends match the text around an occurrence, not a part of it.
    size_t first = 0, last = elements_.size();
    if (first < last && elements_[first].kind == Kind::Star) ++first;
    if (first < last && elements_[last - 1].kind == Kind::Star) --last;
    if (first >= last) return out;
    const Text text{base, marks, 0};
    const Element& head = elements_[first];
    size_t pos = 0;
    while (pos < base.size()) {
        if (head.kind == Kind::Literal) {
            const size_t f = findBytes(base.substr(pos), head.literal);
            if (f == std::string_view::npos) break;
            pos += f;
        }
        size_t end = pos;
        if (run(first, last, text, pos, false, &end) && end > pos) {
            out.push_back({pos, end});
            pos = end;
        } else {
            pos += utf8Length(static_cast<unsigned char>(base[pos]));
        }
    }
    return out;
}

std::vector<TextRange> matchedRanges(const LikePattern& searchText, std::string_view text) {
    std::string base;
    MarkedChars marks;
    std::vector<size_t> origin;
    origin.reserve(text.size() + 1);
    appendFolded(base, text, searchText.hasMarks() ? &marks : nullptr, &origin);
    std::vector<TextRange> ranges = searchText.occurrences(base, &marks);
    for (TextRange& r : ranges) r = {origin[r.begin], origin[r.end]};
    return ranges;
}

}  // namespace quillora
