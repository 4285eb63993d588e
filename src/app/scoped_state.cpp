// SPDX-License-Identifier: GPL-2.0-or-later
#include "scoped_state.h"

#include <QGuiApplication>

#include "pointer.h"

namespace quillora {

// Any override cursor already set counts, hourglass or not.
BusyPointer::BusyPointer() : shown_(!QGuiApplication::overrideCursor()) {
    if (shown_) showBusyPointer();
}

BusyPointer::~BusyPointer() { release(); }

void BusyPointer::release() {
    if (shown_) restoreDefaultPointer();
    // Keeps the destructor, after an early release, from removing a pointer set since.
    shown_ = false;
}

}  // namespace quillora
