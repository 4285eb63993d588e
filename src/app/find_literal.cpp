// SPDX-License-Identifier: GPL-2.0-or-later
#include "find_literal.h"

namespace quillora {

QString containsCondition(const QString& text, const QString& field) {
    QString literal = text;
    // Without the doubling, a typed quote would end the literal early: don't becomes '*don''t*'.
    literal.replace("'", "''");
    return field + " like '*" + literal + "*'";
}

}  // namespace quillora
