// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import sword on the installed SWORD modules (Debian's sword-text-kjv and
// sword-text-web).
//
// Target: importing a module, the whole command to the finished file, <= 10 s. The phases
// (reading the entries through libsword, making them plain, writing the file) are measured apart,
// and the plain text over entries and modules of growing size, to show the cost grows in step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_kjv.h"
#include "markup_text.h"
#include "sword_source.h"
#include "translation_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

const char* const Modules[] = {"engKJV2006eb", "engWEB2015eb"};

const std::vector<SwordEntry>& entriesOf(const std::string& module) {
    static std::map<std::string, std::vector<SwordEntry>> read;
    auto found = read.find(module);
    if (found == read.end()) found = read.emplace(module, SwordLibrary().bibleEntries(module)).first;
    return found->second;
}

void BM_ImportSwordModule(benchmark::State& state) {
    const std::string module = Modules[state.range(0)];
    const std::string output = bench::scratchFolder() + "/SWORD.MDB";
    for (auto _ : state) {
        const std::string report = bench::runCapturing(QUILLORA_IMPORT_TOOL, {"sword", module, output}, {});
        state.PauseTiming();
        if (!fs::exists(output)) state.SkipWithError(("quillora-import made no file: " + report).c_str());
        fs::remove(output);
        state.ResumeTiming();
    }
    state.SetLabel(module);
}
BENCHMARK(BM_ImportSwordModule)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SwordReadEntries(benchmark::State& state) {
    const std::string module = Modules[state.range(0)];
    size_t entries = 0;
    for (auto _ : state) entries = SwordLibrary().bibleEntries(module).size();
    state.counters["entries"] = static_cast<double>(entries);
    state.SetLabel(module);
}
BENCHMARK(BM_SwordReadEntries)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Making the first n entries of the WEB plain and mapping them to the canon.
void BM_SwordCollect(benchmark::State& state) {
    const auto& all = entriesOf(Modules[1]);
    const auto count = std::min(static_cast<size_t>(state.range(0)), all.size());
    const std::vector<SwordEntry> entries(all.begin(), all.begin() + static_cast<long>(count));
    for (auto _ : state) benchmark::DoNotOptimize(collectSwordBible(entries, "OSIS").verses.size());
    state.SetComplexityN(static_cast<long>(entries.size()));
}
BENCHMARK(BM_SwordCollect)->RangeMultiplier(4)->Range(2048, 32768)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SwordWriteFile(benchmark::State& state) {
    const auto verses = collectSwordBible(entriesOf(Modules[0]), "OSIS").verses;
    const std::string output = bench::scratchFolder() + "/SWORD.MDB";
    for (auto _ : state) {
        writeTranslationFile(output, verses);
        state.PauseTiming();
        fs::remove(output);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwordWriteFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// One entry of n marked-up words, each with a Strong's number, every eighth with a note: the
// scan must stay linear in the entry's length.
void BM_PlainVerseText(benchmark::State& state) {
    std::string markup;
    for (long word = 0; word < state.range(0); ++word) {
        markup += "<w savlm=\"strong:H0430\">word</w>";
        markup += word % 8 == 7 ? "<note placement=\"foot\">a note</note>" : " ";
    }
    for (auto _ : state) benchmark::DoNotOptimize(plainVerseText(markup).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainVerseText)->RangeMultiplier(8)->Range(16, 65536)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
