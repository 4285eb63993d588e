// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Copying the page's or the note's selected text to the clipboard: the Edit menu and the page's
// pop-up menu.
#include <QObject>
#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

namespace quillora {

class Program;

struct ClipboardControls {
    QMenu& editMenu;
    std::array<QAction*, 1>& editEntries;
    QTextEdit& page;
    QPlainTextEdit& note;
    QLineEdit& findBox;
};

class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    ClipboardCommands(Program& program, const ClipboardControls& controls);

    // Edit "&Copy": the page's selection, else the note's; the pane's caret then goes to its
    // start. With neither, a message.
    void EditCopy();
    // The pop-up's "Copy": the page's selection only, which stays shown.
    void PopupCopy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellNothingSelected();

    Program& program_;
    ClipboardControls c_;
};

}  // namespace quillora
