// The whole program from process start to the main window showing its first page, and its
// peak memory then. Run by the start-up benchmark as a child process; it prints one line
// "<microseconds since process start> <peak resident KiB>" and quits.
#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "frm_main.h"
#include "run_program.h"

namespace {
long long nowMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}
}  // namespace

int main(int argc, char* argv[]) {
    // The parent passes the moment it started this process, on the same clock.
    const char* started = std::getenv("QUILLORA_PROBE_START_US");
    const long long start = started ? std::atoll(started) : nowMicros();
    QApplication app(argc, argv);
    return quillora::runProgram(app, [start](quillora::frmMain& window) {
        window.txtMain->viewport()->repaint();
        QApplication::processEvents();
        const long long elapsed = nowMicros() - start;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", elapsed, usage.ru_maxrss);
        std::fflush(stdout);
        QTimer::singleShot(0, [] { std::_Exit(0); });
    });
}
