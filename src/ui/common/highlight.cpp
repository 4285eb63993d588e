// SPDX-License-Identifier: GPL-2.0-or-later
#include "highlight.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "like_pattern.h"
#include "program.h"
#include "scoped_state.h"
#include "text_styles.h"

namespace quillora {

namespace {
QTextCharFormat formatOf(const TextStyle& style) {
    QTextCharFormat format;
    format.setForeground(colorFromValue(style.color));
    format.setFont(styleFont(style), QTextCharFormat::FontPropertiesAll);
    return format;
}
}  // namespace

std::vector<std::pair<int, int>> matchedParts(const LikePattern& searchText, QStringView text) {
    // The text as UTF-8, and for each of its bytes the UTF-16 position it came from (an unpaired
    // surrogate is written as U+FFFD, as the search reads it).
    std::string utf8;
    std::vector<int> unitOf;
    utf8.reserve(static_cast<size_t>(text.size()) + 16);
    unitOf.reserve(static_cast<size_t>(text.size()) + 16);
    const auto length = static_cast<int>(text.size());
    for (int i = 0; i < length;) {
        const int at = i;
        char32_t code = text[i].unicode();
        ++i;
        if (QChar::isHighSurrogate(code) && i < length && text[i].isLowSurrogate())
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), text[i++].unicode());
        else if (QChar::isSurrogate(code))
            code = 0xFFFD;
        char bytes[4];
        size_t n = 0;
        if (code < 0x80) {
            bytes[n++] = static_cast<char>(code);
        } else if (code < 0x800) {
            bytes[n++] = static_cast<char>(0xC0 | (code >> 6));
            bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes[n++] = static_cast<char>(0xE0 | (code >> 12));
            bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes[n++] = static_cast<char>(0xF0 | (code >> 18));
            bytes[n++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
        }
        utf8.append(bytes, n);
        unitOf.insert(unitOf.end(), n, at);
    }
    unitOf.push_back(length);
    std::vector<std::pair<int, int>> parts;
    for (const TextRange& r : matchedRanges(searchText, utf8)) parts.emplace_back(unitOf[r.begin], unitOf[r.end]);
    return parts;
}

void colorTerms(QTextDocument& document, std::span<const QString> terms, std::span<const TextStyle> styles) {
    // Document positions are those of the plain text: each line break counts one, as there.
    const QString text = document.toPlainText();
    const size_t count = std::min(terms.size(), styles.size());
    std::vector<std::optional<LikePattern>> patterns(count);
    for (size_t i = 0; i < count; ++i)
        if (!terms[i].isEmpty()) patterns[i].emplace(terms[i].toStdString());
    // A verse is matched within its own line, as a search matches it within its own text.
    std::vector<std::vector<std::pair<int, int>>> parts(count);
    for (qsizetype lineStart = 0; lineStart <= text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0) lineEnd = text.size();
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        for (size_t i = 0; i < count; ++i) {
            if (!patterns[i] || line.isEmpty()) continue;
            for (const auto& [begin, end] : matchedParts(*patterns[i], line))
                parts[i].emplace_back(static_cast<int>(lineStart) + begin, static_cast<int>(lineStart) + end);
        }
        lineStart = lineEnd + 1;
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (size_t i = 0; i < count; ++i) {
        if (parts[i].empty()) continue;
        const QTextCharFormat format = formatOf(styles[i]);
        for (const auto& [begin, end] : parts[i]) {
            cursor.setPosition(begin);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

namespace {
void colorPage(const Program& program, QTextEdit& page, std::span<const QString> texts) {
    // The page is repainted once, when the event loop next runs, however many changes it takes.
    const BusyPointer busy;
    // The terms keep their size beside the page's text, zoomed as it is.
    auto styles = program.prefs.QueryStyles;
    for (TextStyle& style : styles) style = zoomed(style, zoomFactor(program.TextZoomSteps));
    colorTerms(*page.document(), texts, styles);
}
}  // namespace

void ColorText(const Program& program, QTextEdit& page) {
    if (!program.QueryActive) return;
    colorPage(program, page, program.HighlightTerms);
}

void DoColor(const Program& program, QTextEdit& page, std::span<const QString> texts) {
    colorPage(program, page, texts.first(std::min<size_t>(texts.size(), 3)));
}

}  // namespace quillora
