// SPDX-License-Identifier: GPL-2.0-or-later
// "Export &Notes..." of the File menu writes every note of the open translation, as text or,
// for a name ending in .csv, as CSV; a file that cannot be written is told.
#include <QMenu>
#include <QPlainTextEdit>

#include "output_window.h"

namespace quillora::test {
namespace {

class NotesExportTest : public OutputWindowTest {
protected:
    void SetUp() override {
        std::vector<FixtureVerse> verses = sampleVerses();
        verses[139].note = "the bush, \"burning\"";  // Exodus 3:4
        open(verses);
        startAt(1, 1, 1);
        giveFocus(ui().txtNote);
        ui().txtNote->selectAll();
        QTest::keyClicks(ui().txtNote, "Creation");
        ASSERT_EQ(storedNote(1), "Creation");
    }
    void exportNotesTo(const std::string& path) {
        t.dialogs.saveFiles.push_back(QString::fromStdString(path));
        ui().mnuExportNotes->trigger();
    }
};

TEST_F(NotesExportTest, TheMenuEntryFollowsThePageExport) {
    const QList<QAction*> entries = ui().mnuFileMenu->actions();
    const auto page = entries.indexOf(ui().mnuFile[2]);
    ASSERT_GE(page, 0);
    ASSERT_LT(page + 1, entries.size());
    EXPECT_EQ(entries[page + 1], ui().mnuExportNotes);
    EXPECT_EQ(ui().mnuExportNotes->text(), "Export &Notes...");
}

TEST_F(NotesExportTest, TheNotesGoOutAsTextOrCsvByTheNameChosen) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"notes.txt", "Genesis 1:1\r\nCreation\r\n\r\nExodus 3:4\r\nthe bush, \"burning\"\r\n\r\n"},
        {"notes.CSV",
         "reference,book,chapter,verse,note\r\nGenesis 1:1,1,1,1,Creation\r\n"
         "Exodus 3:4,2,3,4,\"the bush, \"\"burning\"\"\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = t.userFolder + "/" + c.name;
        exportNotesTo(path);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(readWholeFile(path), std::string(c.expected));
    }
}

TEST_F(NotesExportTest, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
    const std::string path = t.userFolder + "/no such folder/notes.txt";
    exportNotesTo(path);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].second, MessageIcon::Exclamation);
    EXPECT_TRUE(messages()[0].first.contains("no such folder")) << messages()[0].first.toStdString();
    EXPECT_FALSE(readWholeFile(path));
    // Cancel in the dialog writes nothing and tells nothing.
    messages().clear();
    t.dialogs.saveFiles.push_back(std::nullopt);
    ui().mnuExportNotes->trigger();
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace quillora::test
