// SPDX-License-Identifier: GPL-2.0-or-later
#include "error_text.h"

namespace quillora {

QString errorText(const std::exception& error) { return QString::fromStdString(error.what()); }

}  // namespace quillora
