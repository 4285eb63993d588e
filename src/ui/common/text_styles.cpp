// SPDX-License-Identifier: GPL-2.0-or-later
#include "text_styles.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "preferences.h"

namespace quillora {

// Turns stored styles and colour values into Qt fonts and colours and lays them on the two text
// panes. Zoom is counted in whole steps, which zoomFactor makes a factor; zoomed multiplies it
// into a copy of a style, so the stored sizes stay as they are. FormatText takes that factor and
// hands back the page's character format for later pages.
QColor colorFromValue(long long value) {
    // Bits above the lowest 24 are dropped: 0x0080FF gives red 255, green 128, blue 0.
    const auto v = static_cast<unsigned long long>(value) & 0xFFFFFFu;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

long long valueFromColor(const QColor& color) {
    return static_cast<long long>(color.red()) | (static_cast<long long>(color.green()) << 8) |
           (static_cast<long long>(color.blue()) << 16);
}

QFont styleFont(const TextStyle& style) {
    QFont font(style.fontName);
    // Qt refuses a point size of zero or less, so such a style keeps the font's default size.
    if (style.fontSize > 0) font.setPointSizeF(style.fontSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethrough);
    return font;
}

int zoomStepsMoved(int steps, int by) { return std::clamp(steps + by, FewestZoomSteps, MostZoomSteps); }

// Clamped here too, for a count that did not come from zoomStepsMoved: -5 gives 0.5, 20 gives 3.0,
// and 30 also gives 3.0.
double zoomFactor(int steps) { return 1 + std::clamp(steps, FewestZoomSteps, MostZoomSteps) / 10.0; }

TextStyle zoomed(TextStyle style, double factor) {
    style.fontSize *= factor;
    return style;
}

namespace {
void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}
}  // namespace

void FormatText(const Preferences& prefs, QTextEdit& pageEdit, QPlainTextEdit& noteEdit,
                std::optional<QTextCharFormat>& pageFormat, double zoom) {
    QTextEdit* page = &pageEdit;
    page->setUpdatesEnabled(false);
    const QFont mainFont = styleFont(zoomed(prefs.MainStyle, zoom));
    page->setFont(mainFont);
    page->document()->setDefaultFont(mainFont);
    setBackground(page, colorFromValue(prefs.BackColor));

    QTextCursor cursor(page->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(mainFont);
    format.setForeground(colorFromValue(prefs.MainStyle.color));
    // This replaces the format of all the text, so colouring set on its characters before is lost
    // and must be applied again afterwards.
    cursor.setCharFormat(format);
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    page->setTextCursor(cursor);
    // New text set by the next redraw keeps this format.
    page->setCurrentCharFormat(format);
    pageFormat = format;
    page->setUpdatesEnabled(true);

    QPlainTextEdit* note = &noteEdit;
    note->setUpdatesEnabled(false);
    QFont noteFont = styleFont(zoomed(prefs.NoteStyle, zoom));
    // Kerning and ligatures of simple scripts cost most of the layout of a long note, which is
    // laid out again at every page move and key; scripts that need shaping still get it.
    noteFont.setStyleStrategy(QFont::PreferNoShaping);
    note->setFont(noteFont);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Text, colorFromValue(prefs.NoteStyle.color));
    note->setPalette(palette);
    note->setUpdatesEnabled(true);
    // Starts from the pane's palette as it is now, so the text colour set above is kept.
    setBackground(note, colorFromValue(prefs.NoteBackColor));
}

}  // namespace quillora
