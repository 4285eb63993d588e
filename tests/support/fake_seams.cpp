#include "fake_seams.h"

namespace quillora {

void FakeMessages::show(const QString& text, MessageIcon icon) {
    shown.emplace_back(text, icon);
    if (whileShown) whileShown(text);
}

void FakeHelpViewer::showContents(const QString& helpFile) { calls.push_back({"showContents", helpFile}); }

void FakeHelpViewer::quit(const QString& helpFile) { calls.push_back({"quit", helpFile}); }

}  // namespace quillora
