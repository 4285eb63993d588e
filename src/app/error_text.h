// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text a failure shows the user: in the user's language where the failure carries a text
// of the program's own, else the text the failure came with.
#include <QString>
#include <exception>

namespace quillora {

QString errorText(const std::exception& error);

}  // namespace quillora
