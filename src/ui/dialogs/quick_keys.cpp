// SPDX-License-Identifier: GPL-2.0-or-later
#include "quick_keys.h"

namespace quillora {

const std::array<QuickKeyLine, QuickKeyCount> QuickKeyLines{{
    {"Up/Down Arrows:  Move through verses", 0},
    {"Page Down: One page down ('Page' defined in OPTIONS menu)", 1},
    {"Page Up: One page up ('Page' defined in OPTIONS menu)", 1},
    {"SHIFT + PAGE DOWN: Move down 2 pages.", 2},
    {"SHIFT + PAGE UP: Move up 2 pages.", 2},
    {"CTRL + PAGE DOWN: Move down one Book.", 3},
    {"CTRL + PAGE UP: Move up one Book.", 3},
    {"ALT + PAGE DOWN: Move down one Chapter.", 4},
    {"ALT + PAGE UP: Move up one Chapter.", 4},
    {"CTRL + X, C, V : In order: CUT, COPY, PASTE your selected text.", 5},
    {"CTRL + L: Go to a reference you type, as John 3:16 or jn 3 16.", 6},
    {"CTRL + F: Into the find box, its text selected.", 6},
    {"CTRL + PLUS, MINUS, 0: Page and note text larger, smaller, stored size.", 6},
}};

std::array<double, QuickKeyCount> quickKeyLineTops(double lineStep, double groupStep) {
    std::array<double, QuickKeyCount> tops{};
    for (std::size_t i = 1; i < tops.size(); ++i)
        tops[i] = tops[i - 1] + (QuickKeyLines[i].group == QuickKeyLines[i - 1].group ? lineStep : groupStep);
    return tops;
}

}  // namespace quillora
