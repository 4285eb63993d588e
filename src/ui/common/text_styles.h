// SPDX-License-Identifier: GPL-2.0-or-later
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

// The text sizes a reader asks for by steps of a tenth of the stored sizes: a factor of them, from
// half of them to three times them.
constexpr int FewestZoomSteps = -5;
constexpr int MostZoomSteps = 20;
// Steps moved by `by`, kept within the limits.
int zoomStepsMoved(int steps, int by);
double zoomFactor(int steps);
// The style with its font size times the factor.
TextStyle zoomed(TextStyle style, double factor);

// Applies the main style to the page and the note style to the note pane, their sizes times
// zoom; pageFormat keeps the main style's format, in which the next pages are drawn.
void FormatText(const Preferences& prefs, QTextEdit& page, QPlainTextEdit& note,
                std::optional<QTextCharFormat>& pageFormat, double zoom = 1);

}  // namespace quillora
