// SPDX-License-Identifier: GPL-2.0-or-later
// The help file of the interface's language: in each place the help file is sought, the copy in
// that language's folder wins over the plain one.
#include <filesystem>
#include <fstream>

#include "help_file.h"
#include "reading_window.h"
#include "startup.h"

namespace quillora::test {
namespace {

void writeHelpFile(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "<html><body><h1>Ayuda</h1></body></html>";
}

enum Place { Current, User, System, ProgramFolder };

TEST(HelpFileOfTheLanguage, InEachPlaceTheLanguagesCopyWinsOverThePlainOneAndThePlacesKeepTheirOrder) {
    struct Copy {
        Place place;
        bool inLanguageFolder;
    };
    struct Case {
        std::string language;
        std::vector<Copy> present;
        std::optional<Copy> found;
    };
    const Case cases[] = {
        {"es", {{ProgramFolder, false}, {ProgramFolder, true}}, Copy{ProgramFolder, true}},
        {"es", {{System, false}, {System, true}}, Copy{System, true}},
        {"es", {{User, true}, {User, false}}, Copy{User, true}},
        {"es", {{Current, false}, {Current, true}}, Copy{Current, true}},
        {"es", {{ProgramFolder, true}}, Copy{ProgramFolder, true}},
        // A later place still wins, whatever the language of its copy.
        {"es", {{ProgramFolder, true}, {System, false}}, Copy{System, false}},
        {"es", {{User, true}, {System, true}}, Copy{System, true}},
        // Another language's folder, and English, never look into es/.
        {"fr", {{System, false}, {System, true}}, Copy{System, false}},
        {"en", {{System, false}, {System, true}}, Copy{System, false}},
        {"", {{System, true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.program->places.programFolder = t.root.folder("bin");
        const std::string folders[] = {t.currentFolder, t.userFolder, t.systemFolder, t.program->places.programFolder};
        const auto path = [&](const Copy& copy) {
            return folders[copy.place] + (copy.inLanguageFolder ? "/es/quillora.hlp" : "/quillora.hlp");
        };
        for (const Copy& copy : c.present) writeHelpFile(path(copy));
        const auto found = FindHelpFile(t.program->places, c.language);
        const std::string label = c.language + " " + std::to_string(c.present.size());
        if (!c.found) {
            EXPECT_FALSE(found) << label << " " << found->toStdString();
            continue;
        }
        ASSERT_TRUE(found) << label;
        EXPECT_EQ(found->toStdString(), path(*c.found)) << label;
        // The file the viewer is told of at shutdown is the same one.
        EXPECT_EQ(LocateHelpFile(t.program->places, c.language).toStdString(), path(*c.found)) << label;
    }
}

class HelpLanguageTest : public ReadingWindowTest {};

TEST_F(HelpLanguageTest, F1OpensTheHelpFileOfTheInterfacesLanguageAndShutdownNamesIt) {
    t.program->interfaceLanguage = "es";
    writeHelpFile(t.systemFolder + "/quillora.hlp");
    const std::string spanish = t.systemFolder + "/es/quillora.hlp";
    writeHelpFile(spanish);
    open();
    pressKey(Qt::Key_F1);
    ASSERT_EQ(t.help.calls.size(), 1u);
    EXPECT_EQ(t.help.calls[0].what, "showContents");
    EXPECT_EQ(t.help.calls[0].helpFile.toStdString(), spanish);
    EXPECT_TRUE(t.messages.shown.empty());

    window->close();
    ASSERT_EQ(t.help.calls.size(), 2u);
    EXPECT_EQ(t.help.calls[1].what, "quit");
    EXPECT_EQ(t.help.calls[1].helpFile.toStdString(), spanish);
}

}  // namespace
}  // namespace quillora::test
