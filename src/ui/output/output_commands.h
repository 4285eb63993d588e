// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The File menu's printing and export, and the command bar's Print button.
#include <QObject>
#include <array>

class QAction;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class Program;

struct OutputControls {
    QWidget& window;  // the dialogs' parent
    QTextEdit& page;
    std::array<QAction*, 5>& fileEntries;
    QAction& exportNotes;  // "Export &Notes...", after the page's export
    QToolButton& printButton;
};

class OutputCommands : public QObject {
    Q_OBJECT
public:
    OutputCommands(Program& program, const OutputControls& controls);

    // The print dialog, then the page (or its selection) on the printer chosen.
    void DoPrint();
    // The save-as dialog, then the page as text in the file chosen.
    void ExportText();
    // The save-as dialog, then every note of the open translation in the file chosen: as CSV
    // where its name ends in ".csv", else as text.
    void ExportNotes();

private:
    Program& program_;
    OutputControls c_;
};

}  // namespace quillora
