#include "highlight.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "pointer.h"
#include "program.h"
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

void colorTerms(QTextDocument& document, std::span<const QString> terms, std::span<const TextStyle> styles) {
    // Document positions are those of the plain text: each line break counts one, as there.
    const QString text = document.toPlainText();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const size_t count = std::min(terms.size(), styles.size());
    for (size_t i = 0; i < count; ++i) {
        const QString& term = terms[i];
        if (term.isEmpty()) continue;
        const QTextCharFormat format = formatOf(styles[i]);
        for (qsizetype at = text.indexOf(term, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(term, at + term.size(), Qt::CaseInsensitive)) {
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + term.size()), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

namespace {
void colorPage(const Program& program, QTextEdit& page, std::span<const QString> texts) {
    // The page is repainted once, when the event loop next runs, however many changes it takes.
    showBusyPointer();
    // The terms keep their size beside the page's text, zoomed as it is.
    auto styles = program.prefs.QueryStyles;
    for (TextStyle& style : styles) style = zoomed(style, zoomFactor(program.TextZoomSteps));
    colorTerms(*page.document(), texts, styles);
    restoreDefaultPointer();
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
