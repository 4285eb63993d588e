// SPDX-License-Identifier: GPL-2.0-or-later
// Query mode on the whole King James text: OK in the query dialog to the first page drawn and
// coloured, with one text and with seven joined by OR, and the colouring of a full page.
//
// Goals: OK with one text <= 3 ms; with seven texts joined by OR <= 8 ms; ColorText on a full
// page with seven texts <= 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "frm_main.h"
#include "frm_query.h"
#include "highlight.h"
#include "program.h"
#include "qt_seams.h"
#include "startup.h"

namespace {

using namespace quillora;
namespace fs = std::filesystem;



const std::vector<QString> SevenTexts{"lamb", "manna", "jubile", "sabbaths", "alpha", "omega", "raca"};

// The dialog opened and filled outside the timing; OK and the page it brings are timed.
void okInTheQueryDialog(benchmark::State& state, const std::vector<QString>& texts) {
    bench::Reader reader;
    frmMain& window = *reader.window;
    long long matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.showQueryForm();
        for (size_t i = 0; i < partsOf(window).queryForm->txtQuery.size(); ++i)
            partsOf(window).queryForm->txtQuery[i]->setText(i < texts.size() ? texts[i] : QString());
        QApplication::processEvents();
        state.ResumeTiming();
        bench::pressQueryOk(window);
        state.PauseTiming();
        matches = reader.program->MainRecordset.recordCount();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void QueryOkOneText(benchmark::State& state) { okInTheQueryDialog(state, {"lamb"}); }
void QueryOkSevenTextsJoinedByOr(benchmark::State& state) { okInTheQueryDialog(state, SevenTexts); }
BENCHMARK(QueryOkOneText)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryOkSevenTextsJoinedByOr)->Unit(benchmark::kMillisecond);

// A full page of matches, drawn plain outside the timing, then coloured with seven texts that
// each occur on it many times.
void ColorTextFullPageSevenTexts(benchmark::State& state) {
    bench::Reader reader;
    Program& program = *reader.program;
    program.QueryActive = true;
    const std::array<QString, 7> terms{"the", "and", "of", "lord", "he", "unto", "god"};
    std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    program.MainRecordset.seek("=", 19, 119, 1);
    long long coloured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.QueryActive = false;
        reader.window->UpDateBibleText();
        program.QueryActive = true;
        state.ResumeTiming();
        ColorText(program, *partsOf(*reader.window).txtMain);
    }
    const QString page = partsOf(*reader.window).txtMain->toPlainText();
    for (const QString& term : terms) coloured += page.count(term, Qt::CaseInsensitive);
    state.counters["occurrences"] = static_cast<double>(coloured);
}
BENCHMARK(ColorTextFullPageSevenTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
