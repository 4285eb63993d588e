// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include "where_files_are.h"

namespace quillora {

namespace {
// Breaks off in mid-sentence: helpText puts the system folder right after it, and HelpMiddle opens
// with the full stop.
const char* const HelpStart =
    "usage: quillora [--help | --version]\n"
    "\n"
    "Quillora is a Bible reader and study tool: it shows the Bible a page of verses at a\n"
    "time, keeps a study note on every verse, finds and queries the text, keeps bookmarks,\n"
    "compares two translations, prints and exports pages.\n"
    "\n"
    "At start it opens the first translation file it finds, by these names in any letter\n"
    "case: MODERN.MDB, KJV.MDB, RSV.MDB, DARBY.MDB, NIV.MDB; in the current folder, in\n"
    "~/.local/share/quillora/ (or $XDG_DATA_HOME/quillora/) and in ";
// Ends on the comma before the help file: helpText adds the path it found, or the bare name with
// the folders that lack it.
const char* const HelpMiddle =
    ".\n"
    "quillora-import makes one, for example:\n"
    "    mkdir -p ~/.local/share/quillora\n"
    "    quillora-import kjv ~/.local/share/quillora/KJV.MDB\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "In the program, Help > Contents (F1) opens the help file, ";

// The folders as the program sees them where it runs: the system's folder moves with the install.
std::string helpText(const Places& places) {
    std::string text = HelpStart + withTrailingSeparator(places.systemFolder) + HelpMiddle;
    if (const auto helpFile = findHelpFile(places, "quillora.hlp")) return text + *helpFile + ".\n";
    return text + "quillora.hlp, which is in none of " +
           folderList({places.programFolder, places.currentFolder, places.userFolder, places.systemFolder}).toStdString() +
           ".\n";
}
}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& arguments, const Places& places) {
    // The list must come without the program's name, since its first element is compared with the
    // options. Only a lone argument is answered: "--help -style fusion" makes three and gives
    // nullopt, as an empty list does.
    if (arguments.size() != 1) return std::nullopt;
    const std::string& argument = arguments[0];
    // The text is joined from adjacent string literals, so QUILLORA_VERSION must expand to a
    // quoted literal.
    if (argument == "--version") return CommandLineAnswer{"quillora " QUILLORA_VERSION "\n", 0};
    if (argument == "--help" || argument == "-h") return CommandLineAnswer{helpText(places), 0};
    return std::nullopt;
}

}  // namespace quillora
