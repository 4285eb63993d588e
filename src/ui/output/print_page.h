// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page as the printer gets it.
#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace quillora {

// Dark enough to read on white paper: at least 3 to 1 in contrast against white.
bool readableOnPaper(const QColor& color);

// The page's selection alone when it has one, else its whole text, with the fonts and colours it
// shows (the query colours too). The background is the pane's, not the text's, so it is not
// printed; text in the main colour prints black when that colour would vanish on white paper.
std::unique_ptr<QTextDocument> printDocument(const QTextEdit& page, const QColor& mainColor);

// Prints the document on the printer as set up; the reason when the printer fails, or nothing.
std::optional<QString> printOn(QTextDocument& document, QPrinter& printer);

}  // namespace quillora
