// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The compare window's geometry and the tiling of the two windows, in twips, without widgets.
#include "layout_math.h"

namespace quillora {

struct CompareLayoutInput {
    double innerWidth = 0;  // the window's client area
    double innerHeight = 0;
    double panelHeight = 465;
    double scrollWidth = 330;
    double spinHeight = 750;
    double statusHeight = 300;
    double flyOutWidth = 1590;
    double flyOutHeight = 435;
};

struct CompareLayoutResult {
    TwipRect panel, text, spin, scroll, status, flyOut;
};

// The page fills the window below the panel, the spin arrows and the book bar at its right, the
// status bar at the bottom; the fly-out stands left of the bar (its top follows the thumb).
CompareLayoutResult computeCompareLayout(const CompareLayoutInput& in);

enum class Tiling { Horizontally, Vertically };

// Outer placements on a screen of width by height twips: the main window first, then the
// compare window beside or below the main window as it came out (its outer width and height).
TwipRect tiledMainWindow(Tiling tiling, double screenWidth, double screenHeight);
TwipRect tiledCompareWindow(Tiling tiling, double screenWidth, double screenHeight, double mainWidth,
                            double mainHeight);

}  // namespace quillora
