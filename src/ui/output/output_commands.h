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

private:
    Program& program_;
    OutputControls c_;
};

}  // namespace quillora
