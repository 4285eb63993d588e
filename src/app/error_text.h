// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text a failure shows the user: in the user's language where the failure carries a text
// of the program's own, else the text the failure came with.
#include <QString>
#include <exception>

#include "message.h"

namespace quillora {

QString errorText(const std::exception& error);

// A message of the data floor in the user's language: its text translated in the context
// "quillora::data", each %1..%9 filled in once by its argument (itself shown so).
QString messageText(const Message& message);

}  // namespace quillora
