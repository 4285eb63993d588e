#include "long_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace quillora {

void keepLineShapes(QTextDocument& document) {
    // As for a note, so many characters at most keep what they cost, on the whole page.
    int kept = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        kept += block.length();
        block.layout()->setCacheEnabled(kept <= LongestParagraphKeptShaped);
    }
}

void replacePageText(QTextEdit& pane, std::string_view text, const QTextCharFormat& format) {
    QTextDocument* document = pane.document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor edit(document);
    edit.beginEditBlock();
    // The new text goes in behind the old one and the old one goes, so the page is never empty.
    const int oldEnd = document->characterCount() - 1;
    edit.setPosition(oldEnd);
    edit.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), format);
    edit.setPosition(0);
    edit.setPosition(oldEnd, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
}

void replaceNoteText(QPlainTextEdit& pane, std::string_view text) {
    wrapFor(pane, text);
    QTextDocument* document = pane.document();
    document->setUndoRedoEnabled(false);
    // Cursors move inside edit blocks only: outside one, every move measures the caret's place on
    // its line, which for a note no longer laid out means analysing and shaping it all again.
    QTextCursor edit(document);
    edit.beginEditBlock();
    edit.setPosition(document->characterCount() - 1, QTextCursor::KeepAnchor);
    edit.insertText(QStringLiteral(" "));
    edit.endEditBlock();
    // The caret goes to the start while the pane holds one blank, where placing it costs nothing;
    // placed on the note it would analyse and shape the note a second time. A blank, not an empty
    // line: a one-line note then keeps the pane's height, and its scroll bar is not drawn again.
    pane.setTextCursor(QTextCursor(document));
    // The note goes in after the blank, and the blank goes: the caret stays at the start, and the
    // pane lays the note out once.
    edit.beginEditBlock();
    edit.setPosition(1);
    edit.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    edit.setPosition(0);
    edit.setPosition(1, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.length() > ShortestParagraphKeptShaped)
            block.layout()->setCacheEnabled(block.length() <= LongestParagraphKeptShaped);
    }
    edit.endEditBlock();
    document->setUndoRedoEnabled(true);
}

}  // namespace quillora
