// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A window the user asked for comes up in front and takes the keys, whether it was just made,
// hidden or behind another one.
#include <QPointer>
#include <QWidget>

namespace quillora {

inline void showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// The window held in `window`, made by `make` when there is none yet, shown in front.
template <typename Window, typename Make>
void showWindow(QPointer<Window>& window, Make make) {
    if (!window) window = make();
    showInFront(*window);
}

}  // namespace quillora
