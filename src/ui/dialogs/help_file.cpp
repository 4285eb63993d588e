#include "help_file.h"

#include "program.h"

namespace quillora {

const QString HelpFileMissingMessage =
    "Unable to find quillora.hlp (Help file). Make sure it exists in the same directory as quillora.exe";

std::optional<QString> FindHelpFile(const Places& places) {
    const std::string name = "quillora.hlp";
    const auto found = lastExisting({name, joinPath(places.currentFolder, name), joinPath(places.userFolder, name),
                                     joinPath(places.systemFolder, name), joinPath(places.userFolder, name),
                                     joinPath(places.systemFolder, name)},
                                    places.currentFolder);
    if (!found) return std::nullopt;
    return QString::fromStdString(*found);
}

bool ShowHelpContents(Program& program) {
    const auto helpFile = FindHelpFile(program.places);
    if (!helpFile) {
        program.messages.show(HelpFileMissingMessage, MessageIcon::Information);
        return false;
    }
    program.help.showContents(*helpFile);
    return true;
}

}  // namespace quillora
