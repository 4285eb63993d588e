// SPDX-License-Identifier: GPL-2.0-or-later
// The translation switch on the whole King James text, a copy of it standing for the RSV, against
// a minimal Qt window that opens the same file and paints the page the program shows first, the
// way minimal_reader reads its chapter.
//
// Goal: a switch, to the new first page drawn and painted, <= 1.5 times the minimal window, and
// no flush of the disk: a switch writes nothing, in the file left or in the file opened.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_flushes.h"
#include "bench_reader.h"
#include "frm_main.h"
#include "program.h"
#include "sqlite_handle.h"

namespace {

using namespace quillora;
using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// What minimal_reader does between its window's making and its first page, for as many verses as
// the program's first page: open the file, read them, show them in a text box and paint it.
[[gnu::noinline]] void minimalWindowOpens(const std::string& file, long long verseCount, QTextEdit& page) {
    std::string chapter;
    const auto db = sql::Connection::open(file, SQLITE_OPEN_READONLY);
    sql::Statement verses =
        db.prepare("SELECT verse, body FROM tblMain WHERE book = 1 AND chapter = 1 ORDER BY verse LIMIT ?");
    verses.bind(1, verseCount);
    while (verses.step()) {
        chapter += "Genesis 1:" + std::to_string(verses.integer(0)) + " ";
        chapter += verses.text(1);
        chapter += '\n';
    }
    page.setPlainText(QString::fromStdString(chapter));
    page.viewport()->repaint();
    QApplication::processEvents();
}

// The switch as the user gives it, to its new first page painted; apart, so that a profile can
// name what it costs.
[[gnu::noinline]] void switchAndPaint(frmMain& window, int entry) {
    partsOf(window).mnuBible[static_cast<size_t>(entry)]->trigger();
    partsOf(window).txtMain->viewport()->repaint();
    QApplication::processEvents();
}

// Each iteration switches to the other file (the King James and the RSV in turn) and then opens
// that file in the minimal window; the time is the switch's, the ratio compares the medians.
void SwitchTranslationAgainstAMinimalWindow(benchmark::State& state) {
    bench::countFlushes();
    bench::Reader reader;
    std::filesystem::copy_file(reader.folder + "/KJV.MDB", reader.folder + "/RSV.MDB");
    frmMain& window = *reader.window;
    QTextEdit minimal;
    minimal.resize(800, 600);
    minimal.show();
    // Both files once, so that the switches measured find their verse keys read, as every switch
    // after the first to a file does.
    partsOf(window).mnuBible[2]->trigger();
    partsOf(window).mnuBible[1]->trigger();
    QApplication::processEvents();

    std::vector<double> switches, minimals;
    long long flushes = 0, count = 0;
    for (auto _ : state) {
        const int entry = ++count % 2 ? 2 : 1;
        const long long flushesBefore = bench::flushesSoFar();
        const auto start = Clock::now();
        switchAndPaint(window, entry);
        const double switched = millisSince(start);
        flushes += bench::flushesSoFar() - flushesBefore;

        const auto minimalStart = Clock::now();
        minimalWindowOpens(reader.folder + (entry == 2 ? "/RSV.MDB" : "/KJV.MDB"),
                           reader.program->VersesPerPage + 1, minimal);
        minimals.push_back(millisSince(minimalStart));

        switches.push_back(switched);
        state.SetIterationTime(switched / 1e3);
    }
    if (reader.program->MainRecordset.recordCount() != 31102) state.SkipWithError("the switch failed");
    if (switches.empty()) return;
    state.counters["switch_ms"] = median(switches);
    state.counters["minimal_ms"] = median(minimals);
    state.counters["ratio"] = median(switches) / median(minimals);
    state.counters["flushes_per_switch"] = static_cast<double>(flushes) / static_cast<double>(switches.size());
}
BENCHMARK(SwitchTranslationAgainstAMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
