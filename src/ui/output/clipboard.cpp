// SPDX-License-Identifier: GPL-2.0-or-later
#include "clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "program.h"

namespace quillora {

namespace {
// Plain text with line feeds; the platform's clipboard gives it the line ends its programs use.
void putOnClipboard(const QTextCursor& selection) {
    QGuiApplication::clipboard()->setText(selection.selection().toPlainText());
}

template <typename Pane>
void caretToStart(Pane& pane) {
    QTextCursor caret = pane.textCursor();
    caret.movePosition(QTextCursor::Start);
    pane.setTextCursor(caret);
}
}  // namespace

ClipboardCommands::ClipboardCommands(Program& program, const ClipboardControls& controls)
    : program_(program), c_(controls) {
    QAction* copy = c_.editMenu.addAction(tr("&Copy"));
    copy->setObjectName("mnuEdit(0)");
    copy->setShortcut(QKeySequence("Ctrl+C"));
    connect(copy, &QAction::triggered, this, &ClipboardCommands::EditCopy);
    c_.editEntries[0] = copy;
    // The note pane would copy for itself; Ctrl+C is the menu's there too.
    c_.note.installEventFilter(this);
    c_.findBox.installEventFilter(this);
}

void ClipboardCommands::EditCopy() {
    const QTextCursor page = c_.page.textCursor();
    const QTextCursor note = c_.note.textCursor();
    if (page.hasSelection()) {
        putOnClipboard(page);
        caretToStart(c_.page);
    } else if (note.hasSelection()) {
        putOnClipboard(note);
        caretToStart(c_.note);
    } else {
        tellNothingSelected();
    }
}

void ClipboardCommands::PopupCopy() {
    const QTextCursor page = c_.page.textCursor();
    if (page.hasSelection()) putOnClipboard(page);
    else tellNothingSelected();
}

void ClipboardCommands::tellNothingSelected() {
    program_.messages.show(tr("Please highlight some text first."), MessageIcon::Information);
}

bool ClipboardCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == c_.editEntries[0]->shortcut()[0]) {
        // Text selected in the find box is copied by the box, as the user plainly means it.
        const bool findBoxCopies = watched == &c_.findBox && c_.findBox.hasSelectedText();
        // Left unaccepted, the key goes to the menu entry.
        if (!findBoxCopies) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
