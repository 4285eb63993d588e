// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_placement.h"

#include <algorithm>

namespace quillora {

namespace {
// The start of a span of the given length moved into [from, from + room].
double within(double start, double length, double from, double room) {
    return std::clamp(start, from, from + room - length);
}
}  // namespace

WindowPlacement fitOnScreen(const WindowPlacement& placement, const ScreenArea& available) {
    WindowPlacement fitted;
    fitted.width = std::clamp(placement.width, 0.0, std::max(available.width, 0.0));
    fitted.height = std::clamp(placement.height, 0.0, std::max(available.height, 0.0));
    fitted.left = within(placement.left, fitted.width, available.left, std::max(available.width, 0.0));
    fitted.top = within(placement.top, fitted.height, available.top, std::max(available.height, 0.0));
    return fitted;
}

}  // namespace quillora
