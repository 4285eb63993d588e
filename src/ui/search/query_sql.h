// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The query text built from the query dialog's boxes, without any widget.
#include <QString>
#include <array>
#include <optional>

namespace quillora {

enum class QueryScope { EntireBible = 0, NewTestament = 1, OldTestament = 2 };

struct QueryForm {
    std::array<QString, 7> texts{};
    std::array<QString, 6> connectors{};  // entry i joins texts[i + 1]: "AND" or "OR"
    QueryScope scope = QueryScope::EntireBible;
    int bookEntry = 0;  // the book box's position: 0 is all books of the scope
};

// The book number the book box's entry stands for under a scope, or 0 for all books.
int queryBook(QueryScope scope, int bookEntry);

// "SELECT * FROM tblMain WHERE ...": the filled texts joined by their connectors (AND before
// OR), grouped, then the scope's and the book's limits, so that the limits hold for every text.
// Each text enters as a pattern literal with its quotes doubled. Nothing when the first text is
// empty.
std::optional<QString> MakeSQL(const QueryForm& form);

}  // namespace quillora
