// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program from process start to the main window showing its first page, and its
// peak memory then. Run by the start-up benchmarks as a child process; it prints its line
// (probe_report.h) and quits.
#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>

#include "frm_main.h"
#include "probe_report.h"
#include "run_program.h"

int main(int argc, char* argv[]) {
    const long long start = quillora::bench::processStartMicros();
    QApplication app(argc, argv);
    return quillora::runProgram(app, [start](quillora::frmMain& window) {
        partsOf(window).txtMain->viewport()->repaint();
        QApplication::processEvents();
        quillora::bench::reportFirstPage(start);
        QTimer::singleShot(0, [] { std::_Exit(0); });
    });
}
