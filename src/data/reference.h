// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>
#include <string>

namespace quillora {

class Recordset;

// "Genesis 1:1" for the current record, or nothing when there is no current record or its
// book number lies outside the canon.
std::optional<std::string> referenceOf(const Recordset& records);

// One line of the page: the reference, a blank and the verse text (no line feed); nothing when
// the line cannot be built.
std::optional<std::string> verseLine(const Recordset& records);

}  // namespace quillora
