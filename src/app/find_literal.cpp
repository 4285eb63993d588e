#include "find_literal.h"

namespace quillora {

QString containsCondition(const QString& text, const QString& field) {
    QString literal = text;
    literal.replace("'", "''");
    return field + " like '*" + literal + "*'";
}

}  // namespace quillora
