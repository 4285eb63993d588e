// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer on the help file: opening it from nothing, showing it again while it is open,
// and how the opening grows with the size of the file.
//
// Goal: opening the help viewer on the help file <= 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "help_window.h"
#include "qt_seams.h"

namespace {

using quillora::QtHelpViewer;

QString helpText() {
    QFile file(QUILLORA_HELP_FILE);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The help file with its body repeated: a file of that many times its size and headings.
QString repeatedHelp(const QString& text, int copies) {
    const auto start = text.indexOf("<body>") + 6, end = text.indexOf("</body>");
    const QString body = text.mid(start, end - start);
    QString out = text.left(start);
    for (int i = 0; i < copies; ++i) out += body;
    return out + text.mid(end);
}

// Opens the viewer on the file from nothing and shows it; the window is drawn once.
void BM_OpenHelpViewer(benchmark::State& state) {
    const QString original = helpText();
    if (original.isEmpty()) {
        state.SkipWithError("the help file cannot be read");
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("quillora.hlp");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(repeatedHelp(original, static_cast<int>(state.range(0))).toUtf8());
    }
    for (auto _ : state) {
        auto viewer = std::make_unique<QtHelpViewer>();
        viewer->showContents(path);
        viewer->window()->repaint();
        state.PauseTiming();
        viewer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_OpenHelpViewer)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// F1 again while the viewer shows the file: it comes back to the contents without reading it.
void BM_ShowHelpContentsAgain(benchmark::State& state) {
    QtHelpViewer viewer;
    viewer.showContents(QUILLORA_HELP_FILE);
    for (auto _ : state) {
        viewer.showContents(QUILLORA_HELP_FILE);
        benchmark::DoNotOptimize(viewer.window());
    }
}
BENCHMARK(BM_ShowHelpContentsAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
