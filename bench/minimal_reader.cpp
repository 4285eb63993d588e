// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the program's start: a minimal Qt window that reads Genesis 1 from the
// translation file and shows it in a text box, measured exactly as startup_probe measures the
// program: it prints its line (probe_report.h) and quits.
#include <QApplication>
#include <QTextEdit>

#include <cstdlib>
#include <string>

#include "probe_report.h"
#include "sqlite_handle.h"

int main(int argc, char* argv[]) {
    const long long start = quillora::bench::processStartMicros();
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
    quillora::bench::reportFirstPage(start);
    return 0;
}
