// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main window's placement and keeping it where the user can reach it.
#include "seams.h"

namespace quillora {

// Window placement in twips.
struct WindowPlacement {
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
};

// The placement made no larger than the available area and moved, as little as it takes, to lie
// within it: stored entries may come from another monitor, a hand-edited file or a window once
// dragged off the screen, and a title bar off the screen cannot be reached to move it back.
WindowPlacement fitOnScreen(const WindowPlacement& placement, const ScreenArea& available);

}  // namespace quillora
