#pragma once
// Fonts and colours of the page and note panes.
#include <QColor>
#include <QFont>
#include <QString>
#include <QTextCharFormat>
#include <optional>

class QPlainTextEdit;
class QTextEdit;

namespace quillora {

struct Preferences;
struct TextStyle;

// A stored colour value: red in the lowest byte, then green, then blue.
QColor colorFromValue(long long value);
long long valueFromColor(const QColor& color);

// The style's font with its size, bold, italic, underline and strikethrough.
QFont styleFont(const TextStyle& style);

// Applies the main style to the page and the note style to the note pane; pageFormat keeps the
// main style's format, in which the next pages are drawn.
void FormatText(const Preferences& prefs, QTextEdit& page, QPlainTextEdit& note,
                std::optional<QTextCharFormat>& pageFormat);

}  // namespace quillora
