// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The condition every search builds from a typed text: the field contains the text.
#include <QString>

namespace quillora {

// "field like '*text*'": the text enters as a string literal with its quote characters doubled,
// so that whatever was typed is part of the pattern and of nothing else; the pattern characters
// of the engine's LIKE keep their meaning inside it.
QString containsCondition(const QString& text, const QString& field = "body");

}  // namespace quillora
