// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The name of a Bible's language as the list of Bibles shows it.
#include <QString>
#include <string>

namespace quillora {

// The language of this code ("en", "es", "zh_CN", as Bible modules give it), named in the
// interface's language where the program has that name, else by Qt's English name; a code Qt
// does not know stands as it is.
QString languageName(const std::string& code);

}  // namespace quillora
