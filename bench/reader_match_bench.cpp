// SPDX-License-Identifier: GPL-2.0-or-later
// Matching as a reader means it, on the World English Bible (typographic quotes throughout)
// against the same searches on the King James text (none): one text, seven texts joined by OR,
// a pattern; and the colouring of a full page with seven texts, patterns among them.
//
// Goals: each search on the WEB within 1.2 x the same search on the KJV; the page coloured in
// <= 1 ms.
#include <benchmark/benchmark.h>

#include <QTextDocument>
#include <QTextEdit>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "engine.h"
#include "frm_main.h"
#include "highlight.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

// The WEB: $QUILLORA_WEB when set, else WEB.MDB next to this program, made by quillora-import
// from the SWORD module engWEB2015eb when missing.
const std::string& webPath() {
    static const std::string path = [] {
        if (const char* given = std::getenv("QUILLORA_WEB"); given && *given) return std::string(given);
        const std::string made = (fs::read_symlink("/proc/self/exe").parent_path() / "WEB.MDB").string();
        if (!fs::exists(made)) bench::runCapturing(QUILLORA_IMPORT_TOOL, {"sword", "engWEB2015eb", made}, {});
        if (!fs::exists(made)) throw std::runtime_error("quillora-import did not make " + made);
        return made;
    }();
    return path;
}

const char* const OneText = "body like '*love*'";
const char* const SevenTexts =
    "body like '*love*' or body like '*faith*' or body like '*hope*' or body like '*grace*' or "
    "body like '*mercy*' or body like '*peace*' or body like '*joy*'";
const char* const Pattern = "body like '*l?ve*th*'";

void query(benchmark::State& state, const std::string& path, const char* criteria) {
    Database db = Workspace("Bible", "Admin", "").openDatabase(path);
    const std::string sql = std::string("SELECT * FROM tblMain WHERE ") + criteria;
    db.openDynaset(sql);  // the folded copy is made once
    long long count = 0;
    for (auto _ : state) {
        Recordset rs = db.openDynaset(sql);
        count = rs.recordCount();
        benchmark::DoNotOptimize(rs.field(FieldBody));
    }
    state.counters["verses"] = static_cast<double>(count);
}

void ReaderMatchKjvOneText(benchmark::State& state) { query(state, bench::kjvPath(), OneText); }
void ReaderMatchWebOneText(benchmark::State& state) { query(state, webPath(), OneText); }
void ReaderMatchKjvSevenTexts(benchmark::State& state) { query(state, bench::kjvPath(), SevenTexts); }
void ReaderMatchWebSevenTexts(benchmark::State& state) { query(state, webPath(), SevenTexts); }
void ReaderMatchKjvPattern(benchmark::State& state) { query(state, bench::kjvPath(), Pattern); }
void ReaderMatchWebPattern(benchmark::State& state) { query(state, webPath(), Pattern); }
BENCHMARK(ReaderMatchKjvOneText)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReaderMatchWebOneText)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReaderMatchKjvSevenTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReaderMatchWebSevenTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReaderMatchKjvPattern)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReaderMatchWebPattern)->Unit(benchmark::kMicrosecond);

// A full page (Psalm 119, page size as stored), drawn plain outside the timing, then coloured
// with seven texts that each occur on it many times, four of them patterns.
void ColorFullPageSevenTextsWithPatterns(benchmark::State& state) {
    bench::Reader reader;
    Program& program = *reader.program;
    const std::array<QString, 7> terms{"the", "l?rd", "*and*", "[bh]e", "of", "unto", "g?d"};
    std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    program.MainRecordset.seek("=", 19, 119, 1);
    QTextEdit& page = *partsOf(*reader.window).txtMain;
    for (auto _ : state) {
        state.PauseTiming();
        program.QueryActive = false;
        reader.window->UpDateBibleText();
        program.QueryActive = true;
        state.ResumeTiming();
        ColorText(program, page);
    }
    state.counters["characters"] = static_cast<double>(page.toPlainText().size());
}
BENCHMARK(ColorFullPageSevenTextsWithPatterns)->Unit(benchmark::kMicrosecond);

}  // namespace
