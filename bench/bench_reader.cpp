// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench_reader.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>

#include "bench_kjv.h"
#include "frm_query.h"
#include "sqlite_handle.h"
#include "startup.h"

namespace quillora::bench {

namespace fs = std::filesystem;

// Builds the reader in the order its parts depend on: the copied file, the changes to it, the
// settings, the program, then the window. Events are processed last, so the work queued by showing
// the window stays out of a benchmark's timing.
Reader::Reader(const std::vector<FileChange>& changes) : folder(scratchFolder()) {
    fs::copy_file(kjvPath(), folder + "/KJV.MDB");
    if (!changes.empty()) {
        // Scoped to this block, so the connection is gone before the program opens the file.
        const auto file = sql::Connection::open(folder + "/KJV.MDB", SQLITE_OPEN_READWRITE);
        for (const auto& change : changes) {
            sql::Statement statement = file.prepare(change.sql);
            statement.bind(1, std::string_view(change.text));
            statement.step();
        }
    }
    settings = std::make_unique<SettingsStore>(QString::fromStdString(folder + "/Quillora.ini"));
    program = std::make_unique<Program>(Seams{messages, screen, help, *settings, dialogs, Places{folder, folder, folder}});
    StartProgram(*program);
    window = std::make_unique<frmMain>(*program);
    window->load();
    window->show();
    QApplication::processEvents();
}

Reader::~Reader() {
    // The window refers to the program, so it goes first; the folder goes once neither uses its
    // files.
    window.reset();
    program.reset();
    fs::remove_all(folder);
}

void pressQueryOk(frmMain& window) {
    partsOf(window).queryForm->cmdQuery[0]->click();
    // Delivers just the calls queued for this form, without running the whole event loop.
    QCoreApplication::sendPostedEvents(partsOf(window).queryForm, QEvent::MetaCall);
    partsOf(window).txtMain->viewport()->repaint();
}

}  // namespace quillora::bench
