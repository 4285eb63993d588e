// SPDX-License-Identifier: GPL-2.0-or-later
#include "option_choices.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <array>

#include "preferences.h"
#include "text_styles.h"

namespace quillora {

namespace {
// Each word stands in the preview text: its first place there after the text's first character
// is the one its style colours.
const std::array<const char*, QueryStyleCount> PreviewWords{
    QT_TRANSLATE_NOOP("quillora::frmOptions", "one"),   QT_TRANSLATE_NOOP("quillora::frmOptions", "two"),
    QT_TRANSLATE_NOOP("quillora::frmOptions", "three"), QT_TRANSLATE_NOOP("quillora::frmOptions", "four"),
    QT_TRANSLATE_NOOP("quillora::frmOptions", "five"),  QT_TRANSLATE_NOOP("quillora::frmOptions", "six"),
    QT_TRANSLATE_NOOP("quillora::frmOptions", "seven"),
};

// k counts from 1 while the array counts from 0, so k = 7 reads PreviewWords[6], "seven". The
// index is not checked here: previewWordPosition and previewWordLength test k before they call.
QString previewWord(int k) {
    return QCoreApplication::translate("quillora::frmOptions", PreviewWords[static_cast<size_t>(k - 1)]);
}

QTextCharFormat styleFormat(const TextStyle& style, bool struck) {
    QTextCharFormat format;
    QFont font = styleFont(style);
    // Both must hold: the main style passes struck as false, so a strikethrough stored in it does
    // not show in the preview.
    font.setStrikeOut(struck && style.strikethrough);
    format.setFont(font);
    format.setForeground(colorFromValue(style.color));
    return format;
}
}  // namespace

QString previewText() {
    //: Holds the words "one" to "seven" as they are translated, each where its first place after
    //: the first character is.
    return QCoreApplication::translate(
        "quillora::frmOptions",
        "A preview of the font styles and colours of the main text and each of the 7 search text styles. Search "
        "text one and search text two and  search text three and  search text four and  search text five and "
        "search text six and  search text seven each can look different. ");
}

QString previewNote() { return QCoreApplication::translate("quillora::frmOptions", "This is your study note\n"); }

QFont fontDialogPreset(const TextStyle& style, StyleSet set) {
    QFont font = styleFont(style);
    // A family this system lacks would open the dialog on a bare alias without the style's
    // weight; it opens on the family shown in its place.
    if (!QFontDatabase::hasFamily(style.fontName)) font.setFamily(QFontInfo(font).family());
    // Set for every style set, so that Main, Note and Index open without strikethrough even when
    // the style has it stored.
    font.setStrikeOut(set == StyleSet::Query && style.strikethrough);
    return font;
}

// Each attribute is compared with the preset, not with the style, and taken on its own: a preset
// of 12 points answered with 14 and nothing else changed writes fontSize alone.
void takeChosenFont(TextStyle& style, const QFont& chosen, const QFont& preset, StyleSet set) {
    if (!chosen.family().isEmpty() && chosen.family() != preset.family()) style.fontName = chosen.family();
    // pointSizeF() is -1 for a font sized in pixels, which the first test keeps out of the style.
    if (chosen.pointSizeF() > 0 && chosen.pointSizeF() != preset.pointSizeF()) style.fontSize = chosen.pointSizeF();
    if (chosen.bold() != preset.bold()) style.bold = chosen.bold();
    if (chosen.italic() != preset.italic()) style.italic = chosen.italic();
    if (chosen.underline() != preset.underline()) style.underline = chosen.underline();
    if (set == StyleSet::Query && chosen.strikeOut() != preset.strikeOut()) style.strikethrough = chosen.strikeOut();
}

// The reference points into the copy itself, so assigning to it changes the preferences.
// queryStyle counts from 0 and is read for QueryText only.
long long& colorField(Preferences& copy, ColorButton button, int queryStyle) {
    switch (button) {
        case ColorButton::MainText: return copy.MainStyle.color;
        case ColorButton::MainBackground: return copy.BackColor;
        case ColorButton::NoteText: return copy.NoteStyle.color;
        case ColorButton::NoteBackground: return copy.NoteBackColor;
        case ColorButton::QueryText: break;
    }
    return copy.QueryStyles.at(static_cast<size_t>(queryStyle)).color;
}

bool takeChosenColor(Preferences& copy, ColorButton button, int queryStyle, const std::optional<QColor>& chosen) {
    if (!chosen || !chosen->isValid()) return false;
    long long& field = colorField(copy, button, queryStyle);
    const long long value = valueFromColor(*chosen);
    // Compared before the store: field refers to the copy, so after the assignment the two would
    // always be equal.
    const bool changed = field != value;
    field = value;
    return changed;
}

// Both ends belong to the range: with 1 to 100, a stored 100 is shown and a stored 0 gives
// nothing. As the limits are ints, a number that passes also fits the cast.
std::optional<int> scrollPositionFor(long long stored, int minimum, int maximum) {
    if (stored < minimum || stored > maximum) return std::nullopt;
    return static_cast<int>(stored);
}

int previewWordPosition(const QString& text, int k) {
    if (k < 1 || k > QueryStyleCount) return -1;
    // Finds the word inside longer words too, and in any case, so a translated text must not
    // contain it earlier by chance, as "tone" would for "one".
    return static_cast<int>(text.indexOf(previewWord(k), 1, Qt::CaseInsensitive));
}

// Measures the translated word, not the English one, in the same UTF-16 units the text cursor
// counts in.
int previewWordLength(int k) {
    if (k < 1 || k > QueryStyleCount) return 0;
    return static_cast<int>(previewWord(k).size());
}

std::vector<int> stylePreview(QTextDocument& preview, const Preferences& copy) {
    const QString text = preview.toPlainText();
    QTextCursor cursor(&preview);
    cursor.select(QTextCursor::Document);
    // The whole document takes the main style first; done after the loop, this would wipe out the
    // words' own formats.
    cursor.setCharFormat(styleFormat(copy.MainStyle, false));
    std::vector<int> missing;
    for (int k = 1; k <= QueryStyleCount; ++k) {
        const int at = previewWordPosition(text, k);
        if (at < 0) {
            missing.push_back(k);
            continue;
        }
        cursor.setPosition(at);
        // The first setPosition moves the anchor too, and KeepAnchor then stretches the selection:
        // a word of 3 characters at 40 selects 40 to 43.
        cursor.setPosition(at + previewWordLength(k), QTextCursor::KeepAnchor);
        cursor.setCharFormat(styleFormat(copy.QueryStyles[static_cast<size_t>(k - 1)], true));
    }
    return missing;
}

}  // namespace quillora
