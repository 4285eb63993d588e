// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fixture_translation.h"

namespace quillora {
namespace {
using test::TempFolder;

// Checks that the command line's help names the folders and the help file of the install at hand.
// InstalledPlaces lays out four folders under a temporary root, install() puts a quillora.hlp in
// one of them, and the tests look for whole phrases in the answer.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The places of an install under a prefix of its own, its share/quillora the system's folder.
struct InstalledPlaces {
    // Must stay declared before places, whose initialiser calls root.folder(): members are
    // initialised in order of declaration.
    TempFolder root;
    Places places{root.folder("work"), root.folder("home/.local/share/quillora"), root.folder("prefix/share/quillora"),
                  root.folder("prefix/bin")};
    void install(const std::string& folder) const { std::ofstream(folder + "/quillora.hlp") << "<html></html>"; }
};

TEST(CommandLineHelp, NamesTheSystemFolderAndTheHelpFileOfThisInstall) {
    const InstalledPlaces t;
    t.install(t.places.systemFolder);
    const auto answer = answerCommandLine({"--help"}, t.places);
    // Stops the test when there is no answer, since the lines below dereference it.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->exitCode, 0);
    EXPECT_TRUE(contains(answer->text, " and in " + t.places.systemFolder + "/.\n")) << answer->text;
    EXPECT_TRUE(contains(answer->text, "opens the help file, " + t.places.systemFolder + "/quillora.hlp.\n"))
        << answer->text;
}

TEST(CommandLineHelp, NamesEveryFolderSoughtWhenTheHelpFileIsInNone) {
    // install() is not called, so none of the four folders holds the help file.
    const InstalledPlaces t;
    const auto answer = answerCommandLine({"-h"}, t.places);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(contains(answer->text, "quillora.hlp, which is in none of " + t.places.programFolder + "/, " +
                                           t.places.currentFolder + "/, " + t.places.userFolder + "/ or " +
                                           t.places.systemFolder + "/.\n"))
        << answer->text;
}

}  // namespace
}  // namespace quillora
