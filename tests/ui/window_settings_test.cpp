// SPDX-License-Identifier: GPL-2.0-or-later
// The main window and its settings: the stored placement at load, the settings saved at close.
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <vector>

#include "fake_program.h"
#include "frm_main.h"
#include "startup.h"

namespace quillora::test {
namespace {

TEST(WindowPlacementAtLoad, TheWindowOpensWithinTheAvailableArea) {
    struct Case {
        const char* label;
        QString top, left, width, height;  // as stored, in twips
        std::array<int, 4> expected;       // left, top, width, height in pixels
    };
    // A 1280 x 1024 pixel screen at 15 twips a pixel whose top 27 pixels are a panel.
    const std::vector<Case> cases{
        {"on the screen", "1500", "3000", "12000", "9000", {200, 100, 800, 600}},
        {"below and right of the screen", "99999999", "99999999", "12000", "9000", {480, 451, 800, 600}},
        {"above and left of the screen", "-99999", "-99999", "12000", "9000", {0, 27, 800, 600}},
        {"larger than the screen", "0", "0", "99999999", "99999999", {0, 27, 1280, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestProgram t;
        t.screen.topPixels = 27;
        t.addTranslation(t.userFolder, "KJV.MDB");
        t.settings->write("WindowTop", c.top);
        t.settings->write("WindowLeft", c.left);
        t.settings->write("WindowWidth", c.width);
        t.settings->write("WindowHeight", c.height);
        StartProgram(*t.program);
        frmMain window(*t.program);
        ASSERT_TRUE(window.load());
        EXPECT_EQ((std::array{window.x(), window.y(), window.width(), window.height()}), c.expected);
    }
}

TEST(SettingsAtClose, SettingsThatCannotBeWrittenAreToldOnce) {
    TestProgram t;
    t.addTranslation(t.userFolder, "KJV.MDB");
    const QString file = t.settings->fileName();
    ASSERT_TRUE(QDir().mkpath(file));  // Quillora.ini is a folder
    StartProgram(*t.program);
    {
        frmMain window(*t.program);
        ASSERT_TRUE(window.load());
        // The save at start-up writes back what was just read: nothing the user chose is lost yet.
        EXPECT_TRUE(t.messages.shown.empty());
        window.close();
    }
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first,
              "Error in Saving Settings: \n\nThe settings file " + QDir::toNativeSeparators(file) + " is a folder.");
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace quillora::test
