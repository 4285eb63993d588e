// SPDX-License-Identifier: GPL-2.0-or-later
// The note search on the whole King James text: Find Next in the dialog for a text no note
// holds, so that every note after the current verse is read, to the page drawn again.
//
// The finds alone (a dynaset already open, no mode switches, no page drawn) are measured beside
// it, so that the engine's part and the dialog's part of the time can be told apart.
//
// Goals: <= 5 ms with 1,000 notes of 1 KB; <= 60 ms with a 1 KB note on every verse, the
// program's resident memory staying within the 60 MiB it may take with its note store (the
// notes are read one at a time, never held).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "engine.h"
#include "frm_main.h"
#include "frm_note_search.h"
#include "program.h"
#include "qt_seams.h"
#include "sqlite_handle.h"
#include "startup.h"

namespace {

using namespace quillora;
namespace fs = std::filesystem;


// A note of about 1 KB with the verse's ID at its end, so that no two are alike.
const std::string& kilobyteNote() {
    static const std::string note = [] {
        std::string text;
        while (text.size() < 1024) text += "A study note that runs on, as notes of a careful reader do. ";
        text.resize(1024 - 6);
        return text;
    }();
    return note;
}


// A figure of /proc/self/status in KiB ("VmHWM", "VmRSS").
long long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
    return -1;
}

// The program on its own copy of the KJV whose rows chosen by where carry a 1 KB note, with the
// window loaded and the note search open.
std::unique_ptr<bench::Reader> noteReader(const std::string& where) {
    auto reader = std::make_unique<bench::Reader>(std::vector<bench::FileChange>{
        {"UPDATE tblMain SET note = ?1 || ' ' || ID WHERE " + where, kilobyteNote()}});
    partsOf(*reader->window).cmdMain[3]->click();
    partsOf(*reader->window).noteSearch->txtNoteSearch->setText("no note holds this");
    QApplication::processEvents();
    return reader;
}

void findNextWithoutAMatch(benchmark::State& state, const std::string& where) {
    const auto reader = noteReader(where);
    QPushButton* findNext = partsOf(*reader->window).noteSearch->cmdNoteSearch[2];
    findNext->click();  // the first find folds the verse texts once; it is not the one measured
    { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak starts again from here
    const long long before = statusKiB("VmRSS");
    for (auto _ : state) findNext->click();
    state.counters["peak_MiB"] = static_cast<double>(statusKiB("VmHWM")) / 1024.0;
    state.counters["peak_growth_MiB"] = static_cast<double>(statusKiB("VmHWM") - before) / 1024.0;
}

void noteFindAloneWithoutAMatch(benchmark::State& state, const std::string& where) {
    const auto reader = noteReader(where);
    Recordset finds = reader->program->MainDatabase.openDynaset();
    finds.findFirst("ID=1");
    for (auto _ : state) {
        finds.findNext("note like '*no note holds this*'");
        if (!finds.noMatch()) state.SkipWithError("a note matched");
    }
}

const char* const ThousandNotes = "ID % 31 = 0 AND ID <= 31000";
const char* const EveryVerse = "1";

void NoteSearchWithoutAMatch1000Notes(benchmark::State& state) { findNextWithoutAMatch(state, ThousandNotes); }
BENCHMARK(NoteSearchWithoutAMatch1000Notes)->Unit(benchmark::kMillisecond);

void NoteSearchWithoutAMatchANoteOnEveryVerse(benchmark::State& state) { findNextWithoutAMatch(state, EveryVerse); }
BENCHMARK(NoteSearchWithoutAMatchANoteOnEveryVerse)->Unit(benchmark::kMillisecond);

void NoteFindAloneWithoutAMatch1000Notes(benchmark::State& state) { noteFindAloneWithoutAMatch(state, ThousandNotes); }
BENCHMARK(NoteFindAloneWithoutAMatch1000Notes)->Unit(benchmark::kMillisecond);

void NoteFindAloneWithoutAMatchANoteOnEveryVerse(benchmark::State& state) {
    noteFindAloneWithoutAMatch(state, EveryVerse);
}
BENCHMARK(NoteFindAloneWithoutAMatchANoteOnEveryVerse)->Unit(benchmark::kMillisecond);

}  // namespace
