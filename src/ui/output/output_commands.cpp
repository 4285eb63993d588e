// SPDX-License-Identifier: GPL-2.0-or-later
#include "output_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "engine.h"
#include "error_text.h"
#include "export_text.h"
#include "notes_out.h"
#include "print_page.h"
#include "program.h"
#include "scoped_state.h"
#include "text_styles.h"

namespace quillora {

// Ties printing and the two exports to their menu entries and the Print button. Each command asks
// first through a dialog and ends quietly when that is cancelled; it then does its work from the
// program's state at that moment and shows a message when the work fails. Printing takes its text
// from the page control, while the text export reads the verse records again.
OutputCommands::OutputCommands(Program& program, const OutputControls& controls)
    : program_(program), c_(controls) {
    // The menu entries at 0 and 2 must exist by now: connecting a null action gives only a
    // warning, and the entry would then do nothing.
    connect(c_.fileEntries[0], &QAction::triggered, this, &OutputCommands::DoPrint);
    connect(c_.fileEntries[2], &QAction::triggered, this, &OutputCommands::ExportText);
    connect(&c_.exportNotes, &QAction::triggered, this, &OutputCommands::ExportNotes);
    connect(&c_.printButton, &QToolButton::clicked, this, &OutputCommands::DoPrint);
}

void OutputCommands::DoPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Quillora " + program_.displayName());
    // What is printed follows the page alone: a choice of All in the dialog still prints only a
    // selection there is.
    const bool hasSelection = c_.page.textCursor().hasSelection();
    if (!program_.cdlCommon.setUpPrinter(printer, hasSelection, &c_.window)) return;
    // This document is a copy, so recolouring it for paper leaves the page on the screen alone.
    // The stored colour has red in its lowest byte: 255 is pure red.
    const auto document = printDocument(c_.page, colorFromValue(program_.prefs.MainStyle.color));
    if (const auto failure = printOn(*document, printer))
        program_.messages.show(tr("Error in Printing: \n\n%1").arg(*failure), MessageIcon::Exclamation);
}

void OutputCommands::ExportText() {
    const auto file = program_.cdlCommon.chooseSaveFile(tr("Save %1 text").arg(program_.displayName()),
                                                        QDir::homePath(), tr("Text File (*.txt)"), &c_.window);
    if (!file) return;
    // Walks the main record set through the page and sets it back on the first verse. It comes
    // after the dialog, so a cancelled export does not move the record set.
    const std::string text =
        FormatPrinterOutput(program_.MainRecordset, program_.VersesPerPage, program_.displayName().toStdString());
    if (const auto failure = writeExportFile(*file, text))
        program_.messages.show(tr("Error in Exporting Text: \n\n%1").arg(*failure), MessageIcon::Exclamation);
}

void OutputCommands::ExportNotes() {
    const auto file = program_.cdlCommon.chooseSaveFile(tr("Save the notes of %1").arg(program_.displayName()),
                                                        QDir::homePath(), tr("Text File (*.txt);;CSV File (*.csv)"),
                                                        &c_.window);
    if (!file) return;
    // The returned name alone decides, not the filter picked in the dialog: "notes.CSV" gives CSV,
    // "notes.txt" or plain "notes" gives text.
    const auto format = file->endsWith(".csv", Qt::CaseInsensitive) ? NotesFormat::Csv : NotesFormat::Text;
    // Stands outside the try block so that the handler can still release it.
    BusyPointer busy;
    try {
        // The save-as dialog asked before a file there is replaced.
        writeNotesFile(program_.MainDatabase, QFile::encodeName(*file).toStdString(), format, true);
    } catch (const std::exception& e) {
        // Released before the message, or the busy pointer would stay over the message box until
        // it is closed.
        busy.release();
        program_.messages.show(tr("The notes could not be exported to %1: \n\n%2")
                                   .arg(QDir::toNativeSeparators(*file), errorText(e)),
                               MessageIcon::Exclamation);
    }
}

}  // namespace quillora
