// SPDX-License-Identifier: GPL-2.0-or-later
// Export of the page to a text file and printing it to a PDF file, on the whole King James text,
// for pages of 11 verses (the usual size) up to 200, and printing a page coloured by seven
// query texts that each occur on it many times.
//
// Goals: export of a page <= 5 ms; printing a page to PDF <= 100 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>

#include "bench_reader.h"
#include "frm_main.h"
#include "program.h"

namespace {

using namespace quillora;

// The page of `verses` verses from Psalm 119:1 on the screen.
void showPage(bench::Reader& reader, long long verses) {
    reader.program->VersesPerPage = verses - 1;
    reader.seek(19, 119, 1);
    reader.window->UpDateBibleText();
}

void ExportPage(benchmark::State& state) {
    bench::Reader reader;
    showPage(reader, state.range(0));
    const std::string file = reader.folder + "/page.txt";
    reader.dialogs.saveFile = QString::fromStdString(file);
    for (auto _ : state) partsOf(*reader.window).mnuFile[2]->trigger();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(ExportPage)->Arg(11)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void printToPdf(benchmark::State& state, bench::Reader& reader) {
    const QString file = QString::fromStdString(reader.folder + "/page.pdf");
    reader.dialogs.setUp = [file](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    for (auto _ : state) partsOf(*reader.window).cmdMain[0]->click();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file.toStdString()));
}

void PrintPageToPdf(benchmark::State& state) {
    bench::Reader reader;
    showPage(reader, state.range(0));
    printToPdf(state, reader);
}
BENCHMARK(PrintPageToPdf)->Arg(11)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void PrintQueryColouredPageToPdf(benchmark::State& state) {
    bench::Reader reader;
    Program& program = *reader.program;
    const std::array<QString, 7> terms{"the", "and", "of", "lord", "he", "unto", "thy"};
    std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    program.QueryActive = true;
    showPage(reader, 11);
    program.QueryActive = false;
    printToPdf(state, reader);
}
BENCHMARK(PrintQueryColouredPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
