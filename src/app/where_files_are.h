// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the messages about missing files tell: the folders really searched, as this system names
// them, and the commands that make a translation file.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "files.h"

namespace quillora {

class Program;

// The folders, each with its trailing separator and once only: "/a/, /b/ or /c/".
QString folderList(const std::vector<std::string>& folders);
// The current folder, the user's data folder and the system's, where translation files are sought.
QString translationFolders(const Places& places);

// Where the help file of this name is sought, in the order the search tries them, the last that
// exists winning: the program's own folder (where a build tree keeps it), the bare name, the
// current folder, then the user's and the system's data folders, each of these two twice. In
// each place the copy in the folder of the interface's language ("es/quillora.hlp") comes after
// the plain one, so that it wins over it; English has no folder of its own.
std::vector<std::string> helpFileCandidates(const Places& places, const std::string& name,
                                            const std::string& language = {});
// The help file of this name where that search finds it, or nothing.
std::optional<std::string> findHelpFile(const Places& places, const std::string& name,
                                        const std::string& language = {});

// How to make the translation file of this name with quillora-import, as commands to type; it
// is made in the user's data folder. A file other than KJV.MDB comes from a SWORD module.
QString makeTranslationAdvice(const Program& program, const std::string& fileName);

// "\r\n\r\nContact <address> for more info if needed.", or nothing while no support address is set.
QString contactSentence(const Program& program);

}  // namespace quillora
