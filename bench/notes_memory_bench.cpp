// SPDX-License-Identifier: GPL-2.0-or-later
// Memory with a 5 KB note on every verse of the King James text (about 155 MB of notes): the
// whole program to its first page, and a find over every note.
//
// Goals: the program's peak <= 60 MiB whatever the notes; a note find grows the peak by no more
// than a few MiB (the notes are read one at a time, never held).
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_kjv.h"
#include "engine.h"
#include "verse_text_cache.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

constexpr size_t NoteBytes = 5 * 1024;

// The folder of a program run whose user data folder holds KJV.MDB with a note on every
// verse; made once per run.
const std::string& notesEverywhereFolder() {
    static const std::string folder = [] {
        const std::string root = bench::scratchFolder();
        fs::create_directories(root + "/data/quillora");
        const std::string file = root + "/data/quillora/KJV.MDB";
        bench::copyKjvWithANoteOnEveryVerse(file, "A study note that runs on and on, as a long one does. ", NoteBytes);
        return root;
    }();
    return folder;
}

long long monotonicMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

// The real program, offscreen, from its process start to the first page shown.
void BM_WholeProgramWithANoteOnEveryVerse(benchmark::State& state) {
    const std::string& folder = notesEverywhereFolder();
    long long peakKiB = 0;
    for (auto _ : state) {
        const std::string out = bench::runCapturing(
            QUILLORA_STARTUP_PROBE, {},
            {"QT_QPA_PLATFORM=offscreen", "HOME=" + folder, "XDG_CONFIG_HOME=" + folder + "/config",
             "XDG_DATA_HOME=" + folder + "/data", "QUILLORA_PROBE_START_US=" + std::to_string(monotonicMicros())});
        std::istringstream line(out);
        long long micros = 0, kib = 0;
        if (!(line >> micros >> kib)) {
            state.SkipWithError("the program did not report its first page");
            break;
        }
        state.SetIterationTime(static_cast<double>(micros) / 1e6);
        peakKiB = std::max(peakKiB, kib);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_WholeProgramWithANoteOnEveryVerse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A figure of /proc/self/status in KiB ("VmHWM", "VmRSS").
long long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
    return -1;
}

// A note find that matches nothing reads every note; the peak resident memory may grow only by
// what one note and SQLite's page cache take.
void BM_NoteFindWithANoteOnEveryVerse(benchmark::State& state) {
    const std::string file = notesEverywhereFolder() + "/data/quillora/KJV.MDB";
    VerseTextCache cache;
    Database db = Database::open(file, &cache);
    Recordset rs = db.openDynaset();
    rs.findFirst("body like '*zzzz*'");  // the text's folded copy is made before the measure
    double growthKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak starts again from now
        const long long before = statusKiB("VmRSS");
        state.ResumeTiming();
        rs.findFirst("note like '*zzzz*'");
        state.PauseTiming();
        growthKiB = std::max(growthKiB, static_cast<double>(statusKiB("VmHWM") - before));
        state.ResumeTiming();
        if (!rs.noMatch()) {
            state.SkipWithError("the note find matched");
            break;
        }
    }
    state.counters["peak_growth_MiB"] = growthKiB / 1024.0;
}
BENCHMARK(BM_NoteFindWithANoteOnEveryVerse)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
