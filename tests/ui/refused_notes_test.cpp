// SPDX-License-Identifier: GPL-2.0-or-later
// A translation file in which an ID stands in two verse records: the program tells so when it
// opens the file, at start or by the "Change Bible" menu, shows its verses, and a note typed
// into it changes neither record.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

#include "reading_window.h"

namespace quillora::test {
namespace {

// The sample Bible with ID as a plain field, Genesis 1:2 carrying the ID of Genesis 1:1.
void writeFileWithATwinId(const std::string& path, const TempFolder& scratch) {
    const std::string sound = scratch.file("sound.MDB");
    writeFixtureTranslation(sound, sampleVerses());
    execFile(path, "ATTACH '" + sound + "' AS sound;"
                   "CREATE TABLE tblMain (ID INTEGER, book INTEGER, chapter INTEGER, verse INTEGER, body TEXT, "
                   "note TEXT);"
                   "INSERT INTO tblMain SELECT ID, book, chapter, verse, body, note FROM sound.tblMain ORDER BY ID;"
                   "CREATE UNIQUE INDEX VerseIndex ON tblMain (book, chapter, verse);"
                   "UPDATE tblMain SET ID = 1 WHERE book = 1 AND chapter = 1 AND verse = 2;");
}

class RefusedNotesTest : public ReadingWindowTest {
protected:
    std::vector<QString> toldOfTheTwin() const {
        std::vector<QString> told;
        for (const auto& [text, icon] : t.messages.shown)
            if (text.contains("ID 1 in more than one verse record") && text.contains("notes cannot be saved") &&
                icon == MessageIcon::Exclamation)
                told.push_back(text);
        return told;
    }
    std::string notesOfTheTwins() const {
        std::string notes;
        for (const auto& row : queryFile(file, "SELECT note FROM tblMain WHERE ID = 1 ORDER BY verse"))
            notes += row[0] ? *row[0] : "null";
        return notes;
    }
    TempFolder scratch;
};

TEST_F(RefusedNotesTest, IsToldAtStartAndANoteTypedChangesNoRecord) {
    file = t.userFolder + "/KJV.MDB";
    writeFileWithATwinId(file, scratch);
    showWindow();
    ASSERT_EQ(toldOfTheTwin().size(), 1u);
    EXPECT_TRUE(toldOfTheTwin()[0].contains(QString::fromStdString(file)));
    EXPECT_TRUE(ui().txtMain->toPlainText().startsWith("Genesis 1:1 In the beginning"));

    t.messages.shown.clear();
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "zq");
    EXPECT_EQ(notesOfTheTwins(), "nullnull");
    // Told beside the pane, where no box takes the letters typed after it.
    EXPECT_TRUE(t.messages.shown.empty());
    const QLabel* notice = window->findChild<QLabel*>("lblNoteNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    EXPECT_TRUE(notice->toolTip().startsWith("Error in Saving Note: "));
    EXPECT_TRUE(notice->toolTip().contains("ID 1 in more than one verse record")) << notice->toolTip().toStdString();
    EXPECT_EQ(ui().txtNote->toPlainText(), "zq") << "what was typed stays in the pane";
}

TEST_F(RefusedNotesTest, IsToldWhenTheMenuSwitchesToTheFile) {
    open();
    EXPECT_TRUE(t.messages.shown.empty());
    writeFileWithATwinId(t.userFolder + "/RSV.MDB", scratch);
    ui().mnuBible[2]->trigger();
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_EQ(toldOfTheTwin().size(), 1u);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    // Back to the sound file: nothing more is told, and its notes are written.
    ui().mnuBible[1]->trigger();
    EXPECT_EQ(t.messages.shown.size(), 1u);
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "kept");
    EXPECT_EQ(storedNote(1), std::optional<std::string>("kept"));
}

}  // namespace
}  // namespace quillora::test
