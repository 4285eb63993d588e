// SPDX-License-Identifier: GPL-2.0-or-later
#include "caption.h"

#include <QWidget>

namespace quillora {

namespace {
// Escapes a caption on its way into the window title and undoes that on the way out, so the check
// before writing compares unescaped text on both sides.
const QString Marker = QStringLiteral("[*]");
const QString EscapedMarker = QStringLiteral("[*][*]");
}  // namespace

void setCaption(QWidget& window, const QString& caption) {
    if (captionOf(window) == caption) return;
    QString title = caption;
    window.setWindowTitle(title.replace(Marker, EscapedMarker));
}

QString captionOf(const QWidget& window) {
    QString title = window.windowTitle();
    return title.replace(EscapedMarker, Marker);
}

}  // namespace quillora
