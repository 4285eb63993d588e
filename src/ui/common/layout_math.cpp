// SPDX-License-Identifier: GPL-2.0-or-later
#include "layout_math.h"

#include <algorithm>

namespace quillora {

// Works out the window's places by plain arithmetic, with no state kept between calls. Each place
// builds on earlier ones: the panel sets the text's top, noteHeight sets the splitter, and the
// scroll column, label and note pane follow, so the assignments cannot be reordered freely.
// dragSplitter returns a percentage, the form in which the layout takes noteHeight.
MainLayoutResult computeMainLayout(const MainLayoutInput& in) {
    const double px = 4 * in.twipsPerPixelX;
    const double py = 4 * in.twipsPerPixelY;
    const double W = in.windowWidth;
    const double H = in.windowHeight;
    MainLayoutResult out;

    out.panel = in.panel;
    out.panel.width = W - 2 * px;
    // A panel of more than one row pushes the panes down; the bottoms stay where they were.
    const double extraPanel = in.panel.height - MainLayoutInput{}.panel.height;

    out.text.left = in.textLeft;
    out.text.top = out.panel.top + out.panel.height + py;
    out.text.width = W - 2.5 * px - 1.1 * in.scrollWidth;

    out.splitter.width = out.text.width;
    out.splitter.height = in.splitterHeight;
    out.splitter.top = (H - 10 * py) * in.noteHeight / 100;
    out.splitter.left = out.text.left;
    // The pane reaches a little below the bar's top; the bar is drawn in front.
    out.text.height = out.splitter.top - 7.5 * py - extraPanel;
    out.textRightMargin = 0.95 * out.text.width;

    out.spin = {out.text.left + out.text.width, out.text.top, in.spinWidth, in.spinHeight};
    out.scroll.left = out.text.left + out.text.width;
    out.scroll.top = out.text.top + in.spinHeight;
    out.scroll.width = in.scrollWidth;
    out.scroll.height = H - in.spinHeight - out.panel.height - 13 * py;

    out.noteLabel = {out.text.left, out.splitter.top + out.splitter.height, 0, in.noteLabelHeight};
    out.note.left = out.text.left;
    out.note.width = out.text.width;
    out.note.top = out.noteLabel.top + out.noteLabel.height;
    // spinHeight and extraPanel cancel what scroll.height took off, so the pane's bottom stays at
    // windowHeight - 685 at 15 twips per pixel, however tall the panel is.
    out.note.height = out.scroll.height + extraPanel - out.note.top + 530 + in.spinHeight;
    out.textShown = out.text;
    out.textShown.height = std::max(0.0, std::min(out.text.height, out.splitter.top - out.text.top));

    out.flyOut = {out.scroll.left - in.flyOutWidth, 0, in.flyOutWidth, 435};
    return out;
}

PanelFlow flowToolPanel(const std::vector<PanelSpan>& groups, double panelWidth) {
    PanelFlow flow;
    double shift = 0;
    int row = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        const PanelSpan& group = groups[i];
        // With a width of 250, a group from 210 to 300 starts a row with shift -210, and later
        // groups keep that shift until one overflows. The first group never wraps, however wide.
        if (i > 0 && group.right + shift > panelWidth) {
            ++row;
            shift = -group.left;
        }
        flow.shift.push_back(shift);
        flow.row.push_back(row);
    }
    flow.rows = row + 1;
    return flow;
}

SplitterMove dragSplitter(double barTop, double pointerY, double windowHeight, double twipsPerPixelY,
                          double scrollBottom) {
    SplitterMove move{barTop + pointerY, 0};
    // Taken before the bar is limited below. A top of 5100 in a window 10920 high, at 15 twips per
    // pixel, gives 5100 / 10200, or 50.
    move.noteHeight = move.barTop / (windowHeight - 48 * twipsPerPixelY) * 100;
    move.barTop = std::min(move.barTop, scrollBottom - 200);
    return move;
}

double clampNoteHeight(double noteHeight) { return std::clamp(noteHeight, 10.0, 90.0); }

}  // namespace quillora
