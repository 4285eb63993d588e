#include "long_text.h"

#include <QTextCursor>
#include <QTextDocument>

namespace quillora {

void replaceNoteText(QPlainTextEdit& pane, std::string_view text) {
    wrapFor(pane, text);
    QTextDocument* document = pane.document();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    all.endEditBlock();
    document->setUndoRedoEnabled(true);
    pane.setTextCursor(QTextCursor(document));
}

}  // namespace quillora
