// The reading window on the whole King James text: drawing a page, the moves with their redraw,
// a note stored at a key release, the styles, and the whole program's start.
//
// Goals: a page drawn <= 1 ms; Page Down, a verse step, a book jump each with the redraw
// <= 2 ms; a note stored at a key release <= 1 ms; FormatText on a full page <= 2 ms; the
// program from process start to its first page <= 150 ms with a peak of <= 60 MiB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <filesystem>
#include <memory>
#include <sstream>
#include <time.h>

#include "bench_kjv.h"
#include "frm_main.h"
#include "keyboard.h"
#include "note_pane.h"
#include "program.h"
#include "qt_seams.h"
#include "startup.h"
#include "text_styles.h"

namespace {

using namespace quillora;
namespace fs = std::filesystem;

class SilentMessages : public Messages {
public:
    void show(const QString&, MessageIcon) override {}
};
class NoHelp : public HelpViewer {
public:
    void showContents(const QString&) override {}
    void quit(const QString&) override {}
};

// A program on its own copy of the KJV, with the window loaded and shown offscreen.
struct Reader {
    Reader() : folder(bench::scratchFolder()) {
        fs::copy_file(bench::kjvPath(), folder + "/KJV.MDB");
        settings = std::make_unique<SettingsStore>(QString::fromStdString(folder + "/Quillora.ini"));
        program = std::make_unique<Program>(Seams{messages, screen, help, *settings, Places{folder, folder, folder}});
        StartProgram(*program);
        window = std::make_unique<frmMain>(*program);
        window->load();
        window->show();
        QApplication::processEvents();
    }
    ~Reader() {
        window.reset();
        program.reset();
        fs::remove_all(folder);
    }
    void seek(double book, double chapter, double verse) { program->MainRecordset.seek("=", book, chapter, verse); }

    std::string folder;
    SilentMessages messages;
    QtScreen screen;
    NoHelp help;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmMain> window;
};

void PageDrawn(benchmark::State& state) {
    Reader reader;
    reader.seek(19, 119, 1);
    for (auto _ : state) reader.window->UpDateBibleText();
}
BENCHMARK(PageDrawn)->Unit(benchmark::kMicrosecond);

// One key through the window's key handling, with the boxes synced and the page redrawn.
void keyMoves(benchmark::State& state, int key, Qt::KeyboardModifiers modifiers) {
    Reader reader;
    reader.seek(1, 1, 1);
    long long moves = 0;
    for (auto _ : state) {
        // The paint of the previous step is not this step's work (Ctrl lets pending events run).
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
        reader.window->keyboard->windowKeyDown(key, modifiers);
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

void NoteStoredAtKeyRelease(benchmark::State& state) {
    Reader reader;
    reader.seek(43, 3, 16);
    reader.window->UpDateBibleText();
    QPlainTextEdit* note = reader.window->txtNote;
    long long count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        note->setPlainText(QString("For God so loved the world %1").arg(++count));
        state.ResumeTiming();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(note, &release);
    }
    if (reader.program->MainRecordset.field(FieldNote).toText() != note->toPlainText().toStdString())
        state.SkipWithError("the note was not stored");
}
BENCHMARK(NoteStoredAtKeyRelease)->Unit(benchmark::kMicrosecond);

void FormatTextOnAFullPage(benchmark::State& state) {
    Reader reader;
    reader.program->VersesPerPage = 10;
    reader.seek(17, 8, 1);  // Esther 8, the longest verses
    reader.window->UpDateBibleText();
    for (auto _ : state) FormatText(reader.program->prefs, *reader.window);
}
BENCHMARK(FormatTextOnAFullPage)->Unit(benchmark::kMicrosecond);

long long monotonicMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

// The real program, offscreen, from the moment its process is started to the first page shown.
void WholeProgramToFirstPage(benchmark::State& state) {
    const std::string folder = bench::scratchFolder();
    fs::create_directories(folder + "/data/quillora");
    fs::copy_file(bench::kjvPath(), folder + "/data/quillora/KJV.MDB");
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
    fs::remove_all(folder);
}
BENCHMARK(WholeProgramToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
