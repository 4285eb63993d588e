// SPDX-License-Identifier: GPL-2.0-or-later
// The advanced find on the whole King James text: Find Next with three texts, to the page drawn,
// coloured and painted.
//
// Goal: Find Next with three texts <= 3 ms, whether the texts are joined by AND (few verses
// match, so each find passes over many) or by OR (a match every few verses).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <array>
#include <filesystem>
#include <memory>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "frm_holy_text_find.h"
#include "frm_main.h"
#include "program.h"
#include "qt_seams.h"
#include "startup.h"

namespace {

using namespace quillora;
namespace fs = std::filesystem;



void findNextWithThreeTexts(benchmark::State& state, const std::array<QString, 3>& texts, const QString& connector) {
    bench::Reader reader;
    reader.window->showAdvancedFind();
    QApplication::processEvents();
    frmHolyTextFind& dialog = *partsOf(*reader.window).advancedFind;
    for (size_t i = 0; i < texts.size(); ++i) dialog.txtFind[i]->setText(texts[i]);
    for (QComboBox* box : dialog.cboAndOr) box->setCurrentText(connector);
    dialog.press(frmHolyTextFind::FindFirst);
    long long finds = 0, rounds = 0;
    for (auto _ : state) {
        dialog.press(frmHolyTextFind::FindNext);
        partsOf(*reader.window).txtMain->viewport()->repaint();
        state.PauseTiming();
        QApplication::processEvents();
        // Past the last match: from the beginning again, so that every timed find finds.
        if (reader.program->MainRecordset.noMatch()) {
            ++rounds;
            dialog.press(frmHolyTextFind::FindFirst);
        } else {
            ++finds;
        }
        state.ResumeTiming();
    }
    state.counters["found"] = static_cast<double>(finds);
    state.counters["rounds"] = static_cast<double>(rounds);
}

void AdvancedFindNextThreeTextsJoinedByAnd(benchmark::State& state) {
    findNextWithThreeTexts(state, {"lord", "heaven", "earth"}, "AND");
}
void AdvancedFindNextThreeTextsJoinedByOr(benchmark::State& state) {
    findNextWithThreeTexts(state, {"light", "darkness", "lamp"}, "OR");
}
BENCHMARK(AdvancedFindNextThreeTextsJoinedByAnd)->Unit(benchmark::kMillisecond);
BENCHMARK(AdvancedFindNextThreeTextsJoinedByOr)->Unit(benchmark::kMillisecond);

}  // namespace
