#include "help_file.h"

#include <vector>

#include "program.h"
#include "where_files_are.h"

namespace quillora {

QString helpFileMissingMessage(const Places& places) {
    return "Unable to find quillora.hlp (Help file). Make sure it exists in " +
           folderList({places.programFolder, places.currentFolder, places.userFolder, places.systemFolder}) + ".";
}

std::optional<QString> FindHelpFile(const Places& places) {
    const std::string name = "quillora.hlp";
    std::vector<std::string> candidates;
    if (!places.programFolder.empty()) candidates.push_back(joinPath(places.programFolder, name));
    for (const std::string& candidate :
         {name, joinPath(places.currentFolder, name), joinPath(places.userFolder, name),
          joinPath(places.systemFolder, name), joinPath(places.userFolder, name), joinPath(places.systemFolder, name)})
        candidates.push_back(candidate);
    const auto found = lastExisting(candidates, places.currentFolder);
    if (!found) return std::nullopt;
    return QString::fromStdString(*found);
}

bool ShowHelpContents(Program& program) {
    const auto helpFile = FindHelpFile(program.places);
    if (!helpFile) {
        program.messages.show(helpFileMissingMessage(program.places), MessageIcon::Information);
        return false;
    }
    program.help.showContents(*helpFile);
    return true;
}

}  // namespace quillora
