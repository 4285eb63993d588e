// SPDX-License-Identifier: GPL-2.0-or-later
// The verse database engine on the whole King James text.
//
// The file: $QUILLORA_KJV when set, else KJV.MDB next to this program, made by quillora-import
// when missing (bench_kjv.h). The note update works on a copy in a temporary folder, never on
// that file.
//
// Targets: open + table + index + seek + 11 rows <= 30 ms;
// seek <= 50 us; move next / previous <= 2 us; a find over the whole text that matches
// nothing <= 3 ms; the query dynaset of one term <= 3 ms, of seven terms <= 15 ms; a durable
// note update <= 1 ms (whatever fsync on this disk allows).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_kjv.h"
#include "engine.h"
#include "verse_text_cache.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

const char* const Love = "body like '*love*'";
const char* const SevenTerms =
    "body like '*love*' or body like '*faith*' or body like '*hope*' or body like '*grace*' or "
    "body like '*mercy*' or body like '*peace*' or body like '*joy*'";
constexpr long long LoveVerses = 546;
constexpr long long SevenTermVerses = 1896;

using bench::kjvPath;

Database openKjv() { return Workspace("Bible", "Admin", "").openDatabase(kjvPath()); }

// The first page: open everything, seek Genesis 1:1, read eleven verses' fields. Gives the
// database, for the caller to close when it likes.
Database firstPage(benchmark::State& state, VerseTextCache* cache) {
    Workspace ws("Bible", "Admin", "");
    Database db = ws.openDatabase(kjvPath(), cache);
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    rs.seek("=", 1, 1, 1);
    size_t bytes = 0;
    for (int i = 0; i < 11 && !rs.eof(); ++i) {
        for (int f = 0; f < FieldCount; ++f) bytes += rs.field(f).toText().size();
        rs.moveNext();
    }
    benchmark::DoNotOptimize(bytes);
    if (bytes == 0) state.SkipWithError("no text on the first page");
    return db;
}

// What the program does on every mode switch: the new database is opened while the old one is
// still open, then the old one closes; the verse text is still in the program's cache.
void BM_OpenAndFirstPage(benchmark::State& state) {
    VerseTextCache cache;
    Database current = firstPage(state, &cache);  // the text is read once
    for (auto _ : state) current = firstPage(state, &cache);
}
BENCHMARK(BM_OpenAndFirstPage)->Unit(benchmark::kMillisecond);

// The first open of the run: the keys are read into memory, and the close puts the file back
// into its own journal mode.
void BM_OpenAndFirstPageCold(benchmark::State& state) {
    for (auto _ : state) firstPage(state, nullptr);
}
BENCHMARK(BM_OpenAndFirstPageCold)->Unit(benchmark::kMillisecond);

void BM_Seek(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    // A spread of keys across the whole text, most of them present.
    std::vector<std::array<double, 3>> keys;
    for (int book = 1; book <= 66; ++book)
        for (int chapter = 1; chapter <= 5; ++chapter)
            keys.push_back({double(book), double(chapter), double(chapter * 3)});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& k = keys[i++ % keys.size()];
        rs.seek("=", k[0], k[1], k[2]);
        hits += rs.noMatch() ? 0u : 1u;
    }
    benchmark::DoNotOptimize(hits);
    if (hits == 0) state.SkipWithError("no seek found its verse");
}
BENCHMARK(BM_Seek)->Unit(benchmark::kMicrosecond);

void BM_MoveNext(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    for (auto _ : state) {
        rs.moveNext();
        if (rs.eof()) rs.moveFirst();
    }
}
BENCHMARK(BM_MoveNext)->Unit(benchmark::kMicrosecond);

void BM_MovePrevious(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openTable();
    rs.setIndex("VerseIndex");
    rs.moveLast();
    for (auto _ : state) {
        rs.movePrevious();
        if (rs.bof()) rs.moveLast();
    }
}
BENCHMARK(BM_MovePrevious)->Unit(benchmark::kMicrosecond);

// A find that matches nothing, from Genesis 1:1: the whole text is searched. The criteria
// text differs each time (only in its spacing) so no earlier result is reused.
void BM_FindNextNoMatch(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openDynaset();
    std::vector<std::string> texts;
    for (int i = 1; i <= 32; ++i) texts.push_back("body" + std::string(static_cast<size_t>(i), ' ') + "like '*zzzz*'");
    rs.findFirst("body like '*zzzz*'");  // the folded copy of the text is made on the first find
    size_t i = 0;
    for (auto _ : state) {
        rs.moveFirst();
        rs.findNext(texts[i++ % texts.size()]);
        if (!rs.noMatch() || rs.field(FieldID).toInteger() != 1) {
            state.SkipWithError("the find matched or moved");
            break;
        }
    }
}
BENCHMARK(BM_FindNextNoMatch)->Unit(benchmark::kMillisecond);

// The same find pressed again (Find next): the rows found are kept until a note changes.
void BM_FindNextNoMatchRepeated(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openDynaset();
    for (auto _ : state) {
        rs.moveFirst();
        rs.findNext("body like '*zzzz*'");
    }
    if (!rs.noMatch()) state.SkipWithError("the find matched");
}
BENCHMARK(BM_FindNextNoMatchRepeated)->Unit(benchmark::kMicrosecond);

// The first find of a run: the file is opened, then its text read and folded for the find.
// BM_FirstFindOfTheText is the find's own share.
void BM_FirstFindAfterColdOpen(benchmark::State& state) {
    for (auto _ : state) {
        Database db = openKjv();
        Recordset rs = db.openDynaset();
        rs.findNext("body like '*zzzz*'");
        if (!rs.noMatch()) state.SkipWithError("the find matched");
    }
}
BENCHMARK(BM_FirstFindAfterColdOpen)->Unit(benchmark::kMillisecond);

