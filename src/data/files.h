// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// File names as the program treats them on every system: letter case is ignored, and the fixed
// places ("c:\quillora\", "d:\quillora\", the current folder) map to folders of this system.
#include <optional>
#include <string>
#include <vector>

namespace quillora {

struct Places {
    std::string currentFolder;  // stands for the current folder
    std::string userFolder;     // stands for "c:\quillora\": $XDG_DATA_HOME/quillora
    std::string systemFolder;   // stands for "d:\quillora\": PREFIX/share/quillora beside PREFIX/bin
    std::string programFolder = {};  // the program's own folder: a build tree keeps its help file there

    // The process's working folder, the XDG data folders of this user and system, and the
    // folder of the running program.
    static Places fromEnvironment();
};

// folder + the native separator + name; a folder that already ends in a separator gains none.
std::string joinPath(const std::string& folder, const std::string& name);
// The folder with one trailing separator.
std::string withTrailingSeparator(const std::string& folder);

// The real path that names this file, matching every component without regard to letter case
// ("kjv.mdb" finds "KJV.MDB"); a relative path is taken in relativeTo and stays relative, so a
// bare name found in the current folder stays a bare name. Nothing when no entry matches.
std::optional<std::string> resolvePath(const std::string& path, const std::string& relativeTo);

// True when the path names a regular file that can be opened for reading (closed again at
// once). Folders, empty or malformed names and unreadable files give false; nothing is reported.
bool FileExists(const std::string& path, const std::string& relativeTo);

// Which of the candidates that exist a search keeps.
enum class FindRule {
    FirstExisting,  // the first that exists wins
    LastExisting,   // each later find replaces the earlier one
};
// The one search of the places a file may lie in: the candidate the rule keeps among those that
// exist (FileExists), as resolvePath names it, or nothing.
std::optional<std::string> findFile(const std::vector<std::string>& candidates, FindRule rule,
                                    const std::string& relativeTo);

// The fixed places for a file of this name, in the order the searches try them: the name as it
// stands, the current folder, then the user's and the system's data folders, each of these two
// twice.
std::vector<std::string> fixedPlaceCandidates(const std::string& name, const Places& places);

}  // namespace quillora
