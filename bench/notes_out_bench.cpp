// Notes out with a 1 KB note on every verse of the King James text (about 31 MB of notes), as
// text and as CSV, to the file on disk. Goal: <= 1 s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
        fs::copy_file(bench::kjvPath(), path);
        std::string note;
        while (note.size() < NoteBytes) note += "A note, \"quoted\", on and on as a study note runs. ";
        note.resize(NoteBytes);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE tblMain SET note = ?1 || ' ' || ID", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, note.c_str(), static_cast<int>(note.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (rc != SQLITE_DONE) throw std::runtime_error("could not write the notes");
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
