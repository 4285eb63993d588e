// The open translation file written over in place by another program: a copy of another file
// onto it, or a cut. The program says so, stays up, and leaves the file as the other one wrote it.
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
        giveFocus(window->txtNote);
        QTest::keyClicks(window->txtNote, text);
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

    QTest::keyClicks(window->txtNote, "!");
    ASSERT_EQ(t.messages.shown.size(), 1u) << told();
    const std::string writtenOver = "The database file '" + std::filesystem::canonical(file).string() +
                                    "' was written over by another program while it was open, so ";
    EXPECT_EQ(t.messages.shown[0].first.toStdString(),
              "Error in Saving Note: \n\n" + writtenOver + "the note could not be saved in it.");
    EXPECT_EQ(window->txtNote->toPlainText(), "mine!") << "what was typed stays in the pane";
    // A find opens the file anew, over the log of the content written over.
    giveFocus(window->txtFind);
    QTest::keyClicks(window->txtFind, "rendering");
    pressKey(Qt::Key_Return);
    ASSERT_EQ(t.messages.shown.size(), 2u) << told();
    EXPECT_EQ(t.messages.shown[1].first.toStdString(), "Error in Finding Text: \n\n" + writtenOver + "it could not be read.");
    QTest::mouseClick(window->SpinQuery->downArrow, Qt::LeftButton);
    typeInNote("x");
    ASSERT_EQ(t.messages.shown.size(), 3u) << told();
    EXPECT_TRUE(t.messages.shown[2].first.endsWith("the note could not be saved in it.")) << told();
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
    giveFocus(window->txtNote);
    window->txtNote->selectAll();
    QTest::keyClicks(window->txtNote, "mine");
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
             QTest::mouseClick(window->cmdMain[3], Qt::LeftButton);
             dialog = window->noteSearch.get();
             ASSERT_TRUE(dialog && dialog->isVisible());
             QTest::keyClicks(dialog->txtNoteSearch, "anything");
             QTest::keyClick(dialog->txtNoteSearch, Qt::Key_Return);
         },
         "Error in Note Search: \n\n"},
        {"a find",
         [&] {
             QApplication::setActiveWindow(window.get());
             giveFocus(window->txtFind);
             QTest::keyClicks(window->txtFind, "zzz");
             pressKey(Qt::Key_Return);
         },
         "Error in Finding Text: \n\n"},
        {"a note",
         [&] { typeInNote("x"); },
         "Error in Saving Note: \n\n"},
    };
    for (const Case& c : cases) {
        t.messages.shown.clear();
        c.act();
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.what << ": " << told();
        EXPECT_TRUE(t.messages.shown[0].first.startsWith(c.told)) << c.what << ": " << told();
        EXPECT_GT(t.messages.shown[0].first.size(), QString(c.told).size() + 20) << c.what << ": says what is wrong";
        // The window goes on.
        QTest::mouseClick(window->SpinQuery->downArrow, Qt::LeftButton);
        EXPECT_TRUE(window->isVisible()) << c.what;
    }
    closeProgram();
    EXPECT_EQ(std::filesystem::file_size(file), 8192u) << "nothing was written into it";
}

}  // namespace
}  // namespace quillora::test
