// SPDX-License-Identifier: GPL-2.0-or-later
#include "note_marks.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace quillora {

// Walks the lines and the page's text blocks in step, pairing them by position alone, so each line
// must have exactly one block; the walk ends with the shorter of the two.
void markNotedVerses(QTextEdit& page, const std::vector<PageLine>& lines, const std::vector<long long>& noted,
                     const QColor& color) {
    QList<QTextEdit::ExtraSelection> marks;
    QTextBlock block = page.document()->begin();
    for (size_t i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
        const PageLine& line = lines[i];
        if (line.id == 0 || line.referenceLength <= 0 ||
            std::find(noted.begin(), noted.end(), line.id) == noted.end())
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        // A block's length counts its closing separator, so the cap keeps the selection inside the
        // block: a reference length of 12 in a block of length 9 ends at offset 8.
        mark.cursor.setPosition(block.position() + std::min(line.referenceLength, block.length() - 1),
                                QTextCursor::KeepAnchor);
        // An underline only: a change of font or size would not fit the laid-out line.
        mark.format.setFontUnderline(true);
        mark.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        mark.format.setUnderlineColor(color);
        marks.push_back(mark);
    }
    // Replaces the whole list, so an empty one clears the old marks.
    page.setExtraSelections(marks);
}

}  // namespace quillora
