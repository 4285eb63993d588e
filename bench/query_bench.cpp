// Query mode on the whole King James text: OK in the query dialog to the first page drawn and
// coloured, with one text and with seven joined by OR, and the colouring of a full page.
//
// Goals: OK with one text <= 3 ms; with seven texts joined by OR <= 8 ms; ColorText on a full
// page with seven texts <= 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_kjv.h"
#include "frm_main.h"
#include "frm_query.h"
#include "highlight.h"
#include "program.h"
#include "qt_seams.h"
#include "startup.h"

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

// The reading window on the shared KJV (nothing here writes to it), shown offscreen.
struct QueryReader {
    QueryReader() : settingsFolder(bench::scratchFolder()) {
        const std::string kjvFolder = fs::path(bench::kjvPath()).parent_path().string();
        settings = std::make_unique<SettingsStore>(QString::fromStdString(settingsFolder + "/Quillora.ini"));
        program = std::make_unique<Program>(
            Seams{messages, screen, help, *settings, Places{kjvFolder, settingsFolder, settingsFolder}});
        StartProgram(*program);
        window = std::make_unique<frmMain>(*program);
        window->load();
        window->show();
        QApplication::processEvents();
    }
    ~QueryReader() {
        window.reset();
        program.reset();
        fs::remove_all(settingsFolder);
    }

    std::string settingsFolder;
    SilentMessages messages;
    QtScreen screen;
    NoHelp help;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmMain> window;
};

const std::vector<QString> SevenTexts{"lamb", "manna", "jubile", "sabbaths", "alpha", "omega", "raca"};

// The dialog opened and filled outside the timing; OK and the page it brings are timed.
void okInTheQueryDialog(benchmark::State& state, const std::vector<QString>& texts) {
    QueryReader reader;
    frmMain& window = *reader.window;
    long long matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.showQueryForm();
        for (size_t i = 0; i < window.queryForm->txtQuery.size(); ++i)
            window.queryForm->txtQuery[i]->setText(i < texts.size() ? texts[i] : QString());
        QApplication::processEvents();
        state.ResumeTiming();
        window.queryForm->cmdQuery[0]->click();
        window.txtMain->viewport()->repaint();
        state.PauseTiming();
        matches = reader.program->MainRecordset.recordCount();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void QueryOkOneText(benchmark::State& state) { okInTheQueryDialog(state, {"lamb"}); }
void QueryOkSevenTextsJoinedByOr(benchmark::State& state) { okInTheQueryDialog(state, SevenTexts); }
BENCHMARK(QueryOkOneText)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryOkSevenTextsJoinedByOr)->Unit(benchmark::kMillisecond);

// A full page of matches, drawn plain outside the timing, then coloured with seven texts that
// each occur on it many times.
void ColorTextFullPageSevenTexts(benchmark::State& state) {
    QueryReader reader;
    Program& program = *reader.program;
    program.QueryActive = true;
    const std::array<QString, 7> terms{"the", "and", "of", "lord", "he", "unto", "god"};
    std::copy(terms.begin(), terms.end(), program.HighlightTerms.begin());
    program.MainRecordset.seek("=", 19, 119, 1);
    long long coloured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.QueryActive = false;
        reader.window->UpDateBibleText();
        program.QueryActive = true;
        state.ResumeTiming();
        ColorText(program, *reader.window->txtMain);
    }
    const QString page = reader.window->txtMain->toPlainText();
    for (const QString& term : terms) coloured += page.count(term, Qt::CaseInsensitive);
    state.counters["occurrences"] = static_cast<double>(coloured);
}
BENCHMARK(ColorTextFullPageSevenTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
