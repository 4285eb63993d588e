// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <functional>

class QApplication;

namespace quillora {
class frmMain;

// Runs Quillora: start-up, the main window, the event loop. Gives the exit status. afterShow
// runs once the main window shows its first page (the start-up measurement uses it).
int runProgram(QApplication& app, const std::function<void(frmMain&)>& afterShow = {});
}  // namespace quillora
