// SPDX-License-Identifier: GPL-2.0-or-later
// Making a translation file from inside the program, and the start that finds none.
//
// Targets: the WEB module made through the list's import path (quillora-import as a child
// process, its progress lines shown in the progress window, the file put in place and the
// window switched to its first page) <= 1.2 x the plain `quillora-import sword` run of the same
// module, the event loop turning at least every 100 ms meanwhile (longest_gap_ms); a start with
// no file to the list of Bibles shown <= 300 ms with Debian's three SWORD modules installed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench_kjv.h"
#include "bench_reader.h"
#include "bible_menu.h"
#include "first_translation.h"
#include "frm_add_translation.h"
#include "installed_bibles.h"
#include "startup.h"

namespace {

namespace fs = std::filesystem;
using namespace quillora;

const char* const Web = "engWEB2015eb";

// The machine's own modules, without the user's ~/.sword.
struct DebianModules {
    DebianModules() : home(bench::scratchFolder()) {
        if (const char* old = std::getenv("HOME")) oldHome = old;
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("SWORD_PATH");
    }
    ~DebianModules() {
        ::setenv("HOME", oldHome.c_str(), 1);
        fs::remove_all(home);
    }
    std::string home, oldHome;
};

// Runs the event loop, deferred deletions included, until done() holds.
template <typename Done>
void runUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 120000) {
        // Waits for events without spinning: the importer has the processor meanwhile.
        QEventLoop turn;
        QTimer::singleShot(5, &turn, &QEventLoop::quit);
        turn.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int rowOf(const std::vector<InstalledBible>& bibles, const std::string& module) {
    for (size_t row = 0; row < bibles.size(); ++row)
        if (bibles[row].module == module) return static_cast<int>(row);
    return -1;
}

void BM_MakeWebFile(benchmark::State& state) {
    const bool throughDialog = state.range(0) == 1;
    const DebianModules modules;
    bench::Reader r;
    r.program->places.programFolder = fs::path(QUILLORA_IMPORT_TOOL).parent_path().string();
    const std::string output = r.folder + "/RSV.MDB";
    const int row = rowOf(installedBibles(), Web);
    if (row < 0) {
        state.SkipWithError("engWEB2015eb is not installed");
        return;
    }
    double longestGapMs = 0, importedMs = 0;
    QElapsedTimer clicked;
    for (auto _ : state) {
        if (!throughDialog) {
            bench::runCapturing(QUILLORA_IMPORT_TOOL, {"sword", Web, output}, {});
        } else {
            state.PauseTiming();
            partsOf(*r.window).bibleMenu->showAddTranslation();
            const QPointer<frmAddTranslation> dialog = partsOf(*r.window).bibleMenu->addTranslation.data();
            dialog->lstBibles->setCurrentItem(dialog->lstBibles->topLevelItem(row));
            dialog->lstEntries->setCurrentRow(2);
            QElapsedTimer sinceTurn;
            QTimer turns;
            QObject::connect(&turns, &QTimer::timeout, [&] {
                longestGapMs = std::max(longestGapMs, static_cast<double>(sinceTurn.restart()));
            });
            const auto place = dialog->placeFile;
            dialog->placeFile = [&](int entry, const std::string& made) {
                importedMs += static_cast<double>(clicked.elapsed());
                return place(entry, made);
            };
            state.ResumeTiming();
            clicked.start();
            dialog->cmdMake->click();
            sinceTurn.start();
            turns.start(10);
            runUntil([&] { return !dialog && r.program->CurrentTranslation == 2; });
            turns.stop();
        }
        state.PauseTiming();
        if (!fs::exists(output)) state.SkipWithError("no file was made");
        if (throughDialog) partsOf(*r.window).bibleMenu->mnuBible_Click(1);
        fs::remove(output);
        state.ResumeTiming();
    }
    state.SetLabel(throughDialog ? "the list's import path, to the first page" : "quillora-import sword");
    if (throughDialog) {
        state.counters["longest_gap_ms"] = longestGapMs;
        // The click to the file made, before it is put in place and opened.
        state.counters["file_made_ms"] = importedMs / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_MakeWebFile)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// From the program's start to the list shown, on a machine with no translation file.
void BM_FirstStartToTheList(benchmark::State& state) {
    const DebianModules modules;
    size_t listed = 0, shown = 0;
    for (auto _ : state) {
        const std::string folder = bench::scratchFolder();
        bench::SilentMessages messages;
        QtScreen screen;
        bench::NoHelp help;
        bench::BenchDialogs dialogs;
        SettingsStore settings(QString::fromStdString(folder + "/Quillora.ini"));
        const auto started = std::chrono::steady_clock::now();
        Program program(Seams{messages, screen, help, settings, dialogs,
                              Places{folder, folder + "/user", folder + "/system"}});
        StartProgram(program);
        frmMain window(program);
        double shownSeconds = 0;
        window.makeFirstTranslation = [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<frmAddTranslation*>(QApplication::activeModalWidget());
                if (!dialog) return;
                if (!dialog->isVisible()) return;
                shownSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                listed = static_cast<size_t>(dialog->lstBibles->topLevelItemCount());
                ++shown;
                dialog->done(QDialog::Rejected);
            });
            return offerFirstTranslation(program);
        };
        window.load();
        state.SetIterationTime(shownSeconds);
        fs::remove_all(folder);
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_FirstStartToTheList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
