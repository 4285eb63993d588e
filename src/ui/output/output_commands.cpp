#include "output_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "export_text.h"
#include "print_page.h"
#include "program.h"
#include "text_styles.h"

namespace quillora {

OutputCommands::OutputCommands(Program& program, const OutputControls& controls)
    : program_(program), c_(controls) {
    connect(c_.fileEntries[0], &QAction::triggered, this, &OutputCommands::DoPrint);
    connect(c_.fileEntries[2], &QAction::triggered, this, &OutputCommands::ExportText);
    connect(&c_.printButton, &QToolButton::clicked, this, &OutputCommands::DoPrint);
}

void OutputCommands::DoPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Quillora " + program_.displayName());
    // What is printed follows the page alone: a choice of All in the dialog still prints only a
    // selection there is.
    const bool hasSelection = c_.page.textCursor().hasSelection();
    QCoreApplication::processEvents();
    if (!program_.cdlCommon.setUpPrinter(printer, hasSelection, &c_.window)) return;
    QCoreApplication::processEvents();
    const auto document = printDocument(c_.page, colorFromValue(program_.prefs.MainStyle.color));
    if (const auto failure = printOn(*document, printer))
        program_.messages.show("Error in Printing: \n\n" + *failure, MessageIcon::Exclamation);
}

void OutputCommands::ExportText() {
    const auto file = program_.cdlCommon.chooseSaveFile("Save " + program_.displayName() + " text", QDir::homePath(),
                                                        "Text File (*.txt)", &c_.window);
    if (!file) return;
    const std::string text =
        FormatPrinterOutput(program_.MainRecordset, program_.VersesPerPage, program_.displayName().toStdString());
    if (const auto failure = writeExportFile(*file, text))
        program_.messages.show("Error in Exporting Text: \n\n" + *failure, MessageIcon::Exclamation);
}

}  // namespace quillora
