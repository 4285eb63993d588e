// SPDX-License-Identifier: GPL-2.0-or-later
// Changing translation and the compare window on the whole King James text, with a copy of it
// standing for the RSV.
//
// Goals: switching translation, to the new first page drawn and painted, <= 30 ms; opening the
// compare window to its first page painted <= 40 ms; "Synchronize" <= 30 ms. Cold: the other
// file's verse keys are not yet read (the first switch to it in a run).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>

#include "bench_reader.h"
#include "frm_compare.h"
#include "frm_main.h"
#include "program.h"

namespace {

using namespace quillora;
using bench::Reader;

void paint(QWidget& page) {
    page.repaint();
    QApplication::processEvents();
}

struct TwoTranslations {
    TwoTranslations() { std::filesystem::copy_file(reader.folder + "/KJV.MDB", reader.folder + "/RSV.MDB"); }
    Reader reader;
};

// Alternates between the King James and the RSV; each switch is one iteration.
void switchTranslation(benchmark::State& state, bool cold) {
    TwoTranslations two;
    frmMain& window = *two.reader.window;
    long long switches = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            two.reader.program->verseTexts.clear();
            state.ResumeTiming();
        }
        partsOf(window).mnuBible[++switches % 2 ? 2 : 1]->trigger();
        paint(*partsOf(window).txtMain->viewport());
    }
    if (two.reader.program->MainRecordset.recordCount() != 31102) state.SkipWithError("the switch failed");
}
void SwitchTranslation(benchmark::State& state) { switchTranslation(state, false); }
void SwitchTranslationCold(benchmark::State& state) { switchTranslation(state, true); }
BENCHMARK(SwitchTranslation)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchTranslationCold)->Unit(benchmark::kMillisecond);

// Ctrl+T: the open compare window closes and a new one opens on the reading window's verse.
void CompareWindowOpened(benchmark::State& state) {
    TwoTranslations two;
    frmMain& window = *two.reader.window;
    two.reader.seek(19, 119, 1);
    window.UpDateBibleText();
    window.SyncNavigationBoxes();
    for (auto _ : state) {
        partsOf(window).mnuTool[1]->trigger();
        paint(*partsOf(window).compareForm->txtCompare->viewport());
    }
}
BENCHMARK(CompareWindowOpened)->Unit(benchmark::kMillisecond);

// "Synchronize" in a window showing the RSV, the reading window moving a book on each time; the
// first press also opens the window's own connection.
void Synchronize(benchmark::State& state) {
    TwoTranslations two;
    frmMain& window = *two.reader.window;
    partsOf(window).mnuTool[1]->trigger();
    frmCompare& compare = *partsOf(window).compareForm;
    compare.mnuBible[2]->trigger();
    long long book = 0;
    for (auto _ : state) {
        state.PauseTiming();
        two.reader.seek(static_cast<double>(++book % 66 + 1), 1, 1);
        window.UpDateBibleText();
        window.SyncNavigationBoxes();
        QApplication::processEvents();
        state.ResumeTiming();
        compare.cmdCompare->click();
        paint(*compare.txtCompare->viewport());
    }
}
BENCHMARK(Synchronize)->Unit(benchmark::kMillisecond);

}  // namespace
