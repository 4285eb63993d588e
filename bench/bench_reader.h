#pragma once
// The reading window that the window benchmarks drive: a program on its own copy of the full KJV,
// its window loaded and shown offscreen, with seams that never block.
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
};

class NoHelp : public HelpViewer {
public:
    void showContents(const QString&) override {}
    void quit(const QString&) override {}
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
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmMain> window;
};

}  // namespace quillora::bench
