// SPDX-License-Identifier: GPL-2.0-or-later
#include "fake_program.h"

#include <QApplication>

namespace quillora::test {

// Builds the surroundings a test needs to run a Program: one application object for the process,
// three folders under a temporary root, a settings file and the fake seams. The constructor makes
// the application first and the Program last, from all the rest.
void ensureApplication() {
    // The test runner's main makes it; a test linked without that runner gets one that lives
    // until the process ends.
    if (QApplication::instance()) return;
    // QApplication keeps a reference to argc and uses argv as long as it lives, so both are
    // static.
    static int argc = 1;
    static char name[] = "quillora-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

TestProgram::TestProgram() {
    ensureApplication();
    currentFolder = root.folder("current");
    userFolder = root.folder("user");
    systemFolder = root.folder("system");
    // Must come before the Program, whose seams are given *settings.
    settings = std::make_unique<SettingsStore>(QString::fromStdString(root.file("Quillora.ini")));
    program = std::make_unique<Program>(
        Seams{messages, screen, help, *settings, dialogs, Places{currentFolder, userFolder, systemFolder}});
}

std::string TestProgram::addTranslation(const std::string& folder, const std::string& name,
                                        const std::vector<FixtureVerse>& verses) {
    const std::string path = folder + "/" + name;
    writeFixtureTranslation(path, verses);
    return path;
}

std::vector<QString> TestProgram::messageTexts() const {
    std::vector<QString> texts;
    for (const auto& [text, icon] : messages.shown) texts.push_back(text);
    return texts;
}

}  // namespace quillora::test
