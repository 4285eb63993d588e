// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The hourglass pointer of operations that may take a moment.
namespace quillora {
void showBusyPointer();
void restoreDefaultPointer();
}  // namespace quillora
