// SPDX-License-Identifier: GPL-2.0-or-later
// The reading window on the whole King James text: drawing a page, the moves with their redraw,
// a note stored at a key release, the styles, and the whole program's start.
//
// Goals: a page drawn <= 1 ms; Page Down, a verse step, a book jump each with the redraw
// <= 2 ms, also with a 20 KB note on the current verse (the Painted pair adds the paint the key
// brings, so that work moved from the key to the paint shows); a note stored at a key release
// <= 1 ms; FormatText on a full page <= 2 ms; the program from process start to its first page <= 150 ms
// with a peak of <= 60 MiB, and at most 1.3 times a minimal window that reads one chapter, also on
// a real X display.
// Outsized texts (a verse of one 1 MB word, a verse of 5 MB of words, a 5 MB note) open, and a
// key typed into the 5 MB note is stored, each within a few seconds; a key typed into a 10 MB
// note is stored and painted within a second, and the caret left blinking in it costs next to
// no CPU.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "probe_report.h"
#include "frm_main.h"
#include "keyboard.h"
#include "note_pane.h"
#include "program.h"
#include "qt_seams.h"
#include "sqlite_handle.h"
#include "startup.h"
#include "text_styles.h"

namespace {

using namespace quillora;
namespace fs = std::filesystem;
using bench::FileChange;
using bench::Reader;



// A text of about the given size: words of the verses' own length when spaced, else one word.
// A figure of /proc/self/status in KiB ("VmHWM", "VmRSS").
long long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
    return -1;
}

std::string outsizedText(size_t bytes, bool spaced) {
    static const std::string word = "beginning";
    std::string text;
    text.reserve(bytes + word.size() + 1);
    while (text.size() < bytes) {
        text += word;
        if (spaced) text += ' ';
    }
    return text;
}


void PageDrawn(benchmark::State& state) {
    Reader reader;
    reader.seek(19, 119, 1);
    for (auto _ : state) reader.window->UpDateBibleText();
}
BENCHMARK(PageDrawn)->Unit(benchmark::kMicrosecond);

// One key through the window's key handling, with the boxes synced and the page redrawn; with
// Painted, also the paint of the page and the note pane that the key brings.
enum class Paint { Untimed, Timed };
void keyMoves(benchmark::State& state, int key, Qt::KeyboardModifiers modifiers,
              const std::vector<FileChange>& changes = {}, Paint paint = Paint::Untimed) {
    Reader reader(changes);
    reader.seek(1, 1, 1);
    long long moves = 0;
    for (auto _ : state) {
        // The paint of the previous step is not this step's work (Ctrl lets pending events run).
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
        partsOf(*reader.window).keyboard->windowKeyDown(key, modifiers);
        if (paint == Paint::Timed) {
            partsOf(*reader.window).txtMain->viewport()->repaint();
            partsOf(*reader.window).txtNote->viewport()->repaint();
            QApplication::processEvents();
        }
        // Start again before the end of the text, so that every step is a real move.
        if (++moves % 60 == 0) {
            state.PauseTiming();
            reader.seek(1, 1, 1);
            state.ResumeTiming();
        }
    }
}

