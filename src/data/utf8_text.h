// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading UTF-8 by characters, for texts that come from outside: a file's stored name, a SWORD
// module's .conf file.
#include <cstddef>
#include <string_view>

namespace quillora {

struct Utf8Character {
    size_t length = 0;  // in bytes; 0 when text starts with no valid sequence
    char32_t code = 0;
};

// The character text starts with (text not empty). Broken and overlong sequences, UTF-16
// surrogates and values past U+10FFFF give a length of 0.
Utf8Character firstUtf8Character(std::string_view text);

// Whether every byte of text belongs to a valid UTF-8 sequence.
bool isValidUtf8(std::string_view text);

}  // namespace quillora
