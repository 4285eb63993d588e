#pragma once
// Letter case for LIKE and finds: ICU simple case folding (u_foldCase), one code point at a
// time, on UTF-8. ASCII is folded without ICU. Folding changes letter case only: accents and
// other marks stay, so "É" and "é" are equal, "e" and "é" are not.
//
// The folded text is always well-formed UTF-8: an ill-formed sequence (ICU's maximal subpart)
// becomes U+FFFD, so the matcher never meets malformed input.
#include <string>
#include <string_view>

namespace quillora {

// Appends the folded form of utf8 to out.
void appendFolded(std::string& out, std::string_view utf8);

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
