// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window's geometry in twips, computed without widgets.
#include <vector>

namespace quillora {

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct MainLayoutInput {
    double windowWidth = 0;   // outer width and height of the window
    double windowHeight = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double noteHeight = 73;   // splitter top as a percentage of the usable height
    TwipRect panel{0, 0, 0, 435};
    double textLeft = 60;
    double splitterHeight = 135;
    double spinWidth = 330;
    double spinHeight = 750;
    double scrollWidth = 330;
    double noteLabelHeight = 195;
    double flyOutWidth = 1590;
};

struct MainLayoutResult {
    TwipRect panel, text, splitter, spin, scroll, noteLabel, note, flyOut;
    double textRightMargin = 0;  // where the page's lines wrap
    // The text pane as placed: it ends where the bar begins, so that the bar, drawn in front of
    // the pane's full extent, never hides the last line shown.
    TwipRect textShown;
};

MainLayoutResult computeMainLayout(const MainLayoutInput& in);

// The tool panel's groups of controls, each a span of their fixed places (left to right edge).
// Groups keep those places while they fit the panel's width; a group that would reach past it
// starts a new row at the left, so every control stays on the screen in its order. All in twips.
struct PanelSpan {
    double left = 0;
    double right = 0;
};
struct PanelFlow {
    std::vector<double> shift;  // added to the lefts of each group's controls
    std::vector<int> row;       // the row each group stands in, from 0
    int rows = 1;
};
PanelFlow flowToolPanel(const std::vector<PanelSpan>& groups, double panelWidth);

// One mouse move over the splitter with the left button held: the bar's new top and NoteHeight.
// The bar stops 200 twips above the bottom of the scroll bar; NoteHeight keeps the unclamped value.
struct SplitterMove {
    double barTop;
    double noteHeight;
};
SplitterMove dragSplitter(double barTop, double pointerY, double windowHeight, double twipsPerPixelY,
                          double scrollBottom);

// On release NoteHeight is kept within 10..90.
double clampNoteHeight(double noteHeight);

}  // namespace quillora
