// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The query texts shown on the page each in a style of its own.
#include <QString>
#include <QStringView>
#include <span>
#include <utility>
#include <vector>

class QTextDocument;
class QTextEdit;

namespace quillora {

class LikePattern;
class Program;
struct TextStyle;

// The parts of text that a search for searchText finds (the field LIKE '*searchText*': its
// pattern characters, letter case, marks and accents as a find reads them), as [begin, end)
// positions in text's UTF-16 units, from the left, none overlapping.
std::vector<std::pair<int, int>> matchedParts(const LikePattern& searchText, QStringView text);

// Gives the characters each of terms[i] matches in the document styles[i], line by line, as a
// search for the term matches them: letter case ignored, parts of words included, pattern
// characters meant as patterns, from the very first character on. An empty term is skipped;
// terms are applied in order, so a later term's style wins where two overlap.
void colorTerms(QTextDocument& document, std::span<const QString> terms, std::span<const TextStyle> styles);

// In query mode, the seven HighlightTerms in the seven query styles on the page.
void ColorText(const Program& program, QTextEdit& page);
// The given texts in the first query styles on the page, in any mode.
void DoColor(const Program& program, QTextEdit& page, std::span<const QString> texts);

}  // namespace quillora
