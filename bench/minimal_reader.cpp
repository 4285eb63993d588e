// The yardstick for the program's start: a minimal Qt window that reads Genesis 1 from the
// translation file and shows it in a text box, measured exactly as startup_probe measures the
// program. It prints "<microseconds since process start> <peak resident KiB>" and quits.
#include <QApplication>
#include <QTextEdit>
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sqlite_handle.h"

namespace {
long long nowMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}
}  // namespace

int main(int argc, char* argv[]) {
    const char* started = std::getenv("QUILLORA_PROBE_START_US");
    const long long start = started ? std::atoll(started) : nowMicros();
    QApplication app(argc, argv);
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string file = std::string(data ? data : ".") + "/quillora/KJV.MDB";

    std::string chapter;
    const auto db = quillora::sql::Connection::open(file, SQLITE_OPEN_READONLY);
    quillora::sql::Statement verses =
        db.prepare("SELECT verse, body FROM tblMain WHERE book = 1 AND chapter = 1 ORDER BY verse");
    while (verses.step()) {
        chapter += "Genesis 1:" + std::to_string(verses.integer(0)) + " ";
        chapter += verses.text(1);
        chapter += '\n';
    }

    QTextEdit page;
    page.setReadOnly(true);
    page.setPlainText(QString::fromStdString(chapter));
    page.resize(800, 600);
    page.show();
    page.viewport()->repaint();
    QApplication::processEvents();
    const long long elapsed = nowMicros() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", elapsed, usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}
