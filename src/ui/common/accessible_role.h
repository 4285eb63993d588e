// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A control that is drawn as one kind of widget but works as another tells a screen reader what
// it is for.
#include <QAccessible>

class QWidget;

namespace quillora {

// The widget is announced with this role instead of its class's, with its own accessible name.
void announceAs(QWidget& widget, QAccessible::Role role);

}  // namespace quillora
