// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Start-up of the shared state and the first opening of the translation database.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "files.h"

namespace quillora {

class Program;

// The start values of the tables and the query state.
void InitTables(Program& program);

// The help file: the last of the bare name, the current folder, the user folder and the system
// folder that exists (in each, the one of the interface's language first), or the bare name
// "quillora.HLP".
QString LocateHelpFile(const Places& places, const std::string& language = {});

// The first translation file that exists, in the order of the translation table, and its entry.
struct LocatedTranslation {
    int entry = 0;
    std::string found;
};
std::optional<LocatedTranslation> locateTranslation(const Program& program);

// Program start before any window: InitTables, LoadSettings, LocateHelpFile; then it starts
// reading the verse text of the file LoadDatabases will open.
void StartProgram(Program& program);

// Finds the first translation file and opens MainRecordset on it in TableMode at Genesis 1:1.
// When there is none, makeFirstFile (if given) may make one and says whether it did. Gives
// false, after its two messages, when no translation file exists anywhere still: the program
// must end. A file that will not open is reported and the program goes on with what opened.
bool LoadDatabases(Program& program, const std::function<void()>& UpdateMenu,
                   const std::function<bool()>& makeFirstFile = {});

// Once the first page is shown: starts reading the whole text of the open translation, folded
// and indexed, on a thread of its own, so that the first find or query finds it ready. A file
// that fails is left for that find to tell of.
void ReadVerseTextAhead(Program& program);

}  // namespace quillora
