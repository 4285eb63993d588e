// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window that the window benchmarks drive: a program on its own copy of the full KJV,
// its window loaded and shown offscreen, with seams that never block.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frm_main.h"
#include "program.h"
#include "qt_seams.h"

namespace quillora::bench {

class SilentMessages : public Messages {
public:
    void show(const QString&, MessageIcon) override {}
    bool ask(const QString&, MessageIcon) override { return true; }
};

class NoHelp : public HelpViewer {
public:
    void showContents(const QString&) override {}
    void quit(const QString&) override {}
};

// Every dialog answers Cancel unless a benchmark sets an answer.
class BenchDialogs : public CommonDialog {
public:
    std::optional<QFont> chooseFont(const QFont&, QWidget*) override { return font; }
    std::optional<QColor> chooseColor(QWidget*) override { return color; }
    bool setUpPrinter(QPrinter& printer, bool hasSelection, QWidget*) override {
        return setUp && setUp(printer, hasSelection);
    }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const QString&, QWidget*) override {
        return saveFile;
    }
    std::optional<QString> chooseOpenFile(const QString&, const QString&, const QString&, QWidget*) override {
        return openFile;
    }

    std::optional<QFont> font;
    std::optional<QColor> color;
    std::optional<QString> saveFile;
    std::optional<QString> openFile;
    std::function<bool(QPrinter&, bool)> setUp;
};

// Changes the copy of the KJV before the program opens it: one statement with one text bound.
struct FileChange {
    std::string sql;
    std::string text;
};

struct Reader {
    explicit Reader(const std::vector<FileChange>& changes = {});
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    void seek(double book, double chapter, double verse) { program->MainRecordset.seek("=", book, chapter, verse); }

    std::string folder;
    SilentMessages messages;
    QtScreen screen;
    NoHelp help;
    BenchDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmMain> window;
};

// Presses OK in the open query dialog and returns once the query it starts, queued until the
// click has returned, has drawn its page.
void pressQueryOk(frmMain& window);

}  // namespace quillora::bench
