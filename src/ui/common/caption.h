// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The window's caption exactly as given. Qt reads "[*]" in a title as the place of its
// modified-marker and drops it, so a caption that quotes the user's text ("Searching for [*]")
// is stored with each "[*]" doubled, which Qt shows as one.
#include <QString>

class QWidget;

namespace quillora {

// Sets the caption unless it already reads so.
void setCaption(QWidget& window, const QString& caption);
// The caption as it was given to setCaption.
QString captionOf(const QWidget& window);

}  // namespace quillora
