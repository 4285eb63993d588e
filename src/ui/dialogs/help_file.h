// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The help file and the command that opens it at its contents.
#include <QString>
#include <optional>
#include <string>

#include "files.h"

namespace quillora {

class Program;

// Told when no folder searched holds the help file; it names them.
QString helpFileMissingMessage(const Places& places);

// The last of the program's folder, the bare name, the current folder, the user folder and the
// system folder (the two data folders tested twice) that holds "quillora.hlp": the system
// folder's copy wins, then the user folder's, then the current folder's, then the program's own;
// in each the copy of the interface's language ("es/quillora.hlp") wins over the plain one.
std::optional<QString> FindHelpFile(const Places& places, const std::string& language = {});

// Opens the help viewer at the help file's contents, or tells that there is no help file.
// True when the viewer was opened.
bool ShowHelpContents(Program& program);

}  // namespace quillora