void PageDown(benchmark::State& state) { keyMoves(state, Qt::Key_PageDown, Qt::NoModifier); }
void VerseStep(benchmark::State& state) { keyMoves(state, Qt::Key_Down, Qt::NoModifier); }
void BookJump(benchmark::State& state) { keyMoves(state, Qt::Key_PageDown, Qt::ControlModifier); }
BENCHMARK(PageDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(VerseStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BookJump)->Unit(benchmark::kMicrosecond);

// The same pages as PageDown, each of whose verses carries a 20 KB note.
const FileChange A20KBNoteOnEveryVerse{"UPDATE tblMain SET note = ID || ?1 WHERE ID <= 700",
                                       outsizedText(20 * 1024, true)};
void PageDownWithA20KBNote(benchmark::State& state) {
    keyMoves(state, Qt::Key_PageDown, Qt::NoModifier, {A20KBNoteOnEveryVerse});
}
BENCHMARK(PageDownWithA20KBNote)->Unit(benchmark::kMicrosecond);

// The whole cost the user waits for: the key and the paint it brings, without and with the note.
void PageDownPainted(benchmark::State& state) {
    keyMoves(state, Qt::Key_PageDown, Qt::NoModifier, {}, Paint::Timed);
}
void PageDownWithA20KBNotePainted(benchmark::State& state) {
    keyMoves(state, Qt::Key_PageDown, Qt::NoModifier, {A20KBNoteOnEveryVerse}, Paint::Timed);
}
BENCHMARK(PageDownPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDownWithA20KBNotePainted)->Unit(benchmark::kMicrosecond);

// A page drawn and painted on Genesis 1:1, which holds the outsized text; the page that was
// there before is an ordinary one.
void outsizedPage(benchmark::State& state, const FileChange& change) {
    Reader reader({change});
    for (auto _ : state) {
        state.PauseTiming();
        reader.seek(19, 119, 1);
        reader.window->UpDateBibleText();
        QApplication::processEvents();
        reader.seek(1, 1, 1);
        state.ResumeTiming();
        reader.window->UpDateBibleText();
        partsOf(*reader.window).txtMain->viewport()->repaint();
        partsOf(*reader.window).txtNote->viewport()->repaint();
        QApplication::processEvents();
    }
}
void PageWithA1MBWord(benchmark::State& state) {
    outsizedPage(state, {"UPDATE tblMain SET body = ?1 WHERE ID = 1", outsizedText(1 << 20, false)});
}
void PageWithA5MBVerse(benchmark::State& state) {
    outsizedPage(state, {"UPDATE tblMain SET body = ?1 WHERE ID = 1", outsizedText(5 << 20, true)});
}
void PageWithA5MBNote(benchmark::State& state) {
    outsizedPage(state, {"UPDATE tblMain SET note = ?1 WHERE ID = 1", outsizedText(5 << 20, true)});
}
BENCHMARK(PageWithA1MBWord)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PageWithA5MBVerse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PageWithA5MBNote)->Unit(benchmark::kMillisecond)->Iterations(3);

