// SPDX-License-Identifier: GPL-2.0-or-later
#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "run_program.h"

int main(int argc, char* argv[]) {
    // Answered before the application object exists: they need no display.
    if (const auto answer = quillora::answerCommandLine({argv + 1, argv + argc}, quillora::Places::fromEnvironment())) {
        std::fputs(answer->text.c_str(), stdout);
        return answer->exitCode;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillora");
    QApplication::setOrganizationName("Velquin");
    return quillora::runProgram(app);
}
