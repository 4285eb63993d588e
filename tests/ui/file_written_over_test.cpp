// SPDX-License-Identifier: GPL-2.0-or-later
// The open translation file written over in place by another program: a copy of another file
// onto it, or a cut. The program says so, stays up, and leaves the file as the other one wrote it.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "frm_note_search.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

void run(const std::vector<std::string>& argv) {
    const ProgramRun result = runProgram(argv);
    ASSERT_EQ(result.exitCode, 0) << argv[0] << ": " << result.err;
}

std::vector<FixtureVerse> theirVerses() {
    std::vector<FixtureVerse> verses = sampleVerses();
    for (size_t i = 0; i < verses.size(); ++i)
        verses[i].body = "Their longer rendering of this verse, number " + std::to_string(i) + ", told at length.";
    verses[0].note = "their note";
    verses[120].note = "another of their notes";
    return verses;
}

class FileWrittenOverTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    void typeInNote(const QString& text) {
        giveFocus(ui().txtNote);
        QTest::keyClicks(ui().txtNote, text);
    }
    // What the notice beside the note pane tells in full.
    std::string noticeDetail() const {
        const auto* notice = window->findChild<QLabel*>("lblNoteNotice");
        return notice && notice->isVisible() ? notice->toolTip().toStdString() : std::string();
    }
    // Every message shown so far, one after the other.
    std::string told() const {
        std::string all;
        for (const auto& shown : t.messages.shown) all += shown.first.toStdString() + "|";
        return all;
    }
    void closeProgram() {
        window->close();
        window.reset();
        t.program.reset();
    }
};

TEST_F(FileWrittenOverTest, AKeyAfterACopyOntoTheFileIsRefusedAndTheCopyStaysWhole) {
    const std::string other = t.addTranslation(t.userFolder, "OTHER.MDB", theirVerses());
    typeInNote("mine");
    ASSERT_EQ(storedNote(1), "mine");
    ASSERT_TRUE(t.messages.shown.empty()) << told();
    run({"/bin/cp", other, file});

    QTest::keyClicks(ui().txtNote, "!");
    EXPECT_TRUE(t.messages.shown.empty()) << told();
    const std::string writtenOver = "The database file '" + std::filesystem::canonical(file).string() +
                                    "' was written over by another program while it was open, so ";
    EXPECT_EQ(noticeDetail(), "Error in Saving Note: " + writtenOver +
                                  "the note could not be saved in it. The note stays here and is stored once the file "
                                  "can be written.");
    EXPECT_EQ(ui().txtNote->toPlainText(), "mine!") << "what was typed stays in the pane";
    // A find opens the file anew, over the log of the content written over.
    giveFocus(ui().txtFind);
    QTest::keyClicks(ui().txtFind, "rendering");
    pressKey(Qt::Key_Return);
    ASSERT_EQ(t.messages.shown.size(), 1u) << told();
    EXPECT_EQ(t.messages.shown[0].first.toStdString(), "Error in Finding Text: \n\n" + writtenOver + "it could not be read.");
    // Leaving the unstored text is the user's choice; then the next verse's note is refused too.
    t.messages.answers = {true};
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    ASSERT_EQ(t.messages.asked.size(), 1u);
    typeInNote("x");
    EXPECT_EQ(t.messages.shown.size(), 1u) << told();
    EXPECT_NE(noticeDetail().find(writtenOver + "the note could not be saved in it. "), std::string::npos) << noticeDetail();
    t.messages.answers = {true};
    closeProgram();

    EXPECT_EQ(*queryFile(file, "PRAGMA integrity_check")[0][0], "ok");
    EXPECT_EQ(queryFile(file, "SELECT ID, note FROM tblMain WHERE note IS NOT NULL ORDER BY ID"),
              (std::vector<SqlRow>{{"1", "their note"}, {"121", "another of their notes"}}));
}

// Notes on every verse, so that a note search reads every page of the file.
class FileCutShortTest : public FileWrittenOverTest {
protected:
    void SetUp() override {
        std::vector<FixtureVerse> verses = sampleVerses();
        for (FixtureVerse& verse : verses) verse.note = std::string(200, 'n');
        open(verses);
    }
};

TEST_F(FileCutShortTest, EveryFindTellsTheDamageAndTheProgramStaysUp) {
    // The log holds a note: the file is read as long as it was when the note was written.
    giveFocus(ui().txtNote);
    ui().txtNote->selectAll();
    QTest::keyClicks(ui().txtNote, "mine");
    ASSERT_EQ(storedNote(1), "mine");
    run({"/usr/bin/truncate", "-s", "8192", file});
    frmNoteSearch* dialog = nullptr;
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* told;
    };
    const Case cases[] = {
        {"a note search",
         [&] {
             QTest::mouseClick(ui().cmdMain[3], Qt::LeftButton);
             dialog = ui().noteSearch.get();
             ASSERT_TRUE(dialog && dialog->isVisible());
             QTest::keyClicks(dialog->txtNoteSearch, "anything");
             QTest::keyClick(dialog->txtNoteSearch, Qt::Key_Return);
         },
         "Error in Note Search: \n\n"},
        {"a find",
         [&] {
             QApplication::setActiveWindow(window.get());
             giveFocus(ui().txtFind);
             QTest::keyClicks(ui().txtFind, "zzz");
             pressKey(Qt::Key_Return);
         },
         "Error in Finding Text: \n\n"},
    };
    for (const Case& c : cases) {
        t.messages.shown.clear();
        c.act();
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.what << ": " << told();
        EXPECT_TRUE(t.messages.shown[0].first.startsWith(c.told)) << c.what << ": " << told();
        EXPECT_GT(t.messages.shown[0].first.size(), QString(c.told).size() + 20) << c.what << ": says what is wrong";
        // The window goes on.
        QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << c.what;
    }
    // A note is told beside the pane, and kept there.
    t.messages.shown.clear();
    typeInNote("x");
    EXPECT_TRUE(t.messages.shown.empty()) << told();
    EXPECT_TRUE(QString::fromStdString(noticeDetail()).startsWith("Error in Saving Note: ")) << noticeDetail();
    EXPECT_GT(noticeDetail().size(), 40u) << "says what is wrong";
    EXPECT_TRUE(ui().txtNote->toPlainText().contains(u'x')) << "what was typed stays in the pane";
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    t.messages.answers = {true, true};
    closeProgram();
    EXPECT_EQ(std::filesystem::file_size(file), 8192u) << "nothing was written into it";
}

}  // namespace
}  // namespace quillora::test
