// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the program answers on its command line before any window, or a display, is needed.
#include <optional>
#include <string>
#include <vector>

#include "files.h"

namespace quillora {

struct CommandLineAnswer {
    std::string text;  // for standard output
    int exitCode = 0;
};

// The answer to --version or --help (-h); nothing for any other command line, which is left to
// the windowing system's own options (-platform, -style, ...) and the program. The help names
// the folders of these places and the help file the program would open.
std::optional<CommandLineAnswer> answerCommandLine(const std::vector<std::string>& arguments, const Places& places);

}  // namespace quillora
