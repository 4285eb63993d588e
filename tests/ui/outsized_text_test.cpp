// SPDX-License-Identifier: GPL-2.0-or-later
// Texts far beyond any real verse or note: the page and the note pane show them whole, inside
// their width, and a key typed into an outsized note stores the whole note.
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "reading_window.h"

namespace quillora::test {
namespace {

std::string repeated(const std::string& piece, size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

const std::string LongWord = repeated("abcdefghij", 300);            // longer than any line
const std::string MegabyteWord = repeated("beginning", 1 << 20);      // one word of 1 MB
const std::string ManyWords = repeated("in the beginning ", 5 << 20);  // 5 MB of words
const std::string NoteOfWords = repeated("and God saw ", 5 << 20);     // a 5 MB note
const std::string LongVerse = repeated("And God said, Let there be a firmament in the midst of the waters. ", 700);
const std::string NoteOfLines = repeated("and the evening and the morning\n", 20 << 10);  // 20 KB of lines

class OutsizedTextTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open({{1, 1, 1, "In the beginning God created the heaven and the earth.", std::nullopt},
              {1, 1, 2, LongWord, LongWord},
              {1, 1, 3, MegabyteWord, MegabyteWord},
              {1, 1, 4, ManyWords, std::nullopt},
              {1, 1, 5, "And God called the light Day.", NoteOfWords},
              {1, 1, 6, LongVerse, std::nullopt},
              {1, 1, 7, "And God made the firmament.", NoteOfLines}});
        t.program->VersesPerPage = 0;  // one verse a page: each outsized text on a page of its own
    }

    // The widest line the page lays out, against the width its lines wrap at.
    double pageWidth() const { return ui().txtMain->document()->documentLayout()->documentSize().width(); }
    double pageWrapWidth() const { return ui().txtMain->lineWrapColumnOrWidth(); }
};

TEST_F(OutsizedTextTest, AVerseShowsWholeAndWrapsInsideThePage) {
    struct Case {
        const char* what;
        long long verse;
        const std::string& body;
    };
    const Case cases[] = {
        {"a word longer than a line", 2, LongWord},
        {"one unbroken word of 1 MB", 3, MegabyteWord},
        {"5 MB of words", 4, ManyWords},
    };
    for (const auto& c : cases) {
        startAt(1, 1, static_cast<double>(c.verse));
        EXPECT_SAME_TEXT(ui().txtMain->toPlainText().toStdString(),
                         "Genesis 1:" + std::to_string(c.verse) + " " + c.body + "\n", c.what);
        EXPECT_LE(pageWidth(), pageWrapWidth() + 1) << c.what << ": a line runs past the page's right margin";
    }
    // An ordinary verse after an outsized one still breaks its lines between words.
    startAt(1, 1, 6);
    const QTextBlock line = ui().txtMain->document()->firstBlock();
    ASSERT_TRUE(line.layout() != nullptr);
    for (int i = 0; i < line.layout()->lineCount(); ++i) {
        const QTextLine row = line.layout()->lineAt(i);
        const int end = row.textStart() + row.textLength();
        if (end < line.length() - 1) {
            EXPECT_TRUE(line.text().at(end - 1).isSpace()) << "line " << i << " ends inside a word";
        }
    }
}

TEST_F(OutsizedTextTest, ANoteShowsWholeAndAKeyStoresItWhole) {
    struct Case {
        const char* what;
        long long verse;
        const std::string& note;
    };
    const Case cases[] = {
        {"a word longer than the pane", 2, LongWord},
        {"one unbroken word of 1 MB", 3, MegabyteWord},
        {"5 MB of words", 5, NoteOfWords},
    };
    QPlainTextEdit* pane = ui().txtNote;
    for (const auto& c : cases) {
        startAt(1, 1, static_cast<double>(c.verse));
        EXPECT_SAME_TEXT(pane->toPlainText().toStdString(), c.note, c.what);
        EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0) << c.what << ": the note runs past the pane";

        giveFocus(pane);
        pane->moveCursor(QTextCursor::End);
        QTest::keyClick(pane, Qt::Key_X);
        EXPECT_SAME_TEXT(storedNote(static_cast<int>(c.verse)).value_or(""), c.note + "x", c.what);
        EXPECT_SAME_TEXT(pane->toPlainText().toStdString(), c.note + "x", c.what);
    }
}

// Whatever the pane showed and wherever its caret and view stood, the next note opens at its
// start, whole and with no line of its own added.
TEST_F(OutsizedTextTest, ANoteOpensAtItsStart) {
    struct Case {
        const char* what;
        long long verse;
        const std::string& note;
    };
    const std::string blank = " ";
    const Case cases[] = {
        {"a word longer than the pane", 2, LongWord},
        {"20 KB of lines", 7, NoteOfLines},
        {"5 MB of words", 5, NoteOfWords},
        {"an empty note", 1, blank},
    };
    QPlainTextEdit* pane = ui().txtNote;
    for (const auto& c : cases) {
        // The note before it read to its end and scrolled there.
        startAt(1, 1, 7);
        giveFocus(pane);
        pane->moveCursor(QTextCursor::End);
        ASSERT_GT(pane->verticalScrollBar()->value(), 0);
        startAt(1, 1, static_cast<double>(c.verse));
        EXPECT_SAME_TEXT(pane->toPlainText().toStdString(), c.note, c.what);
        EXPECT_EQ(pane->document()->blockCount(), pane->toPlainText().count('\n') + 1) << c.what;
        EXPECT_EQ(pane->textCursor().position(), 0) << c.what;
        EXPECT_FALSE(pane->textCursor().hasSelection()) << c.what;
        EXPECT_EQ(pane->verticalScrollBar()->value(), 0) << c.what;
    }
}

// What the pane showed before a move is gone with the move: undo cannot bring another verse's
// note back into the pane, to be stored on this one.
TEST_F(OutsizedTextTest, AMoveLeavesNothingToUndoInTheNotePane) {
    startAt(1, 1, 2);
    QPlainTextEdit* pane = ui().txtNote;
    giveFocus(pane);
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, "yz");
    startAt(1, 1, 6);
    giveFocus(pane);
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pane->toPlainText().toStdString(), " ");
    EXPECT_NE(storedNote(6), LongWord + "yz");
}

}  // namespace
}  // namespace quillora::test
