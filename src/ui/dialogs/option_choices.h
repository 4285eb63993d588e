// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the options dialog does with the answers of the font and colour dialogs and with the
// stored numbers its scroll bars show: plain functions on a working copy of the preferences.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class QTextDocument;

namespace quillora {

struct Preferences;
struct TextStyle;

// The style sets differ in what the font dialog presets and reads back: only the query styles
// are struck through.
enum class StyleSet { Main, Note, Index, Query };

// The font dialog opens on the style's name, size, bold, italic and underline, and for a query
// style its strikethrough too. A family not installed gives way to the one shown in its place.
QFont fontDialogPreset(const TextStyle& style, StyleSet set);

// Takes what the user changed from the preset the dialog opened on, of the chosen font's name,
// size, bold, italic and underline, into the style (a query style also takes strikethrough):
// OK without a change changes nothing, also where the dialog showed an installed family in place
// of the stored one. The colour stays: it belongs to the colour buttons. A font whose size is not
// in points keeps the style's size.
void takeChosenFont(TextStyle& style, const QFont& chosen, const QFont& preset, StyleSet set);

// The colour buttons and the field of the copy each sets.
enum class ColorButton { MainText, MainBackground, NoteText, NoteBackground, QueryText };
long long& colorField(Preferences& copy, ColorButton button, int queryStyle = 0);

// Any colour chosen goes into its field, black included; Cancel (nothing) changes nothing.
// Gives whether the copy changed.
bool takeChosenColor(Preferences& copy, ColorButton button, int queryStyle, const std::optional<QColor>& chosen);

// A scroll bar shows a stored number only when it lies in the bar's range: one outside it is
// left as stored, where the bar would clamp it and so change it.
std::optional<int> scrollPositionFor(long long stored, int minimum, int maximum);

// The options preview in the user's language: its fixed text, and the word of each query style
// in it.
QString previewText();
QString previewNote();
// Where the k-th of "one" to "seven" (k = 1 to 7, in the user's language) stands in the text,
// searched from its second character; -1 when it is not there.
int previewWordPosition(const QString& text, int k);
int previewWordLength(int k);

// The preview's text in the main style with each query style's word in that style. Gives the
// styles whose word was not found.
std::vector<int> stylePreview(QTextDocument& preview, const Preferences& copy);

}  // namespace quillora
