// SPDX-License-Identifier: GPL-2.0-or-later
#include "shutdown.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "db_error.h"
#include "files.h"
#include "program.h"
#include "settings.h"

namespace quillora {

void ShutDownProgram(Program& program, const std::function<void()>& storePendingNote) {
    // The user's note first: it is what closing could lose, and the record set it belongs to is
    // still open. The settings last: their message, the only one closing may show, comes after
    // every step that asks nothing. Each step runs whatever became of the one before.
    ignoringErrors([&] {
        if (storePendingNote) storePendingNote();
    });
    ignoringErrors([&] { program.help.quit(program.AppHelpFile); });
    ignoringErrors([&] {
        const std::string leftover = program.Path + "holytext.MDB";
        if (const auto real = resolvePath(leftover, program.places.currentFolder);
            real && FileExists(*real, program.places.currentFolder))
            std::remove(real->c_str());
    });
    // Only this save tells of a failure, once a run: the one at start-up writes back what was read.
    ignoringErrors([&] {
        if (const auto failure = SaveSettings(program))
            program.messages.show(
                QCoreApplication::translate("quillora::Shutdown", "Error in Saving Settings: \n\n%1").arg(*failure),
                MessageIcon::Exclamation);
    });
}

}  // namespace quillora
