// SPDX-License-Identifier: GPL-2.0-or-later
// Going to a verse on the whole King James text, the page painted: Ctrl+L, the reference typed
// key by key and Enter, against the navigation boxes' cascade to the same verse (a book, its
// chapter and the verse chosen, each choice drawing its page).
//
// Goal: the typed reference within the time of the boxes' cascade.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "bench_reader.h"
#include "frm_go_to.h"
#include "frm_main.h"
#include "keyboard_commands.h"
#include "navigation.h"

namespace {

using namespace quillora;
using bench::Reader;

struct Target {
    QString typed;
    int book, chapter, verse;
};
// Two places in turn, so that every going is a real move.
const Target Targets[] = {{"jn 3:16", 43, 3, 16}, {"Ps 23:4", 19, 23, 4}};

void paint(Reader& reader) {
    partsOf(*reader.window).txtMain->viewport()->repaint();
    partsOf(*reader.window).txtNote->viewport()->repaint();
    QApplication::processEvents();
}

void sendKey(QWidget& to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &release);
}

void GoToTypedReferencePainted(benchmark::State& state) {
    Reader reader;
    reader.seek(1, 1, 1);
    size_t turn = 0;
    for (auto _ : state) {
        const Target& target = Targets[turn++ % std::size(Targets)];
        // What Ctrl+L runs, then the keys into the box that has the focus.
        partsOf(*reader.window).keyboardCommands->goToEntry->trigger();
        QLineEdit& box = *partsOf(*reader.window).goToBox->txtReference;
        // The first letter types over the last reference, which the box shows selected.
        for (const QChar letter : target.typed) sendKey(box, 0, QString(letter));
        sendKey(box, Qt::Key_Return);
        paint(reader);
        if (!(reader.window->placeInBoxes() == VersePlace{target.book, target.chapter, target.verse}))
            state.SkipWithError("the page did not go to the verse");
    }
}
BENCHMARK(GoToTypedReferencePainted)->Unit(benchmark::kMicrosecond);

void BoxesCascadePainted(benchmark::State& state) {
    Reader reader;
    reader.seek(1, 1, 1);
    Navigation& navigation = *partsOf(*reader.window).navigation;
    size_t turn = 0;
    for (auto _ : state) {
        const Target& target = Targets[turn++ % std::size(Targets)];
        navigation.selectBook(target.book - 1);
        navigation.selectChapter(target.chapter - 1);
        navigation.selectVerse(target.verse - 1);
        paint(reader);
    }
}
BENCHMARK(BoxesCascadePainted)->Unit(benchmark::kMicrosecond);

}  // namespace
