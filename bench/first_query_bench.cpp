// SPDX-License-Identifier: GPL-2.0-or-later
// The first query of a run on the whole King James text: OK in the query dialog to the first page
// drawn and coloured, in a program just started, which has still to read, fold and index the
// text for it; once with the text read ahead as the program's start does after its first page
// (the read ahead done), once without (the text read by the query itself).
//
// Goal: the first query, after the read ahead, <= 15 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <chrono>
#include <optional>
#include <thread>

#include "bench_reader.h"
#include "frm_main.h"
#include "frm_query.h"
#include "program.h"
#include "startup.h"

namespace {

using namespace quillora;

void firstQuery(benchmark::State& state, bool readAhead) {
    long long matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<bench::Reader> reader(std::in_place);
        if (readAhead) {
            ReadVerseTextAhead(*reader->program);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!reader->program->MainDatabase.holdsVerseText() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!reader->program->MainDatabase.holdsVerseText()) {
                state.SkipWithError("the read ahead did not finish");
                break;
            }
        }
        frmMain& window = *reader->window;
        window.showQueryForm();
        partsOf(window).queryForm->txtQuery[0]->setText("lamb");
        QApplication::processEvents();
        state.ResumeTiming();
        bench::pressQueryOk(window);
        state.PauseTiming();
        matches = reader->program->MainRecordset.recordCount();
        reader.reset();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void FirstQueryOfARunAfterTheReadAhead(benchmark::State& state) { firstQuery(state, true); }
void FirstQueryOfARunWithoutTheReadAhead(benchmark::State& state) { firstQuery(state, false); }
BENCHMARK(FirstQueryOfARunAfterTheReadAhead)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(FirstQueryOfARunWithoutTheReadAhead)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
