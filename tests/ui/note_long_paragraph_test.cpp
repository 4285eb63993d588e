// SPDX-License-Identifier: GPL-2.0-or-later
// A note paragraph far longer than any a note keeps shaped: while the user works in it, it keeps
// its shapes, and every edit made with the keyboard is stored as the pane shows it.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <sqlite3.h>

#include "long_text.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

std::string longParagraph() {
    std::string text;
    while (text.size() <= static_cast<size_t>(LongestParagraphKeptShaped) + 16 * 1024) text += "and God saw that it was good ";
    return text;
}

const std::string Paragraph = longParagraph();
const std::string NextLine = "\nAmen.";
const std::string Note = Paragraph + NextLine;

class NoteLongParagraphTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open({{1, 1, 1, "In the beginning God created the heaven and the earth.", Note},
              {1, 1, 2, "And the earth was without form, and void.", std::nullopt}});
    }
    // The note as the file holds it, shown afresh, with the caret in the pane at its start.
    void showNoteAfresh() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE tblMain SET note = ?1 WHERE ID = 1", -1, &update, nullptr), SQLITE_OK);
        sqlite3_bind_text(update, 1, Note.data(), static_cast<int>(Note.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(db);
        startAt(1, 1, 2);
        startAt(1, 1, 1);
        giveFocus(ui().txtNote);
    }
    // Ctrl+A is the window's; the whole note is selected with Shift+Ctrl+End from its start.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(key, modifiers); }
    // The caret to the end of the long paragraph: the start of the line after it, then back.
    void toParagraphEnd() {
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_Home);
        key(Qt::Key_Left);
    }
    bool keepsShapes(int paragraph) const {
        return ui().txtNote->document()->findBlockByNumber(paragraph).layout()->cacheEnabled();
    }
    std::string pane() const { return ui().txtNote->toPlainText().toStdString(); }
};

TEST_F(NoteLongParagraphTest, EditsMadeWithTheKeyboardAreStoredAsShown) {
    struct Case {
        const char* what;
        std::function<void()> keys;
        std::string stored;
    };
    const std::string third = Paragraph.substr(0, 12);  // "and God saw ": the caret after three words
    const Case cases[] = {
        {"letters at the paragraph's end",
         [&] {
             toParagraphEnd();
             QTest::keyClicks(ui().txtNote, "xy");
         },
         Paragraph + "xy" + NextLine},
        {"Backspace at the paragraph's end",
         [&] {
             toParagraphEnd();
             key(Qt::Key_Backspace);
         },
         Paragraph.substr(0, Paragraph.size() - 1) + NextLine},
        {"Delete at the paragraph's end joins the next line",
         [&] {
             toParagraphEnd();
             key(Qt::Key_Delete);
         },
         Paragraph + NextLine.substr(1)},
        {"Backspace at the next line's start joins it",
         [&] {
             key(Qt::Key_End, Qt::ControlModifier);
             key(Qt::Key_Home);
             key(Qt::Key_Backspace);
         },
         Paragraph + NextLine.substr(1)},
        {"Delete at the note's start", [&] { key(Qt::Key_Delete); }, Note.substr(1)},
        {"Enter inside the paragraph, then a letter",
         [&] {
             for (int word = 0; word < 3; ++word) key(Qt::Key_Right, Qt::ControlModifier);
             key(Qt::Key_Return);
             QTest::keyClicks(ui().txtNote, "z");
         },
         third + "\nz" + Note.substr(third.size())},
        {"letters typed, then undone",
         [&] {
             toParagraphEnd();
             QTest::keyClicks(ui().txtNote, "ab");
             key(Qt::Key_Z, Qt::ControlModifier);
         },
         Note},
        {"lines pasted at the start",
         [&] {
             QGuiApplication::clipboard()->setText("pasted\nlines ");
             key(Qt::Key_V, Qt::ControlModifier);
         },
         "pasted\nlines " + Note},
        {"the whole note copied and pasted after itself",
         [&] {
             key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
             key(Qt::Key_C, Qt::ControlModifier);
             EXPECT_SAME_TEXT(QGuiApplication::clipboard()->text().toStdString(), Note, "the copy");
             key(Qt::Key_End, Qt::ControlModifier);
             key(Qt::Key_V, Qt::ControlModifier);
         },
         Note + Note},
        {"the whole note replaced by two letters",
         [&] {
             key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
             QTest::keyClicks(ui().txtNote, "qr");
         },
         "qr"},
    };
    for (const auto& c : cases) {
        showNoteAfresh();
        c.keys();
        EXPECT_SAME_TEXT(storedNote(1).value_or(""), c.stored, c.what);
        EXPECT_SAME_TEXT(pane(), c.stored, c.what);
        // And read back from the file as stored.
        startAt(1, 1, 2);
        startAt(1, 1, 1);
        EXPECT_SAME_TEXT(pane(), c.stored, c.what);
    }
}

// Kept, the shapes cost some 30 bytes a character: only the paragraph holding the caret keeps
// them, and only while the pane has the focus.
TEST_F(NoteLongParagraphTest, OnlyTheParagraphWorkedInKeepsItsShapes) {
    startAt(1, 1, 1);
    EXPECT_FALSE(keepsShapes(0)) << "shown, not worked in";
    giveFocus(ui().txtNote);
    EXPECT_TRUE(keepsShapes(0)) << "the caret in it";
    QTest::keyClicks(ui().txtNote, "x");
    EXPECT_TRUE(keepsShapes(0)) << "typed into";
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(keepsShapes(0)) << "the caret on the next line";
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(keepsShapes(0)) << "the caret back in it";
    giveFocus(ui().txtFind);
    EXPECT_FALSE(keepsShapes(0)) << "the focus elsewhere";
    EXPECT_SAME_TEXT(storedNote(1).value_or(""), "x" + Note, "the note");
}

}  // namespace
}  // namespace quillora::test
