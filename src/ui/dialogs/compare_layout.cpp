// SPDX-License-Identifier: GPL-2.0-or-later
#include "compare_layout.h"

#include <algorithm>

namespace quillora {

// Stacks the compare window's parts by plain arithmetic, each rectangle built from ones set before
// it, so the assignments must keep their order. The page takes what the fixed sizes leave over,
// and the clamps at zero keep the page and the bar from negative sizes in a small window. The
// tiling functions halve the screen and place the second window at the edge of the first.
CompareLayoutResult computeCompareLayout(const CompareLayoutInput& in) {
    CompareLayoutResult out;
    out.panel = {0, 0, in.innerWidth, in.panelHeight};
    out.text.left = out.panel.left;
    out.text.top = in.panelHeight + 50;
    out.text.width = std::max(0.0, in.innerWidth - in.scrollWidth - 50);
    // With innerHeight 8000 and the default sizes, top is 515 and the height 7195, so the page
    // ends at 7710, ten twips past the status bar's top at 7700.
    out.text.height = std::max(0.0, in.innerHeight - out.text.top - in.statusHeight + 10);
    out.spin = {out.text.left + out.text.width + 50, out.text.top, in.scrollWidth, in.spinHeight};
    out.scroll = {out.spin.left, out.spin.top + in.spinHeight, in.scrollWidth,
                  std::max(0.0, out.text.height - in.spinHeight)};
    out.status = {0, in.innerHeight - in.statusHeight, in.innerWidth, in.statusHeight};
    out.flyOut = {out.scroll.left - in.flyOutWidth, out.scroll.top, in.flyOutWidth, in.flyOutHeight};
    return out;
}

TwipRect tiledMainWindow(Tiling tiling, double screenWidth, double screenHeight) {
    if (tiling == Tiling::Horizontally) return {0, 0, screenWidth, screenHeight / 2};
    return {0, 0, screenWidth / 2, screenHeight - 350};
}

TwipRect tiledCompareWindow(Tiling tiling, double screenWidth, double screenHeight, double mainWidth,
                            double mainHeight) {
    if (tiling == Tiling::Horizontally) return {0, mainHeight - 10, screenWidth, screenHeight - mainHeight};
    return {mainWidth, 0, screenWidth / 2, screenHeight - 350};
}

}  // namespace quillora
