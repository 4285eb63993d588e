// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Entering query mode on QuerySql and leaving it for the whole text.
namespace quillora {

class Program;
class ReadingWindow;

// Opens QuerySql in place of the whole text and shows its first matches, coloured. Nothing
// matched, or the engine failed: back to the whole text at the verse being read, with the
// message. Gives back whether query mode is on.
bool ExecuteSQL(Program& program, ReadingWindow& window);

// The whole text again at the verse being read, with the navigation boxes acting at once.
void UnQuery(Program& program, ReadingWindow& window);

// Outside query mode, MainRecordset back in TableMode on its current verse where another window
// left it in FindMode.
void backToTableMode(Program& program);

}  // namespace quillora
