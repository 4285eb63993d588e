// SPDX-License-Identifier: GPL-2.0-or-later
// The page drawn from the record set: its lines, where it leaves the record set, the note pane.
#include <QAccessible>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include "engine.h"
#include "fake_program.h"
#include "frm_main.h"
#include "page_text.h"
#include "page_view.h"
#include "reference.h"
#include "startup.h"

namespace quillora::test {
namespace {

// Checks how a page of verses is read from a record set and shown in the reading window, on small
// translation files written for each test. PageTextTest hands a Recordset straight to
// buildPageText and looks at the text, the flag it returns and where the record set is left.
// PageViewTest loads a whole frmMain: its tests move the program's shared MainRecordset, call
// UpDateBibleText, and read the outcome from the widgets. The order matters there, since a draw
// starts from wherever the record set stands.
class PageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFixtureTranslation(folder.file("KJV.MDB"), sampleVerses());
        database = Database::open(folder.file("KJV.MDB"));
        records = database.openTable();
        records.setIndex("VerseIndex");
    }
    // "none" can't be mistaken for a reference, so a record set left without a current verse fails
    // the comparison instead of throwing.
    std::string here() { return referenceOf(records).value_or("none"); }

    // Destroyed in reverse order: the record set goes before its database, and both before the
    // folder that holds their file.
    TempFolder folder;
    Database database;
    Recordset records;
};

TEST_F(PageTextTest, PageStartsAtTheCurrentVerseAndLeavesTheRecordSetThere) {
    struct Case {
        long long versesPerPage;
        long long book, chapter, verse;  // page start
        int lines;
        std::string firstLine, lastLine, leftOn;
    };
    // A page holds versesPerPage + 1 lines while the text lasts: 10 gives 11 and 0 gives 1. From
    // Psalms 150:1 the eleven lines are the psalm's six verses and Proverbs 1:1 to 1:5, so a page
    // runs on across books.
    const Case cases[] = {
        {10, 1, 1, 1, 11, "Genesis 1:1 In the beginning God created the heaven and the earth.",
         "Genesis 1:11 And God said,", "Genesis 1:1"},
        {0, 1, 1, 2, 1, "Genesis 1:2 And the earth", "Genesis 1:2 And the earth", "Genesis 1:2"},
        {10, 19, 150, 1, 11, "Psalms 150:1 Psalms 150:1 text", "Proverbs 1:5 Proverbs 1:5 text", "Psalms 150:1"},
        // Four verses before the end: five verses, and the record set is back on the page's start,
        // whose note the pane shows.
        {10, 66, 22, 17, 5, "Revelation 22:17 Revelation 22:17 text", "Revelation 22:21 Revelation 22:21 text",
         "Revelation 22:17"},
        {10, 66, 22, 21, 1, "Revelation 22:21", "Revelation 22:21", "Revelation 22:21"},
    };
    for (const auto& c : cases) {
        records.seek("=", static_cast<double>(c.book), static_cast<double>(c.chapter), static_cast<double>(c.verse));
        const PageText page = buildPageText(records, c.versesPerPage);
        ASSERT_FALSE(page.text.empty());
        EXPECT_EQ(page.text.back(), '\n');
        std::vector<std::string> lines;
        size_t start = 0;
        // Only text closed by a newline counts as a line, so an unended last line would be missed
        // here; the check above rules that out.
        for (size_t end; (end = page.text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(page.text.substr(start, end - start));
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.firstLine;
        // rfind from position 0 can match only at the start, so the expected text may be just the
        // opening of the line.
        EXPECT_EQ(lines.front().rfind(c.firstLine, 0), 0u) << lines.front();
        EXPECT_EQ(lines.back().rfind(c.lastLine, 0), 0u) << lines.back();
        EXPECT_EQ(here(), c.leftOn);
        // False even for the page that starts on Genesis 1:1, and for those that run into the end
        // of the text: starting at the first record doesn't set it.
        EXPECT_FALSE(page.reachedFirstRecord);
    }
}

TEST_F(PageTextTest, APageDrawnAtBofStartsWithTheFirstVerse) {
    records.moveFirst();
    // Stepping back from the first record leaves no current verse, so buildPageText has to find
    // its own starting point.
    records.movePrevious();
    ASSERT_TRUE(records.bof());
    const PageText page = buildPageText(records, 10);
    EXPECT_EQ(page.text.rfind("Genesis 1:1 In the beginning", 0), 0u);
    EXPECT_EQ(here(), "Genesis 1:1");
}

TEST_F(PageTextTest, AShortTextMeetsItsStartOnTheWayBack) {
    TempFolder small;
    writeFixtureTranslation(small.file("KJV.MDB"), {{1, 1, 1, "one", {}}, {1, 1, 2, "two", {}}, {1, 1, 3, "three", {}}});
    Database db = Database::open(small.file("KJV.MDB"));
    Recordset set = db.openTable();
    set.setIndex("VerseIndex");
    // Eleven lines are asked for and three exist: the page ends early, and the way back to its
    // start runs into the first record, which sets the flag.
    const PageText page = buildPageText(set, 10);
    EXPECT_EQ(page.text, "Genesis 1:1 one\nGenesis 1:2 two\nGenesis 1:3 three\n");
    EXPECT_TRUE(page.reachedFirstRecord);
    EXPECT_EQ(referenceOf(set).value_or(""), "Genesis 1:1");
}

TEST_F(PageTextTest, AVerseOutsideTheCanonLeavesAnEmptyLine) {
    TempFolder odd;
    writeFixtureTranslation(odd.file("KJV.MDB"), {{1, 1, 1, "one", {}}, {67, 1, 1, "stray", {}}, {68, 1, 1, "more", {}}});
    Database db = Database::open(odd.file("KJV.MDB"));
    Recordset set = db.openDynaset();
    // Books 67 and 68 have no name to print, yet each still takes one of the page's three lines.
    EXPECT_EQ(buildPageText(set, 2).text, "Genesis 1:1 one\n\n\n");
}

TEST(NoteDisplay, NullShortAndBlankNotes) {
    EXPECT_EQ(noteDisplayText(std::nullopt), " ");
    EXPECT_EQ(noteDisplayText(std::string("x")), "x ");
    EXPECT_EQ(noteDisplayText(std::string(" ")), "  ");
    EXPECT_EQ(noteDisplayText(std::string("")), " ");
    // One character but two bytes in UTF-8: the space is added to notes shorter than two
    // characters, not two bytes.
    EXPECT_EQ(noteDisplayText(std::string("é")), "é ");
    EXPECT_EQ(noteDisplayText(std::string("ok")), "ok");
}

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The notes go on Genesis 1:2 to 1:4 before the file is written, and the file is in place
        // before the program starts; Genesis 1:1 keeps no note.
        auto verses = sampleVerses();
        verses[1].note = "x";
        verses[2].note = " ";
        verses[3].note = "A longer note";
        t.addTranslation(t.userFolder, "RSV.MDB", verses);
        StartProgram(*t.program);
        window = std::make_unique<frmMain>(*t.program);
        ASSERT_TRUE(window->load());
    }
    // Declared before the window, so the program outlives the window built on it.
    TestProgram t;
    std::unique_ptr<frmMain> window;
};

