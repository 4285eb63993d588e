// SPDX-License-Identifier: GPL-2.0-or-later
#include "advanced_find.h"

#include "find_literal.h"

namespace quillora {

// Builds the search condition from left to right, skipping an empty later box together with the
// connector before it.
std::string advancedFindCriteria(const AdvancedFindForm& form) {
    if (form.texts[0].isEmpty()) return {};
    QString texts = containsCondition(form.texts[0]);
    for (size_t i = 1; i < form.texts.size(); ++i) {
        if (form.texts[i].isEmpty()) continue;
        texts += form.connectors[i - 1] == "OR" ? " or " : " and ";
        texts += containsCondition(form.texts[i]);
    }
    if (form.book <= 0) return texts.toStdString();
    // Without the parentheses, "a or b and book = 1" would limit only b to the book.
    return "(" + texts.toStdString() + ") and book = " + std::to_string(form.book);
}

}  // namespace quillora
