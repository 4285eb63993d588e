// SPDX-License-Identifier: GPL-2.0-or-later
#include "query_sql.h"

#include "canon.h"
#include "find_literal.h"

namespace quillora {

// Turns the dialog's form into the SELECT on tblMain. MakeSQL joins the filled texts inside
// parentheses and adds the limits, using queryBook to turn a list position into a book number:
// under the New Testament, entry 1 is book 40.
int queryBook(QueryScope scope, int bookEntry) {
    if (bookEntry <= 0) return 0;
    return scope == QueryScope::NewTestament ? bookEntry + FirstNewTestamentBook - 1 : bookEntry;
}

std::optional<QString> MakeSQL(const QueryForm& form) {
    if (form.texts[0].isEmpty()) return std::nullopt;
    QString texts = containsCondition(form.texts[0]);
    for (size_t i = 1; i < form.texts.size(); ++i) {
        // An empty text drops its own connector too: with only texts[0] and texts[2] filled,
        // connectors[1] joins them.
        if (form.texts[i].isEmpty()) continue;
        const QString connector = form.connectors[i - 1] == "AND" ? " and " : " or ";
        texts += connector + containsCondition(form.texts[i]);
    }
    QString sql = "SELECT * FROM tblMain WHERE (" + texts + ")";
    if (form.scope == QueryScope::NewTestament) sql += " and book > 39";
    else if (form.scope == QueryScope::OldTestament) sql += " and book < 40";
    if (const int book = queryBook(form.scope, form.bookEntry)) sql += " and book = " + QString::number(book);
    return sql;
}

}  // namespace quillora
