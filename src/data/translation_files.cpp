// SPDX-License-Identifier: GPL-2.0-or-later
#include "translation_files.h"

#include <filesystem>
#include <vector>

namespace quillora {

// Looks for a translation's file by handing a list of candidate paths to findFile, under one rule
// at start-up and another for later switches. A name found either way can go to pathToOpen, which
// puts a relative one under the current folder. Nothing is opened here.
std::optional<std::string> locateAtStartup(const TranslationEntry& entry, const std::string& Path, const Places& places) {
    const std::string& name = entry.FileName;
    // Path is appended to as it stands: stored settings hold a folder with its separator.
    return findFile({name, Path + name, joinPath(places.currentFolder, name), joinPath(places.userFolder, name),
                     joinPath(places.systemFolder, name)},
                    FindRule::FirstExisting, places.currentFolder);
}

namespace {

std::optional<std::string> searchFixedPlaces(const std::string& name, const Places& places) {
    return findFile(fixedPlaceCandidates(name, places), FindRule::LastExisting, places.currentFolder);
}

}  // namespace

std::optional<std::string> FindTranslationFile(const TranslationTableType& table, int entry, const Places& places) {
    // Checked before the table is indexed; an entry out of range gets no fallback.
    if (entry < 0 || entry >= TranslationEntries) return std::nullopt;
    auto found = searchFixedPlaces(table[static_cast<size_t>(entry)].FileName, places);
    // Tried only once entry 0's own FileName has turned up in none of the places.
    if (!found && entry == 0) found = searchFixedPlaces("niv.mdb", places);
    return found;
}

std::string pathToOpen(const std::string& found, const Places& places) {
    const std::string real = resolvePath(found, places.currentFolder).value_or(found);
    return std::filesystem::path(real).is_absolute() ? real : joinPath(places.currentFolder, real);
}

}  // namespace quillora
