// SPDX-License-Identifier: GPL-2.0-or-later
// Notes out with a 1 KB note on every verse of the King James text (about 31 MB of notes), as
// text and as CSV, to the file on disk. Goal: <= 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench_kjv.h"
#include "engine.h"
#include "notes_out.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

constexpr size_t NoteBytes = 1024;

// KJV.MDB with a note on every verse, with a comma and a quote so that CSV quotes every one;
// made once per run.
const std::string& notedKjv() {
    static const std::string file = [] {
        const std::string path = bench::scratchFolder() + "/KJV.MDB";
        bench::copyKjvWithANoteOnEveryVerse(path, "A note, \"quoted\", on and on as a study note runs. ", NoteBytes);
        return path;
    }();
    return file;
}

void BM_NotesOut(benchmark::State& state) {
    const auto format = state.range(0) == 0 ? NotesFormat::Text : NotesFormat::Csv;
    const std::string out = bench::scratchFolder() + "/notes.out";
    size_t notes = 0;
    for (auto _ : state) {
        // From the open of the file to the output renamed into place.
        notes = writeNotesFile(Database::open(notedKjv()), out, format, true);
    }
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
    if (notes != 31102) state.SkipWithError("not every verse's note was written");
}
BENCHMARK(BM_NotesOut)->Arg(0)->Arg(1)->ArgName("csv")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
