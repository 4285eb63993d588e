// SPDX-License-Identifier: GPL-2.0-or-later
// A verse of the page that has a note is marked, drawn over the page and never put into its
// text; the mark follows a note typed in the pane at each key release.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "reading_window.h"

namespace quillora::test {
namespace {

class NoteMarksTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        std::vector<FixtureVerse> verses = sampleVerses();
        verses[2].note = "light";   // Genesis 1:3
        verses[4].note = " ";       // Genesis 1:5: an emptied note holds nothing
        verses[40].note = "Eden";   // Genesis 2:10, on no page drawn here
        open(verses);
        startAt(1, 1, 1);
    }
    // The references marked on the page, in page order.
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        for (const QTextEdit::ExtraSelection& mark : ui().txtMain->extraSelections())
            out.push_back(mark.cursor.selectedText().toStdString());
        return out;
    }
    void typeNote(const QString& text) {
        giveFocus(ui().txtNote);
        ui().txtNote->selectAll();
        if (text.isEmpty()) QTest::keyClick(ui().txtNote, Qt::Key_Backspace);
        QTest::keyClicks(ui().txtNote, text);
    }
    QString copiedPage() {
        giveFocus(ui().txtMain);
        ui().txtMain->selectAll();
        QGuiApplication::clipboard()->setText("before");
        pressKey(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    QImage pageImage() const { return ui().txtMain->viewport()->grab().toImage(); }
};

TEST_F(NoteMarksTest, ATypedNoteMarksItsVerseAndTheTextStaysAsItWas) {
    EXPECT_EQ(marked(), (std::vector<std::string>{"Genesis 1:3"}));
    const QString text = ui().txtMain->toPlainText();
    const QString copied = copiedPage();
    ASSERT_TRUE(copied.startsWith("Genesis 1:1 In the beginning")) << copied.toStdString();

    giveFocus(ui().txtNote);
    const QImage unmarked = pageImage();
    typeNote("Creation");
    ASSERT_EQ(storedNote(1), "Creation");
    EXPECT_EQ(marked(), (std::vector<std::string>{"Genesis 1:1", "Genesis 1:3"}));
    EXPECT_NE(pageImage(), unmarked) << "the mark is drawn";
    EXPECT_EQ(ui().txtMain->toPlainText(), text);
    EXPECT_EQ(copiedPage(), copied);

    typeNote("");
    EXPECT_EQ(storedNote(1), " ");
    EXPECT_EQ(marked(), (std::vector<std::string>{"Genesis 1:3"}));
    EXPECT_EQ(pageImage(), unmarked);
    EXPECT_EQ(ui().txtMain->toPlainText(), text);
}

// A note another program writes is marked when the page is drawn next; the page a move shows
// marks its own verses.
TEST_F(NoteMarksTest, EachPageMarksTheNotesTheFileHoldsWhenDrawn) {
    execFile(file, "UPDATE tblMain SET note = 'elsewhere' WHERE ID = 2");
    window->UpDateBibleText();
    EXPECT_EQ(marked(), (std::vector<std::string>{"Genesis 1:2", "Genesis 1:3"}));
    startAt(1, 2, 5);
    EXPECT_EQ(marked(), (std::vector<std::string>{"Genesis 2:10"}));
}

}  // namespace
}  // namespace quillora::test
