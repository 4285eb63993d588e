/*
 * Times six display operations of the reader window, picked by the benchmark argument, on a page
 * prepared before the timing loop so that the setup is not measured.
 */
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTextEdit>
#include "bench_reader.h"
#include "main_layout.h"
#include "frm_main.h"
#include "program.h"
#include "highlight.h"
namespace {
using namespace quillora;
void Part(benchmark::State& state) {
    bench::Reader reader;
    Program& program = *reader.program;
    reader.program->VersesPerPage = 15;
        program.QueryActive = true;
        const std::array<QString, 7> terms{"the", "and", "of", "lord", "he", "unto", "god"};
        // Overwrites elements in place, so HighlightTerms must already hold at least seven.
        std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    reader.seek(17, 8, 1);
    reader.window->UpDateBibleText();
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0: reader.window->layout->MainFormResize(); break;
            case 1: reader.window->FormatText(); break;
            case 2: reader.window->UpDateBibleText(); break;
            // repaint() paints before it returns, so the painting falls inside the measured time;
            // update() would only queue it.
            case 3: reader.window->txtMain->viewport()->repaint(); break;
            case 4: reader.window->UpDateBibleText(); reader.window->txtMain->viewport()->repaint(); break;
            case 5: ColorText(program, *reader.window->txtMain); break;
        }
    }
}
BENCHMARK(Part)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
}
