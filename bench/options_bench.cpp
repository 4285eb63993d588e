// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog on the whole King James text: opening it with its preview, and its OK to
// the page redrawn in the new styles.
//
// Goals: opening the dialog with its preview <= 40 ms (with styles of 8, 12 and 48 points, and the
// first opening of a run); OK to the page redrawn <= 10 ms. The OK runs on pages of 2, 8 and 16
// verses (the scroll bar's range), short and the longest, outside query mode and in it with seven
// highlighted texts, so that the cost's growth with the page shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <chrono>

#include "bench_reader.h"
#include "frm_main.h"
#include "frm_options.h"
#include "program.h"

namespace {

using namespace quillora;
using bench::Reader;

void letClosedDialogsGo() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Made, filled, shown and painted.
void openOptions(Reader& reader) {
    reader.window->showOptions();
    partsOf(*reader.window).optionsForm->repaint();
}

// Argument: the point size of the main and query styles, which the preview lays out.
void OptionsDialogOpened(benchmark::State& state) {
    Reader reader;
    const auto size = static_cast<double>(state.range(0));
    reader.program->prefs.MainStyle.fontSize = size;
    for (TextStyle& style : reader.program->prefs.QueryStyles) style.fontSize = size;
    reader.seek(19, 119, 1);
    reader.window->UpDateBibleText();
    for (auto _ : state) {
        openOptions(reader);
        state.PauseTiming();
        partsOf(*reader.window).optionsForm->close();
        letClosedDialogsGo();
        state.ResumeTiming();
    }
}
BENCHMARK(OptionsDialogOpened)->Arg(8)->Arg(12)->Arg(48)->ArgName("points")->Unit(benchmark::kMillisecond);

// The first opening of a run, when the dialog's fonts and styles are met for the first time.
void OptionsDialogOpenedFirstInARun(benchmark::State& state) {
    for (auto _ : state) {
        Reader reader;
        const auto start = std::chrono::steady_clock::now();
        openOptions(reader);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(OptionsDialogOpenedFirstInARun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// OK with a new main colour and query style, to the page redrawn and painted. Arguments: verses
// per page minus one, whether a query of seven texts is in force, and whether the page holds the
// short verses of Psalm 119 or the longest verses, Esther 8.
void OkToThePageRedrawn(benchmark::State& state) {
    Reader reader;
    Program& program = *reader.program;
    program.VersesPerPage = state.range(0);
    if (state.range(1)) {
        program.QueryActive = true;
        const std::array<QString, 7> terms{"the", "and", "of", "lord", "he", "unto", "god"};
        std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    }
    if (state.range(2)) reader.seek(17, 8, 1);
    else reader.seek(19, 119, 1);
    reader.window->UpDateBibleText();
    long long colour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reader.dialogs.color = QColor::fromRgb(static_cast<QRgb>(++colour % 0xFFFFFF));
        QFont font("Courier New");
        font.setPointSizeF(10 + static_cast<double>(colour % 2));
        font.setBold(colour % 2 == 0);
        reader.dialogs.font = font;
        openOptions(reader);
        frmOptions* dialog = partsOf(*reader.window).optionsForm.data();
        dialog->cmdcolor[0]->click();
        dialog->cmdFontStyle[3]->click();
        QApplication::processEvents();
        state.ResumeTiming();
        dialog->cdmOption[0]->click();
        partsOf(*reader.window).txtMain->viewport()->repaint();
        state.PauseTiming();
        letClosedDialogsGo();
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(partsOf(*reader.window).txtMain->toPlainText().size());
}
BENCHMARK(OkToThePageRedrawn)
    ->ArgsProduct({{1, 7, 15}, {0, 1}, {0, 1}})
    ->ArgNames({"versesPerPage", "query", "longest"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
