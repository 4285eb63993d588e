// SPDX-License-Identifier: GPL-2.0-or-later
#include "pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillora {

// One hourglass at most: the handlers show it and restore it at several exits each.
void showBusyPointer() {
    if (!QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restoreDefaultPointer() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace quillora