TEST_F(PageViewTest, NotePaneShowsTheFirstVersesNote) {
    const std::pair<double, std::string> cases[] = {{1, " "}, {2, "x "}, {3, "  "}, {4, "A longer note"}};
    for (const auto& [verse, shown] : cases) {
        t.program->MainRecordset.seek("=", 1, 1, verse);
        window->UpDateBibleText();
        EXPECT_EQ(partsOf(*window).txtNote->toPlainText().toStdString(), shown);
    }
}

// The page is laid out once its colouring is in: a new page, or the same one drawn again, still
// opens at its first line wherever the view of the last one stood.
TEST_F(PageViewTest, APageDrawnAgainOpensAtItsTop) {
    window->show();
    t.program->VersesPerPage = 80;  // more lines than the pane shows
    QScrollBar* bar = partsOf(*window).txtMain->verticalScrollBar();
    // First the same page again, then another one.
    for (const double next : {1.0, 20.0}) {
        t.program->MainRecordset.seek("=", 1, 1, 1);
        window->UpDateBibleText();
        // Lets pending layout finish, so that the bar's maximum belongs to the page just drawn.
        QCoreApplication::processEvents();
        bar->setValue(bar->maximum());
        // On a page that fits the pane the bar would stay at 0 and the checks below would prove
        // nothing.
        ASSERT_GT(bar->value(), 0);
        t.program->MainRecordset.seek("=", 1, 1, next);
        window->UpDateBibleText();
        // Read with no events processed in between: the view is at the top as soon as the draw
        // returns.
        EXPECT_EQ(bar->value(), 0) << "verse " << next;
        EXPECT_EQ(partsOf(*window).txtMain->textCursor().position(), 0) << "verse " << next;
        EXPECT_TRUE(partsOf(*window).txtMain->toPlainText().startsWith(next == 1 ? "Genesis 1:1 " : "Genesis 1:20 "));
    }
}

