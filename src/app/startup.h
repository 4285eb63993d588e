#pragma once
// Start-up of the shared state and the opening and reopening of the translation database.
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

// Reopen MainRecordset on the current translation's file as a table with VerseIndex, or as a
// dynaset. A file that cannot be found is reported and the record set is left as it was (false);
// an error while opening passes to the caller. The caller restores the position.
bool SwitchToTableMode(Program& program);
bool SwitchToFindMode(Program& program);

// The message for a translation file that is missing, quoting the download and support addresses.
QString missingTranslationMessage(const Program& program, const QString& fileName, const QString& exeName);

}  // namespace quillora
