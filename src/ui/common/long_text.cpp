// SPDX-License-Identifier: GPL-2.0-or-later
#include "long_text.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace quillora {

namespace {

// Lets go of what a layout keeps of its paragraph beyond its lines. A layout that keeps nothing
// lets it go at the end of a paint, so it is painted once more: above its first line, where it
// draws nothing, onto an image of one pixel.
void letShapesGo(QTextLayout& layout) {
    layout.setCacheEnabled(false);
    if (layout.lineCount() == 0) return;
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    layout.draw(&painter, -layout.position(), {}, QRectF(0, -2, 1, 1));
}

}  // namespace

EditedParagraphShapes::EditedParagraphShapes(QPlainTextEdit& pane)
    : pane_(pane), caretMoves_(QObject::connect(&pane_, &QPlainTextEdit::cursorPositionChanged, &pane_, [this] { keep(); })) {}

EditedParagraphShapes::~EditedParagraphShapes() { QObject::disconnect(caretMoves_); }

void EditedParagraphShapes::keep() {
    const QTextBlock block = pane_.textCursor().block();
    if (!pane_.hasFocus() || block.length() <= LongestParagraphKeptShaped) {
        drop();
        return;
    }
    if (block == kept_ && block.layout()->cacheEnabled()) return;
    drop();
    block.layout()->setCacheEnabled(true);
    kept_ = block;
}

void EditedParagraphShapes::drop() {
    if (!kept_.isValid()) return;
    kept_ = QTextBlock();
    // The paragraph kept may have been joined to another or split since: whichever keeps its
    // shapes past the longest a note keeps lets them go.
    for (QTextBlock block = pane_.document()->begin(); block.isValid(); block = block.next()) {
        if (block.length() > LongestParagraphKeptShaped && block.layout()->cacheEnabled()) letShapesGo(*block.layout());
    }
}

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
