// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Twips to pixels and back, with the screen's twips per pixel. Positions and sizes are kept in
// twips, as the windows are laid out; they become pixels only where a control is placed.
#include <cmath>

#include "seams.h"

namespace quillora {

inline int toPixelsX(const Screen& screen, double twips) {
    return static_cast<int>(std::lround(twips / screen.twipsPerPixelX()));
}
inline int toPixelsY(const Screen& screen, double twips) {
    return static_cast<int>(std::lround(twips / screen.twipsPerPixelY()));
}
inline double toTwipsX(const Screen& screen, int pixels) { return pixels * screen.twipsPerPixelX(); }
inline double toTwipsY(const Screen& screen, int pixels) { return pixels * screen.twipsPerPixelY(); }

}  // namespace quillora
