// SPDX-License-Identifier: GPL-2.0-or-later
#include "help_file.h"

#include <QCoreApplication>

#include "program.h"
#include "where_files_are.h"

namespace quillora {

// Finds the help file and opens its contents page, or tells the user which four folders should be
// checked. The message lists them in a fixed order.
QString helpFileMissingMessage(const Places& places) {
    return QCoreApplication::translate("quillora::HelpFile",
                                       "Unable to find quillora.hlp (Help file). Make sure it exists in %1.")
        .arg(folderList({places.programFolder, places.currentFolder, places.userFolder, places.systemFolder}));
}

// Turns the search result into a QString and passes a failed search on as an empty optional.
std::optional<QString> FindHelpFile(const Places& places, const std::string& language) {
    const auto found = findHelpFile(places, "quillora.hlp", language);
    if (!found) return std::nullopt;
    return QString::fromStdString(*found);
}

// Searches anew on each call. False means the message was already shown, so callers need not
// report it.
bool ShowHelpContents(Program& program) {
    const auto helpFile = FindHelpFile(program.places, program.interfaceLanguage);
    if (!helpFile) {
        program.messages.show(helpFileMissingMessage(program.places), MessageIcon::Information);
        return false;
    }
    program.help.showContents(*helpFile);
    return true;
}

}  // namespace quillora
