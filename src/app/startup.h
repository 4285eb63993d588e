#pragma once
// Start-up of the shared state and the first opening of the translation database.
#include <QString>
#include <functional>

#include "files.h"

namespace quillora {

class Program;

// The start values of the tables and the query state.
void InitTables(Program& program);

// The help file: the last of the bare name, the current folder, the user folder and the system
// folder that exists, or the bare name "quillora.HLP".
QString LocateHelpFile(const Places& places);

// Program start before any window: InitTables, LoadSettings, LocateHelpFile.
void StartProgram(Program& program);

// Finds the first translation file and opens MainRecordset on it in TableMode at Genesis 1:1.
// Gives false, after its two messages, when no translation file exists anywhere: the program
// must end. A file that will not open is reported and the program goes on with what opened.
bool LoadDatabases(Program& program, const std::function<void()>& UpdateMenu);

}  // namespace quillora
