// SPDX-License-Identifier: GPL-2.0-or-later
#include "quick_keys.h"

#include <QtGlobal>

namespace quillora {

// Holds the listing's lines in display order and works out their vertical places from their group
// numbers. Only neighbours are compared, so lines of one group must stand together, and the
// numbers serve to tell groups apart, not to measure distance.
const std::array<QuickKeyLine, QuickKeyCount> QuickKeyLines{{
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "Up/Down Arrows:  Move through verses"), 0},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "Page Down: One page down ('Page' defined in OPTIONS menu)"), 1},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "Page Up: One page up ('Page' defined in OPTIONS menu)"), 1},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "SHIFT + PAGE DOWN: Move down 2 pages."), 2},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "SHIFT + PAGE UP: Move up 2 pages."), 2},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "CTRL + PAGE DOWN: Move down one Book."), 3},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "CTRL + PAGE UP: Move up one Book."), 3},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "ALT + PAGE DOWN: Move down one Chapter."), 4},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "ALT + PAGE UP: Move up one Chapter."), 4},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "CTRL + X, C, V : In order: CUT, COPY, PASTE your selected text."), 5},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "CTRL + L: Go to a reference you type, as John 3:16 or jn 3 16."), 6},
    {QT_TRANSLATE_NOOP("quillora::frmQuick", "CTRL + F: Into the find box, its text selected."), 6},
    {QT_TRANSLATE_NOOP("quillora::frmQuick",
                       "CTRL + PLUS, MINUS, 0: Page and note text larger, smaller, stored size."),
     6},
}};

std::array<double, QuickKeyCount> quickKeyLineTops(double lineStep, double groupStep) {
    std::array<double, QuickKeyCount> tops{};
    // The first line stays at 0 and each later top builds on the one before. With steps of 200 and
    // 300, groups 0, 1, 1, 2 give 0, 300, 500, 800, and the last line stands at 3000.
    for (std::size_t i = 1; i < tops.size(); ++i)
        tops[i] = tops[i - 1] + (QuickKeyLines[i].group == QuickKeyLines[i - 1].group ? lineStep : groupStep);
    return tops;
}

}  // namespace quillora
