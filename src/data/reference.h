// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>
#include <string>

namespace quillora {

class Recordset;

// "Genesis 1:1" for the current record, or nothing when there is no current record or its
// book number lies outside the canon.
std::optional<std::string> referenceOf(const Recordset& records);

// One line of the page: the current record's reference as referenceOf gave it, a blank and the
// verse text (no line feed); nothing when the text cannot be read.
std::optional<std::string> verseLine(const Recordset& records, const std::string& reference);

}  // namespace quillora
