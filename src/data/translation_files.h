// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where a translation's database file is looked for.
#include <optional>
#include <string>

#include "canon.h"
#include "files.h"

namespace quillora {

// The start-up search for one entry: its FileName, Path + FileName, the current folder, then
// the two fixed folders; the first that exists wins.
std::optional<std::string> locateAtStartup(const TranslationEntry& entry, const std::string& Path, const Places& places);

// The search of the mode switches, the translation switch and the compare window: the last
// existing candidate wins (system folder, user folder, current folder, the name as it stands),
// and entry 0 falls back to "niv.mdb". Path is not consulted.
std::optional<std::string> FindTranslationFile(const TranslationTableType& table, int entry, const Places& places);

// The file to open for a name the searches found: a relative name lies in the current folder.
std::string pathToOpen(const std::string& found, const Places& places);

}  // namespace quillora
