// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The standard OSIS names of the books, as SWORD modules give them, mapped to the canon.
#include <optional>
#include <string_view>

namespace quillora {

// The canon's book number (1..66) for an OSIS book name ("Gen", "1Sam", "Rev"), or nothing for
// a book outside the 66 ("Tob", "AddEsth", "1Macc") or a name that is no OSIS book.
std::optional<long long> canonBookOfOsis(std::string_view osisName);

// The OSIS name of a canon book (1..66), or an empty view.
std::string_view osisNameOfBook(long long book);

}  // namespace quillora
