// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Texts folded for matching as a reader means it. The base form of a text:
//   - letter case folded (ICU simple case folding, one code point at a time), so "É" is "é";
//   - letters decomposed (canonical decomposition) and their non-spacing marks dropped, so "é"
//     is "e": a letter typed without marks matches it with any marks;
//   - the typographic apostrophes and quotes ’ ‘ ʼ ′ and “ ” „ ″ written as ' and ", the dashes
//     – — as -.
// A character is a code point of the base form with the marks that followed it; a mark that
// follows no character of the text stands as a character of its own.
//
// What the base form drops is kept apart for the characters that had it (MarkedChars): their
// full form (the folded letter with its marks in canonical order, or the typographic mark
// itself). A typed character with a mark of its own must meet its full form exactly.
//
// ASCII is folded without ICU. The folded text is always well-formed UTF-8: an ill-formed
// sequence (ICU's maximal subpart) becomes U+FFFD, so the matcher never meets malformed input.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

// The characters of a folded text whose base form dropped something, by where they begin in it.
struct MarkedChars {
    std::vector<uint32_t> at;           // ascending offsets into the base form
    std::vector<uint32_t> keyStart{0};  // full form i is keys[keyStart[i], keyStart[i+1])
    std::string keys;

    // The full form of the character that begins at base offset, or "" when it has no marks.
    std::string_view keyAt(size_t baseOffset) const;
    bool empty() const { return at.empty(); }
};

// Appends the base form of utf8 to out. marks, when given, receives the marked characters with
// their offsets in out. origin, when given (with out empty), receives for every byte appended the
// offset in utf8 of the code point it came from, and then utf8.size(): a character's marks lie
// before the next character's origin.
void appendFolded(std::string& out, std::string_view utf8, MarkedChars* marks = nullptr,
                  std::vector<size_t>* origin = nullptr);

inline std::string folded(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendFolded(out, utf8);
    return out;
}

// The length in bytes of the well-formed UTF-8 sequence that begins at s[0] (1 for ASCII);
// s must be non-empty and well-formed (folded text is).
inline size_t utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Decodes the well-formed code point at s[i] and advances i.
char32_t nextCodePoint(std::string_view s, size_t& i);

// For names (keywords, fields, tables, indexes), which are ASCII: A-Z as a-z.
std::string asciiLower(std::string_view s);
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace quillora
