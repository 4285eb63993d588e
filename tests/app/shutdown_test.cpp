// SPDX-License-Identifier: GPL-2.0-or-later
// The closing steps: in their order, each running whatever became of the one before, and a
// settings file that cannot be written told once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "fake_program.h"
#include "program.h"
#include "shutdown.h"

namespace quillora::test {
namespace {

// A help viewer that records its quit and may fail at it, as a viewer that went away would.
class QuittingHelpViewer : public HelpViewer {
public:
    void showContents(const QString&) override {}
    void quit(const QString& helpFile) override {
        onQuit(helpFile);
        if (fails) throw std::runtime_error("the help viewer is gone");
    }
    std::function<void(const QString&)> onQuit;
    bool fails = false;
};

// What the other steps had done when one ran.
struct Trace {
    std::string step;
    bool leftoverThere;
    bool settingsWritten;
    bool operator==(const Trace&) const = default;
};

void PrintTo(const Trace& trace, std::ostream* out) {
    *out << trace.step << (trace.leftoverThere ? " leftover there" : " leftover gone")
         << (trace.settingsWritten ? ", settings written" : ", settings not written");
}

TEST(ShutDownProgram, RunsItsStepsInOrderWhicheverOfThemFails) {
    struct Case {
        const char* what;
        bool noteFails;
        bool quitFails;
        bool settingsUnwritable;
    };
    const Case cases[] = {
        {"nothing fails", false, false, false},
        {"the note cannot be stored", true, false, false},
        {"the help viewer fails", false, true, false},
        {"the settings file is a folder", false, false, true},
        {"everything fails", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        QuittingHelpViewer help;
        Program program(Seams{t.messages, t.screen, help, *t.settings, t.dialogs, t.program->places});
        program.Path = t.currentFolder + "/";
        program.AppHelpFile = "quillora.HLP";
        // Named in other letter case than the one the program removes.
        const std::string leftover = t.currentFolder + "/HolyText.mdb";
        std::ofstream{leftover} << "x";
        const std::string translation = t.addTranslation(t.currentFolder, "KJV.MDB");
        const QString ini = t.settings->fileName();
        if (c.settingsUnwritable) {
            ASSERT_TRUE(QDir().mkpath(ini));
        }

        std::vector<Trace> traces;
        auto trace = [&](const std::string& step) {
            traces.push_back({step, std::filesystem::exists(leftover), QFileInfo(ini).isFile()});
        };
        help.fails = c.quitFails;
        QString quitWith;
        help.onQuit = [&](const QString& helpFile) {
            quitWith = helpFile;
            trace("help viewer quits");
        };
        t.messages.whileShown = [&](const QString&) { trace("settings failure told"); };

        ShutDownProgram(program, [&] {
            trace("note stored");
            if (c.noteFails) throw std::runtime_error("the file refuses the note");
        });

        std::vector<Trace> expected = {{"note stored", true, false}, {"help viewer quits", true, false}};
        if (c.settingsUnwritable) expected.push_back({"settings failure told", false, false});
        EXPECT_EQ(traces, expected);
        EXPECT_EQ(quitWith, "quillora.HLP");
        EXPECT_FALSE(std::filesystem::exists(leftover));
        EXPECT_TRUE(std::filesystem::exists(translation));
        EXPECT_EQ(QFileInfo(ini).isFile(), !c.settingsUnwritable);
        if (c.settingsUnwritable) {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_EQ(t.messages.shown[0].first,
                      "Error in Saving Settings: \n\nThe settings file " + QDir::toNativeSeparators(ini) + " is a folder.");
            EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
        } else {
            EXPECT_TRUE(t.messages.shown.empty());
        }
    }
}

// The step that tells of the settings is the last: a message box that fails as it is shown
// leaves nothing undone.
TEST(ShutDownProgram, AFailingMessageLeavesNothingUndone) {
    TestProgram t;
    t.program->Path = t.currentFolder + "/";
    const std::string leftover = t.currentFolder + "/holytext.MDB";
    std::ofstream{leftover} << "x";
    ASSERT_TRUE(QDir().mkpath(t.settings->fileName()));
    t.messages.whileShown = [](const QString&) { throw std::runtime_error("no display"); };
    bool noteStored = false;
    EXPECT_NO_THROW(ShutDownProgram(*t.program, [&] { noteStored = true; }));
    EXPECT_TRUE(noteStored);
    ASSERT_EQ(t.help.calls.size(), 1u);
    EXPECT_EQ(t.help.calls[0].what, "quit");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(t.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace quillora::test
