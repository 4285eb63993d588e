#pragma once
// The query texts shown on the page each in a style of its own.
#include <QString>
#include <span>

class QTextDocument;
class QTextEdit;

namespace quillora {

class Program;
struct TextStyle;

// Gives every occurrence of terms[i] in the document styles[i], letter case ignored, parts of
// words included, from the very first character on. An empty term is skipped; terms are applied
// in order, so a later term's style wins where two overlap.
void colorTerms(QTextDocument& document, std::span<const QString> terms, std::span<const TextStyle> styles);

// In query mode, the seven HighlightTerms in the seven query styles on the page.
void ColorText(const Program& program, QTextEdit& page);
// The given texts in the first query styles on the page, in any mode.
void DoColor(const Program& program, QTextEdit& page, std::span<const QString> texts);

}  // namespace quillora
