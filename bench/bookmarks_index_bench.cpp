// SPDX-License-Identifier: GPL-2.0-or-later
// The index window and the bookmark menu on the whole King James text: building the index with
// its progress window, and rebuilding the bookmark menu.
//
// Goals: an index of 100 lines built with the progress window <= 20 ms; the bookmark menu of 40
// entries rebuilt <= 1 ms. The index runs over 25, 50 and 100 lines, in the whole text and in a
// query result, and the menu over 10, 20 and 40 entries, so that the growth shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>

#include "bench_reader.h"
#include "bookmark_menu.h"
#include "frm_index.h"
#include "frm_main.h"
#include "program.h"
#include "query_mode.h"

namespace {

using namespace quillora;

// GetData on a fresh index window from Psalm 119:1; the window is made and thrown away outside
// the timing. In a query, the matches of "lord" from the first one.
void buildIndex(benchmark::State& state, bool inQuery) {
    bench::Reader reader;
    Program& program = *reader.program;
    if (inQuery) {
        program.QuerySql = "SELECT * FROM tblMain WHERE body like '*lord*'";
        ExecuteSQL(*reader.program, *reader.window);
    }
    program.prefs.NumIndexItems = state.range(0);
    long long lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (inQuery) program.MainRecordset.moveFirst();
        else reader.seek(19, 119, 1);
        auto* index = new frmIndex(*reader.program, *reader.window);
        QApplication::processEvents();
        state.ResumeTiming();
        index->GetData();
        state.PauseTiming();
        lines = index->lstIndex->count();
        delete index;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void IndexBuiltWithProgress(benchmark::State& state) { buildIndex(state, false); }
void IndexBuiltWithProgressInQuery(benchmark::State& state) { buildIndex(state, true); }
BENCHMARK(IndexBuiltWithProgress)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexBuiltWithProgressInQuery)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// CreateMenu with this many bookmarks, each a description of ordinary length.
void BookmarkMenuRebuilt(benchmark::State& state) {
    bench::Reader reader;
    Program& program = *reader.program;
    for (long long slot = 0; slot < state.range(0); ++slot)
        program.BookmarkTable[static_cast<size_t>(slot)] = {
            QString("Bookmark number %1 & its psalm").arg(slot + 1), 19, 1 + slot, 1};
    for (auto _ : state) reader.window->CreateMenu();
    state.counters["entries"] = static_cast<double>(partsOf(*reader.window).mnuBookmarkMenu->actions().size() - 3);
}
BENCHMARK(BookmarkMenuRebuilt)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