TEST_F(PageViewTest, ReferenceTextWithoutACurrentVerseReturnsToTheStart) {
    t.program->MainRecordset.moveLast();
    t.program->MainRecordset.moveNext();
    ASSERT_TRUE(t.program->MainRecordset.eof());
    // More than a getter: with the record set past its end, asking for the reference falls back to
    // the first verse.
    EXPECT_EQ(partsOf(*window).pageView->ReferenceText(), "Genesis 1:1");
    EXPECT_TRUE(partsOf(*window).txtMain->toPlainText().startsWith("Genesis 1:1 In the beginning"));
    EXPECT_EQ(window->windowTitle(), "Quillora RSV [Genesis 1:1] ");
}

TEST_F(PageViewTest, MenuMarksTheCurrentTranslationOnly) {
    EXPECT_EQ(t.program->CurrentTranslation, 2);
    for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(partsOf(*window).mnuBible[static_cast<size_t>(entry)]->isChecked(), entry == 2);
    t.program->CurrentTranslation = 3;
    // Setting the number opens no file; the mark moves from entry 2 to entry 3 on the number
    // alone.
    partsOf(*window).pageView->UpdateMenu();
    for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(partsOf(*window).mnuBible[static_cast<size_t>(entry)]->isChecked(), entry == 3);
}

TEST_F(PageViewTest, CaptionAndLabelNameTheTranslationAndTheFirstVerse) {
    t.program->MainRecordset.seek("=", 2, 3, 4);
    window->UpDateBibleText();
    EXPECT_EQ(window->windowTitle(), "Quillora RSV [Exodus 3:4] ");
    EXPECT_EQ(partsOf(*window).lblCurrentNote->text(), "Your note for: Exodus 3:4");
    // A screen reader speaks the label's name: the reference with it, as the page moves.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(partsOf(*window).lblCurrentNote);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "Your note for: Exodus 3:4");
    t.program->MainRecordset.seek("=", 1, 1, 2);
    window->UpDateBibleText();
    // The interface obtained before the move gives the new name, so it needn't be queried again
    // after a draw.
    EXPECT_EQ(label->text(QAccessible::Name), "Your note for: Genesis 1:2");
}

TEST_F(PageViewTest, DrawsHeldWhileTheWindowLoadsAreDrawnOnceFromWhereTheRecordSetEnds) {
    Recordset& records = t.program->MainRecordset;
    partsOf(*window).pageView->holdDrawing();
    records.seek("=", 2, 3, 4);
    window->UpDateBibleText();
    // The page is still the one drawn at loading, though the record set is already on Exodus 3:4.
    EXPECT_TRUE(partsOf(*window).txtMain->toPlainText().startsWith("Genesis 1:1 In the beginning"));
    // Without a current verse a draw goes to the first record; so does a held one.
    records.seek("=", 2, 3, 99);
    window->UpDateBibleText();
    // Exodus 3:99 doesn't exist, so the seek leaves no current verse; the held draw still moves
    // the record set, though it paints nothing.
    EXPECT_EQ(referenceOf(records), "Genesis 1:1");
    records.seek("=", 2, 3, 4);
    window->UpDateBibleText();
    // Draws from the record set's present place, Exodus 3:4, not from the first verse that the
    // earlier held draw fell back to.
    partsOf(*window).pageView->drawHeld();
    EXPECT_TRUE(partsOf(*window).txtMain->toPlainText().startsWith("Exodus 3:4 Exodus 3:4 text"));
    EXPECT_EQ(window->windowTitle(), "Quillora RSV [Exodus 3:4] ");
    EXPECT_EQ(partsOf(*window).lblCurrentNote->text(), "Your note for: Exodus 3:4");
    // From then on every draw shows at once.
    records.seek("=", 1, 1, 4);
    window->UpDateBibleText();
    EXPECT_EQ(partsOf(*window).txtNote->toPlainText().toStdString(), "A longer note");
}

}  // namespace
}  // namespace quillora::test
