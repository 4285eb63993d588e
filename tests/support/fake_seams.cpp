// SPDX-License-Identifier: GPL-2.0-or-later
#include "fake_seams.h"

namespace quillora {

// Records each request for a message, the help or a dialog before it is answered, so a test can
// check what was asked even after a Cancel. Answers come from queues or from functions the test
// sets, and an empty queue means No or Cancel.
void FakeMessages::show(const QString& text, MessageIcon icon) {
    shown.emplace_back(text, icon);
    if (whileShown) whileShown(text);
}

void FakeMessages::showTitled(const QString& text, MessageIcon icon, const QString& title) {
    titled.emplace_back(text, title);
    show(text, icon);
}

bool FakeMessages::ask(const QString& text, MessageIcon) {
    asked.push_back(text);
    // Runs before the answers are looked at, so it can still queue the answer to this very
    // question.
    if (whileShown) whileShown(text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void FakeHelpViewer::showContents(const QString& helpFile) { calls.push_back({"showContents", helpFile}); }

void FakeHelpViewer::quit(const QString& helpFile) { calls.push_back({"quit", helpFile}); }

namespace {
// An empty queue and a queued nullopt both give Cancel, but the second uses up its place: with
// {nullopt, red} the first call cancels and the second gives red.
template <typename T>
std::optional<T> next(std::deque<std::optional<T>>& queue) {
    std::optional<T> answer;
    if (queue.empty()) return answer;
    answer.swap(queue.front());
    queue.pop_front();
    return answer;
}
}  // namespace

std::optional<QFont> FakeCommonDialog::chooseFont(const QFont& preset, QWidget*) {
    fontPresets.push_back(preset);
    // The queue of fonts is left untouched while fontDialog is set.
    if (fontDialog) return fontDialog(preset);
    return next(fonts);
}

std::optional<QColor> FakeCommonDialog::chooseColor(QWidget*) { return next(colors); }

bool FakeCommonDialog::setUpPrinter(QPrinter& target, bool hasSelection, QWidget*) {
    printRequests.push_back(hasSelection);
    return printer && printer(target, hasSelection);
}

std::optional<QString> FakeCommonDialog::chooseSaveFile(const QString& title, const QString& folder,
                                                        const QString& filter, QWidget*) {
    saveRequests.push_back({title, folder, filter});
    return next(saveFiles);
}

std::optional<QString> FakeCommonDialog::chooseOpenFile(const QString& title, const QString& folder,
                                                        const QString& filter, QWidget*) {
    openRequests.push_back({title, folder, filter});
    return next(openFiles);
}

}  // namespace quillora
