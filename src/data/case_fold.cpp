#include "case_fold.h"

#include <cstring>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace quillora {

namespace {

inline char asciiFold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

void appendCodePoint(std::string& out, UChar32 c) {
    uint8_t buf[4];
    int32_t n = 0;
    const auto code = static_cast<uint32_t>(c);
    U8_APPEND_UNSAFE(buf, n, code);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

}  // namespace

void appendFolded(std::string& out, std::string_view utf8) {
    const char* s = utf8.data();
    const auto* bytes = reinterpret_cast<const uint8_t*>(s);  // as ICU reads UTF-8
    const auto length = static_cast<int32_t>(utf8.size());
    const size_t start = out.size();
    out.resize(start + utf8.size());  // ASCII keeps its length; grown again below if needed
    char* o = out.data() + start;
    int32_t i = 0;
    // ASCII runs: eight bytes at a time while none has the high bit set.
    while (i < length) {
        if (i + 8 <= length) {
            uint64_t w;
            std::memcpy(&w, s + i, 8);
            if ((w & 0x8080808080808080ULL) == 0) {
                // Eight ASCII bytes at once: the high bit of each byte tells >= 'A' and > 'Z'
                // (no byte carries into the next, all being below 0x80); 'A'..'Z' gain 0x20.
                constexpr uint64_t ones = 0x0101010101010101ULL;
                const uint64_t atLeastA = w + (0x80 - 'A') * ones;
                const uint64_t aboveZ = w + (0x80 - 'Z' - 1) * ones;
                w |= ((atLeastA & ~aboveZ) & 0x8080808080808080ULL) >> 2;
                std::memcpy(o + i, &w, 8);
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            o[i] = asciiFold(s[i]);
            ++i;
            continue;
        }
        break;  // the first non-ASCII byte: the rest goes through ICU
    }
    if (i == length) return;
    out.resize(start + static_cast<size_t>(i));
    while (i < length) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(asciiFold(static_cast<char>(b)));
            ++i;
            continue;
        }
        UChar32 c;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
        U8_NEXT(bytes, i, length, c);  // an ill-formed sequence gives c < 0
#pragma GCC diagnostic pop
        appendCodePoint(out, c < 0 ? 0xFFFD : u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
}

char32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char b = p[i];
    if (b < 0x80) {
        ++i;
        return b;
    }
    if (b < 0xE0) {
        const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
        i += 2;
        return c;
    }
    if (b < 0xF0) {
        const char32_t c =
            (static_cast<char32_t>(b & 0x0F) << 12) | (static_cast<char32_t>(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
        i += 3;
        return c;
    }
    const char32_t c = (static_cast<char32_t>(b & 0x07) << 18) | (static_cast<char32_t>(p[i + 1] & 0x3F) << 12) |
                       (static_cast<char32_t>(p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
    i += 4;
    return c;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = asciiFold(c);
    return out;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiFold(a[i]) != asciiFold(b[i])) return false;
    return true;
}

}  // namespace quillora
