// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the names the translation files store, as the start does once the first file is open:
// the open file's and those of the three other entries' files, each a copy of the full King James.
//
// Goal: a small part of the start-up (WholeProgramToFirstPage): well under a millisecond.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_reader.h"
#include "program.h"
#include "translation_names.h"

namespace {

using namespace quillora;

void TranslationNamesOfFourFilesRead(benchmark::State& state) {
    bench::Reader reader;
    for (const char* name : {"MODERN.MDB", "RSV.MDB", "DARBY.MDB"})
        std::filesystem::copy_file(reader.folder + "/KJV.MDB", reader.folder + "/" + name);
    for (auto _ : state) {
        refreshTranslationNames(*reader.program);
        benchmark::DoNotOptimize(reader.program->storedNames);
    }
    int named = 0;
    for (const auto& name : reader.program->storedNames) named += name ? 1 : 0;
    if (named != 4) state.SkipWithError("not every file's name was read");
}
BENCHMARK(TranslationNamesOfFourFilesRead)->Unit(benchmark::kMicrosecond);

}  // namespace