// A letter typed at the end of an outsized note, from its key press to the note stored at its
// release, with the pane painted.
void keyTypedIntoNote(benchmark::State& state, size_t bytes, bool lines = false) {
    std::string written = outsizedText(bytes, true);
    if (lines)
        for (size_t at = 60; at < written.size(); at += 61) written[at] = '\n';
    Reader reader({{"UPDATE tblMain SET note = ?1 WHERE ID = 1", written}});
    reader.seek(1, 1, 1);
    reader.window->UpDateBibleText();
    QPlainTextEdit* note = partsOf(*reader.window).txtNote;
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const long long before = statusKiB("VmRSS");
    { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak starts again from here
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(note, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(note, &release);
        note->viewport()->repaint();
        QApplication::processEvents();
    }
    // What the typing holds once it has stopped, and the most it took on the way.
    state.counters["held_MiB"] = static_cast<double>(statusKiB("VmRSS") - before) / 1024.0;
    state.counters["peak_growth_MiB"] = static_cast<double>(statusKiB("VmHWM") - before) / 1024.0;
    if (reader.program->MainRecordset.field(FieldNote).toText() !=
        written + std::string(static_cast<size_t>(state.iterations()), 'a'))
        state.SkipWithError("the typed letters were not stored");
}
void KeyTypedIntoA5MBNote(benchmark::State& state) { keyTypedIntoNote(state, 5 << 20); }
void KeyTypedIntoA10MBNote(benchmark::State& state) { keyTypedIntoNote(state, 10 << 20); }
void KeyTypedIntoA10MBNoteOfLines(benchmark::State& state) { keyTypedIntoNote(state, 10 << 20, true); }
BENCHMARK(KeyTypedIntoA10MBNoteOfLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(KeyTypedIntoA5MBNote)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(KeyTypedIntoA10MBNote)->Unit(benchmark::kMillisecond)->Iterations(3);

// A second of the window left alone with the caret at the end of a note of one 10 MB paragraph
// and the pane focused: the caret blinks. The CPU time is what the blinks cost.
void IdleSecondInA10MBNote(benchmark::State& state) {
    Reader reader({{"UPDATE tblMain SET note = ?1 WHERE ID = 1", outsizedText(10 << 20, true)}});
    reader.seek(1, 1, 1);
    reader.window->UpDateBibleText();
    QPlainTextEdit* note = partsOf(*reader.window).txtNote;
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(note, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(note, &release);
    QApplication::processEvents();
    for (auto _ : state) {
        QEventLoop idle;
        QTimer::singleShot(1000, &idle, &QEventLoop::quit);
        idle.exec();
    }
    state.counters["rss_MiB"] = static_cast<double>(statusKiB("VmRSS")) / 1024.0;
}
BENCHMARK(IdleSecondInA10MBNote)->Unit(benchmark::kMillisecond)->Iterations(3);

// The release of a letter's key in the pane stores the note the letter changed: the press that
// typed it is untimed, and stores nothing.
void NoteStoredAtKeyRelease(benchmark::State& state) {
    Reader reader;
    reader.seek(43, 3, 16);
    reader.window->UpDateBibleText();
    QPlainTextEdit* note = partsOf(*reader.window).txtNote;
    note->setFocus();
    note->setPlainText("For God so loved the world ");
    note->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const long long id = reader.program->MainRecordset.field(FieldID).toInteger();
    for (auto _ : state) {
        state.PauseTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(note, &press);
        if (reader.program->MainRecordset.noteOf(id) == note->toPlainText().toStdString()) {
            state.SkipWithError("the note was stored before the key was released");
            break;
        }
        state.ResumeTiming();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(note, &release);
    }
    if (reader.program->MainRecordset.noteOf(id) !=
        "For God so loved the world " + std::string(static_cast<size_t>(state.iterations()), 'a'))
        state.SkipWithError("the note was not stored at every release");
}
BENCHMARK(NoteStoredAtKeyRelease)->Unit(benchmark::kMicrosecond);

void FormatTextOnAFullPage(benchmark::State& state) {
    Reader reader;
    reader.program->VersesPerPage = 10;
    reader.seek(17, 8, 1);  // Esther 8, the longest verses
    reader.window->UpDateBibleText();
    for (auto _ : state) reader.window->FormatText();
}
BENCHMARK(FormatTextOnAFullPage)->Unit(benchmark::kMicrosecond);


// A probe started offscreen on its own folders holding the KJV; its first page's moment since
// the process start and its peak memory, or nothing when it did not report them.
struct FirstPage {
    long long micros = 0;
    long long peakKiB = 0;
};
std::optional<FirstPage> firstPageOf(const char* probe, const std::string& folder, bool onTheDisplay = false,
                                     const std::vector<std::string>& more = {}) {
    std::vector<std::string> environment = more;
    for (std::string variable :
         {std::string(onTheDisplay ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen"), "HOME=" + folder,
          "XDG_CONFIG_HOME=" + folder + "/config", "XDG_DATA_HOME=" + folder + "/data",
          "QUILLORA_PROBE_START_US=" + std::to_string(bench::monotonicMicros())})
        environment.push_back(std::move(variable));
    const std::string out = bench::runCapturing(probe, {}, environment);
    std::istringstream line(out);
    FirstPage page;
    if (!(line >> page.micros >> page.peakKiB)) return std::nullopt;
    return page;
}

std::string folderWithTheKjv() {
    const std::string folder = bench::scratchFolder();
    fs::create_directories(folder + "/data/quillora");
    fs::copy_file(bench::kjvPath(), folder + "/data/quillora/KJV.MDB");
    return folder;
}

// The real program, offscreen, from the moment its process is started to the first page shown.
void WholeProgramToFirstPage(benchmark::State& state) {
    const std::string folder = folderWithTheKjv();
    long long peakKiB = 0;
    for (auto _ : state) {
        const auto page = firstPageOf(QUILLORA_STARTUP_PROBE, folder);
        if (!page) {
            state.SkipWithError("the program did not report its first page");
            break;
        }
        state.SetIterationTime(static_cast<double>(page->micros) / 1e6);
        peakKiB = std::max(peakKiB, page->peakKiB);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    fs::remove_all(folder);
}
BENCHMARK(WholeProgramToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The interface's language as the program takes it from the locale; the probe stands beside the
// program, where the build made the translations.
const std::vector<std::string> InSpanish = {"LANGUAGE=es", "LANG=es_ES.UTF-8"};
const std::vector<std::string> InEnglish = {"LANGUAGE=en", "LANG=en_US.UTF-8"};

// The same with the Spanish interface: its translation and Qt's own are loaded before the window.
void WholeProgramToFirstPageInSpanish(benchmark::State& state) {
    const std::string folder = folderWithTheKjv();
    for (auto _ : state) {
        const auto page = firstPageOf(QUILLORA_STARTUP_PROBE, folder, false, InSpanish);
        if (!page) {
            state.SkipWithError("the program did not report its first page");
            break;
        }
        state.SetIterationTime(static_cast<double>(page->micros) / 1e6);
    }
    fs::remove_all(folder);
}
BENCHMARK(WholeProgramToFirstPageInSpanish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Spanish and English started in turn on the same file; the time is the Spanish start's, the
// ratio compares the medians.
void SpanishAgainstEnglishToFirstPage(benchmark::State& state) {
    const std::string folder = folderWithTheKjv();
    std::vector<double> spanish, english;
    for (auto _ : state) {
        const auto inSpanish = firstPageOf(QUILLORA_STARTUP_PROBE, folder, false, InSpanish);
        const auto inEnglish = firstPageOf(QUILLORA_STARTUP_PROBE, folder, false, InEnglish);
        if (!inSpanish || !inEnglish) {
            state.SkipWithError("the program did not report its first page");
            break;
        }
        state.SetIterationTime(static_cast<double>(inSpanish->micros) / 1e6);
        spanish.push_back(static_cast<double>(inSpanish->micros) / 1e3);
        english.push_back(static_cast<double>(inEnglish->micros) / 1e3);
    }
    fs::remove_all(folder);
    if (spanish.empty()) return;
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    state.counters["spanish_ms"] = median(spanish);
    state.counters["english_ms"] = median(english);
    state.counters["ratio"] = median(spanish) / median(english);
}
BENCHMARK(SpanishAgainstEnglishToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The program against a minimal window reading one chapter, started in turn on the same file;
// the time is the program's, the ratio compares the medians. Offscreen, and on the X display
// that $DISPLAY names, where windows are made and painted for real.
void programAgainstAMinimalWindow(benchmark::State& state, bool onTheDisplay) {
    if (onTheDisplay && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: set DISPLAY");
        return;
    }
    const std::string folder = folderWithTheKjv();
    std::vector<double> program, minimal;
    for (auto _ : state) {
        const auto ours = firstPageOf(QUILLORA_STARTUP_PROBE, folder, onTheDisplay);
        const auto theirs = firstPageOf(QUILLORA_MINIMAL_READER, folder, onTheDisplay);
        if (!ours || !theirs) {
            state.SkipWithError("a probe did not report its first page");
            break;
        }
        state.SetIterationTime(static_cast<double>(ours->micros) / 1e6);
        program.push_back(static_cast<double>(ours->micros) / 1e3);
        minimal.push_back(static_cast<double>(theirs->micros) / 1e3);
    }
    if (program.empty()) return;
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    state.counters["program_ms"] = median(program);
    state.counters["minimal_ms"] = median(minimal);
    state.counters["ratio"] = median(program) / median(minimal);
    fs::remove_all(folder);
}
void ProgramAgainstAMinimalWindow(benchmark::State& state) { programAgainstAMinimalWindow(state, false); }
void ProgramAgainstAMinimalWindowOnTheDisplay(benchmark::State& state) { programAgainstAMinimalWindow(state, true); }
BENCHMARK(ProgramAgainstAMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ProgramAgainstAMinimalWindowOnTheDisplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
