// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What an import wrote, told to the person who ran it.
#include <string>
#include <vector>

#include "translation_writer.h"

namespace quillora {

// 31102 as "31,102".
std::string withThousands(size_t number);

// "Wrote 31,102 verses in 66 books to PATH." and, when books are missing, a line per testament
// that names its books, or the ones it lacks when that list is shorter.
std::string importReport(const std::string& path, const std::vector<TranslationVerse>& verses);

}  // namespace quillora
