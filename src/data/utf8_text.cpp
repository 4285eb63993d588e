// SPDX-License-Identifier: GPL-2.0-or-later
#include "utf8_text.h"

namespace quillora {

// Decodes one UTF-8 sequence: the lead byte sets how many continuation bytes must follow, and each
// of those adds six bits to the code. The whole-text check steps forward by the returned lengths.
Utf8Character firstUtf8Character(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return {1, c};
    size_t extra = 0;
    char32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        code = c & 0x07u;
    } else {
        return {};
    }
    if (extra >= text.size()) return {};
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0u) != 0x80u) return {};
        code = (code << 6) | (next & 0x3Fu);
    }
    // E0 80 80 passes the byte tests but gives 0, below 0x800, so it is overlong. Two-byte forms
    // need no such test: lead C2 already starts at 0x80.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return {};
    return {extra + 1, code};
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = firstUtf8Character(text.substr(i)).length;
        // Going on with 0 would leave i in place and loop forever.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace quillora
