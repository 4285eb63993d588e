#pragma once
class QApplication;

namespace quillora {
// Runs Quillora: start-up, the main window, the event loop. Gives the exit status.
int runProgram(QApplication& app);
}  // namespace quillora
