// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The advanced find's criteria from its boxes, without any widget.
#include <QString>
#include <array>
#include <string>

namespace quillora {

struct AdvancedFindForm {
    std::array<QString, 3> texts{};
    std::array<QString, 2> connectors{"AND", "AND"};  // entry i joins texts[i + 1]: "AND" or "OR"
    int book = 0;                                      // 0: any book
};

// The filled texts joined by their connectors (AND before OR), grouped, then the book limit, so
// that the book holds for every text. Each text enters as a pattern literal with its quotes
// doubled, its pattern characters keeping their meaning. The first text is required: empty, it
// gives an empty criterion.
std::string advancedFindCriteria(const AdvancedFindForm& form);

}  // namespace quillora
