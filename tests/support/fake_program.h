// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A Program on temporary folders with the fake seams, and the QApplication widget tests need.
#include <memory>
#include <string>
#include <vector>

#include "fake_seams.h"
#include "fixture_translation.h"
#include "program.h"
#include "settings_store.h"

namespace quillora::test {

// One QApplication for the whole test process (offscreen).
void ensureApplication();

struct TestProgram {
    TestProgram();

    TempFolder root;
    std::string currentFolder;  // stands for the current folder
    std::string userFolder;     // "c:\quillora\"
    std::string systemFolder;   // "d:\quillora\"
    FakeMessages messages;
    FakeScreen screen;
    FakeHelpViewer help;
    FakeCommonDialog dialogs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Program> program;

    // Writes a translation file into a folder; gives its path.
    std::string addTranslation(const std::string& folder, const std::string& name,
                               const std::vector<FixtureVerse>& verses = sampleVerses());
    // Texts of the messages shown so far.
    std::vector<QString> messageTexts() const;
};

}  // namespace quillora::test
