// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's closing steps, once the user may leave.
#include <functional>

namespace quillora {

class Program;

// Stores the pending note (storePendingNote), lets the help viewer go, removes a leftover
// holytext.MDB from the translation folder and saves the settings, telling once if they could
// not be written. A step that fails does not keep the later ones from running.
void ShutDownProgram(Program& program, const std::function<void()>& storePendingNote);

}  // namespace quillora
