// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The quick-key listing's lines and where each stands.
#include <array>
#include <cstddef>

namespace quillora {

struct QuickKeyLine {
    const char* text;  // English; shown translated
    int group;  // lines of one group stand closer together
};

constexpr std::size_t QuickKeyCount = 13;
extern const std::array<QuickKeyLine, QuickKeyCount> QuickKeyLines;

// The top of each line in twips from the first line's: lineStep apart inside a group and
// groupStep apart where a group begins.
std::array<double, QuickKeyCount> quickKeyLineTops(double lineStep, double groupStep);

}  // namespace quillora