void BM_FirstFindOfTheText(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Database db = openKjv();
            Recordset rs = db.openDynaset();
            state.ResumeTiming();
            rs.findNext("body like '*zzzz*'");
            state.PauseTiming();
            if (!rs.noMatch()) state.SkipWithError("the find matched");
        }  // the close is the next open's share
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFindOfTheText)->Unit(benchmark::kMillisecond);

// A find that hits, with the general matcher (not only "contains").
void BM_FindNextPattern(benchmark::State& state) {
    Database db = openKjv();
    Recordset rs = db.openDynaset();
    std::vector<std::string> texts;
    for (int i = 1; i <= 32; ++i)
        texts.push_back("body" + std::string(static_cast<size_t>(i), ' ') + "like '*l?ve*th*'");
    size_t i = 0;
    for (auto _ : state) {
        rs.moveFirst();
        rs.findNext(texts[i++ % texts.size()]);
    }
    if (rs.noMatch()) state.SkipWithError("no match");
}
BENCHMARK(BM_FindNextPattern)->Unit(benchmark::kMillisecond);

void dynaset(benchmark::State& state, const char* criteria, long long expected) {
    Database db = openKjv();
    db.openDynaset(std::string("SELECT * FROM tblMain WHERE ") + criteria);  // the folded copy is made once
    long long count = 0;
    for (auto _ : state) {
        Recordset rs = db.openDynaset(std::string("SELECT * FROM tblMain WHERE ") + criteria);
        count = rs.recordCount();
        benchmark::DoNotOptimize(rs.field(FieldBody));
    }
    state.counters["verses"] = static_cast<double>(count);
    if (count != expected)
        state.SkipWithError(("expected " + std::to_string(expected) + " verses, got " + std::to_string(count)).c_str());
}

void BM_DynasetLove(benchmark::State& state) { dynaset(state, Love, LoveVerses); }
BENCHMARK(BM_DynasetLove)->Unit(benchmark::kMillisecond);

void BM_DynasetSevenTerms(benchmark::State& state) { dynaset(state, SevenTerms, SevenTermVerses); }
BENCHMARK(BM_DynasetSevenTerms)->Unit(benchmark::kMillisecond);

// How the query grows with the share of verses that hold every pair of bytes of its text: few
// (looked into one by one), a quarter or so (the most looked into one by one), most (one pass over
// all the text). The count is checked against SQLite's own evaluation.
void dynasetCheckedByPlain(benchmark::State& state, const char* criteria) {
    Database db = openKjv();
    const auto expected = static_cast<long long>(db.selectIdsPlain(criteria).size());
    dynaset(state, criteria, expected);
}
void BM_DynasetPairsInFewVerses(benchmark::State& state) { dynasetCheckedByPlain(state, "body like '*jubile*'"); }
BENCHMARK(BM_DynasetPairsInFewVerses)->Unit(benchmark::kMillisecond);
void BM_DynasetPairsInAQuarter(benchmark::State& state) { dynasetCheckedByPlain(state, "body like '*thy*'"); }
BENCHMARK(BM_DynasetPairsInAQuarter)->Unit(benchmark::kMillisecond);
void BM_DynasetPairsInMostVerses(benchmark::State& state) { dynasetCheckedByPlain(state, "body like '*the*'"); }
BENCHMARK(BM_DynasetPairsInMostVerses)->Unit(benchmark::kMillisecond);

// For comparison: SQLite itself, row by row, with our LIKE function.
void plain(benchmark::State& state, const char* criteria, long long expected) {
    Database db = openKjv();
    size_t count = 0;
    for (auto _ : state) count = db.selectIdsPlain(criteria).size();
    state.counters["verses"] = static_cast<double>(count);
    if (static_cast<long long>(count) != expected) state.SkipWithError("the plain evaluation disagrees");
}

void BM_PlainLove(benchmark::State& state) { plain(state, Love, LoveVerses); }
BENCHMARK(BM_PlainLove)->Unit(benchmark::kMillisecond);

void BM_PlainSevenTerms(benchmark::State& state) { plain(state, SevenTerms, SevenTermVerses); }
BENCHMARK(BM_PlainSevenTerms)->Unit(benchmark::kMillisecond);

// A note stored as at a key release, committed to disk (the write-ahead log with full sync), on a
// copy. Count its flushes with: strace -f -c -e trace=fdatasync,fsync quillora_bench
// --benchmark_filter=NoteUpdateDurable
void BM_NoteUpdateDurable(benchmark::State& state) {
    const std::string folder = bench::scratchFolder();
    const std::string copy = folder + "/KJV.MDB";
    fs::copy_file(kjvPath(), copy);
    {
        Database db = Database::open(copy);
        Recordset rs = db.openTable();
        rs.setIndex("VerseIndex");
        rs.seek("=", 43, 3, 16);
        long long n = 0;
        std::optional<std::string> shown = rs.field(FieldNote).toOptionalText();
        for (auto _ : state) {
            std::string typed = "note " + std::to_string(++n);
            if (!rs.updateNoteIf(shown, typed).stored) {
                state.SkipWithError("the note changed under the benchmark");
                break;
            }
            shown = std::move(typed);
        }
        state.counters["stored"] = static_cast<double>(n);
        rs.close();
        db.close();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// A fixed count, so that the flushes counted per note are exact.
BENCHMARK(BM_NoteUpdateDurable)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

// main() is bench_main.cpp.
