#pragma once
// The help file and the command that opens it at its contents.
#include <QString>
#include <optional>

#include "files.h"

namespace quillora {

class Program;

// Told when neither the current folder nor the two data folders hold the help file.
extern const QString HelpFileMissingMessage;

// The last of the bare name, the current folder, the user folder and the system folder (the two
// data folders tested twice) that holds "quillora.hlp": the system folder's copy wins, then the
// user folder's, then the current folder's.
std::optional<QString> FindHelpFile(const Places& places);

// Opens the help viewer at the help file's contents, or tells that there is no help file.
// True when the viewer was opened.
bool ShowHelpContents(Program& program);

}  // namespace quillora
