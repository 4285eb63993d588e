// SPDX-License-Identifier: GPL-2.0-or-later
// The study note of the page's first verse: shown in the note pane, stored at every key release.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <sqlite3.h>

#include "engine.h"
#include "note_pane.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

class NotesTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
    // The user puts the caret into the pane and replaces what it shows.
    void typeNote(const QString& text) {
        giveFocus(ui().txtNote);
        ui().txtNote->selectAll();
        if (text.isEmpty()) QTest::keyClick(ui().txtNote, Qt::Key_Backspace);
        const QStringList lines = text.split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0) QTest::keyClick(ui().txtNote, Qt::Key_Return);
            QTest::keyClicks(ui().txtNote, lines[line]);
        }
    }
    void spin(bool down) { QTest::mouseClick(down ? ui().SpinQuery->downArrow : ui().SpinQuery->upArrow, Qt::LeftButton); }
    std::string pane() const { return ui().txtNote->toPlainText().toStdString(); }
    QLabel* notice() const { return window->findChild<QLabel*>("lblNoteNotice"); }
    // A letter typed on the keyboard: it goes to whichever control has the focus.
    void pressLetter(char letter) { QTest::keyClick(window->windowHandle(), letter); }
};

TEST_F(NotesTest, ATypedNoteIsStoredAndShownAgainOnReturn) {
    ASSERT_EQ(pane(), " ");
    typeNote("Creation");
    EXPECT_EQ(storedNote(1), "Creation");
    EXPECT_EQ(pane(), "Creation");
    spin(true);
    EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 1:2");
    EXPECT_EQ(pane(), " ");
    EXPECT_EQ(storedNote(2), std::nullopt) << "moving writes nothing";
    spin(false);
    EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 1:1");
    EXPECT_EQ(pane(), "Creation");
}

// The blank an empty note shows as is not kept in front of what the user types.
TEST_F(NotesTest, TypingIntoAnEmptyNoteReplacesItsBlank) {
    ASSERT_EQ(pane(), " ");
    QTest::mouseClick(ui().txtNote->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QApplication::processEvents();
    QTest::keyClicks(ui().txtNote, "Creation");
    EXPECT_EQ(storedNote(1), "Creation");
}

TEST_F(NotesTest, WhatIsStoredAndShownForShortAndBlankNotes) {
    struct Case {
        const char* what;
        QString typed;
        std::string stored;
        std::string paneAfterTyping;
        std::string paneAfterRedraw;
    };
    const Case cases[] = {
        {"every character deleted", "", " ", " ", "  "},
        {"blanks only", "   ", " ", " ", "  "},
        {"one letter", "x", "x", "x", "x "},
        // A second leading blank would make the pane blanks only, which it never holds.
        {"blanks kept around words", "  in the beginning ", " in the beginning ", " in the beginning ",
         " in the beginning "},
        {"two lines", "first\nsecond", "first\nsecond", "first\nsecond", "first\nsecond"},
    };
    for (const auto& c : cases) {
        startAt(1, 1, 3);
        ui().txtNote->setPlainText("an earlier note");
        typeNote(c.typed);
        EXPECT_EQ(storedNote(3), c.stored) << c.what;
        EXPECT_EQ(pane(), c.paneAfterTyping) << c.what;
        window->UpDateBibleText();
        EXPECT_EQ(pane(), c.paneAfterRedraw) << c.what;
    }
}

TEST_F(NotesTest, AKeyReleasedOnAShownOneLetterNoteStoresItWithItsBlank) {
    typeNote("x");
    window->UpDateBibleText();
    ASSERT_EQ(pane(), "x ");
    giveFocus(ui().txtNote);
    QTest::keyClick(ui().txtNote, Qt::Key_End);
    EXPECT_EQ(storedNote(1), "x ");
}

TEST_F(NotesTest, AHugeNoteIsStoredAndReadBackWhole) {
    QString huge;
    for (int line = 0; huge.size() < 1'000'000; ++line) huge += QString("line %1 of a long study note\n").arg(line);
    giveFocus(ui().txtNote);
    ui().txtNote->setPlainText(huge);
    QTest::keyClick(ui().txtNote, Qt::Key_End);
    EXPECT_EQ(storedNote(1), huge.toStdString());
    spin(true);
    spin(false);
    EXPECT_EQ(ui().txtNote->toPlainText(), huge);
}

// The page reaches the end of the text; the note is still that of the verse the label names.
TEST_F(NotesTest, OnTheLastPageTheNoteBelongsToItsFirstVerse) {
    startAt(66, 22, 17);
    ASSERT_EQ(ui().lblCurrentNote->text(), "Your note for: Revelation 22:17");
    typeNote("Come");
    const int revelation22v17 = 245;
    EXPECT_EQ(storedNote(revelation22v17), "Come");
    EXPECT_EQ(storedNote(revelation22v17 - 7), std::nullopt);
    window->UpDateBibleText();
    EXPECT_EQ(pane(), "Come");
}

TEST_F(NotesTest, TheNoteOfEveryVerseIsItsOwn) {
    const std::pair<double, QString> notes[] = {{1, "one"}, {2, "two"}, {12, "twelve"}};
    for (const auto& [verse, text] : notes) {
        startAt(1, 1, verse);
        typeNote(text);
    }
    EXPECT_EQ(storedNote(1), "one");
    EXPECT_EQ(storedNote(2), "two");
    EXPECT_EQ(storedNote(12), "twelve");
    EXPECT_EQ(storedNote(3), std::nullopt);
}

// However the pane got the focus, an empty note takes what is typed without its blank in front,
// and a visit that types nothing stores nothing.
TEST_F(NotesTest, AnEmptyNoteStoresNothingUntilTypedAndThenNoBlankInFront) {
    struct Case {
        const char* how;
        std::function<void()> focus;
    };
    const Case cases[] = {
        {"Tab", [&] {
             giveFocus(ui().txtMain);
             pressKey(Qt::Key_Tab);
         }},
        {"a click", [&] { QTest::mouseClick(ui().txtNote->viewport(), Qt::LeftButton, {}, QPoint(40, 10)); }},
        {"every character deleted", [&] {
             giveFocus(ui().txtNote);
             QTest::keyClicks(ui().txtNote, "x");
             QTest::keyClick(ui().txtNote, Qt::Key_Backspace);
             ASSERT_EQ(pane(), " ");
             QTest::keyClick(ui().txtNote, Qt::Key_Home);
         }},
    };
    double verse = 1;
    for (const auto& c : cases) {
        const int id = static_cast<int>(verse);
        startAt(1, 1, verse++);
        ASSERT_EQ(pane(), " ") << c.how;
        c.focus();
        ASSERT_EQ(QApplication::focusWidget(), ui().txtNote) << c.how;
        if (std::string(c.how) != "every character deleted") {
            giveFocus(ui().txtFind);
            EXPECT_EQ(storedNote(id), std::nullopt) << c.how << ": a visit stores nothing";
            c.focus();
        }
        QTest::keyClicks(ui().txtNote, "In the beginning");
        EXPECT_EQ(storedNote(id), "In the beginning") << c.how;
        EXPECT_EQ(pane(), "In the beginning") << c.how;
    }
}

// Edits made without a key: the pane's pop-up menu (Paste, Cut) and the middle button work
// through these slots, and no key is released to store what they changed.
TEST_F(NotesTest, AnEditMadeWithTheMouseIsStoredAsMade) {
    struct Case {
        const char* how;
        std::function<void()> edit;
        std::string stored;
    };
    const Case cases[] = {
        {"Paste", [&] {
             QGuiApplication::clipboard()->setText("pasted words");
             ui().txtNote->selectAll();
             ui().txtNote->paste();
         }, "pasted words"},
        {"Cut", [&] {
             ui().txtNote->moveCursor(QTextCursor::End);
             ui().txtNote->moveCursor(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
             ui().txtNote->cut();
         }, "kept "},
    };
    double verse = 1;
    for (const auto& c : cases) {
        const int id = static_cast<int>(verse);
        startAt(1, 1, verse++);
        typeNote("kept words");
        ASSERT_EQ(storedNote(id), "kept words") << c.how;
        c.edit();
        EXPECT_EQ(storedNote(id), c.stored) << c.how;
        spin(true);
        spin(false);
        EXPECT_EQ(pane(), c.stored) << c.how << ": shown again";
    }
    // Into an empty note, wherever the caret stands by its blank: the blank is not the user's.
    for (const auto where : {QTextCursor::Start, QTextCursor::End}) {
        const int id = static_cast<int>(verse);
        startAt(1, 1, verse++);
        ASSERT_EQ(pane(), " ");
        ui().txtNote->moveCursor(where);
        QGuiApplication::clipboard()->setText("pasted words");
        ui().txtNote->paste();
        EXPECT_EQ(storedNote(id), "pasted words") << where;
        EXPECT_EQ(pane(), "pasted words") << where;
    }
}

// Runs SQL on the window's file with a connection of its own, as another program would.
void writeElsewhere(const std::string& file, const std::string& sqlText) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sqlText.c_str(), nullptr, nullptr, &error);
    const std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Another window of this program (a connection of its own) or another program writes the note
// of the verse the pane shows.
class NotesWrittenElsewhere : public NotesTest {
protected:
    void writeAlpha(bool otherProgram) {
        if (otherProgram) {
            writeElsewhere(file, "UPDATE tblMain SET note = 'alpha' WHERE ID = 1");
        } else {
            Database other = Database::open(file);
            Recordset records = other.openTable();
            ASSERT_TRUE(records.updateNoteIf(std::nullopt, std::string("alpha")).stored);
        }
    }
};

TEST_F(NotesWrittenElsewhere, TheFocusShowsTheNoteAsTheFileHoldsIt) {
    for (const bool otherProgram : {false, true}) {
        writeElsewhere(file, "UPDATE tblMain SET note = NULL WHERE ID = 1");
        startAt(1, 1, 1);
        ASSERT_EQ(pane(), " ");
        writeAlpha(otherProgram);
        giveFocus(ui().txtNote);
        EXPECT_EQ(pane(), "alpha") << otherProgram;
        giveFocus(ui().txtFind);
    }
}

// The merge is told beside the pane, not in a box: a box would take the keyboard, and the
// letters typed after the key that merged would be lost to the note.
TEST_F(NotesWrittenElsewhere, ATypedNoteIsAddedAfterTheNoteWrittenSinceItWasShown) {
    for (const bool otherProgram : {false, true}) {
        writeElsewhere(file, "UPDATE tblMain SET note = NULL WHERE ID = 1");
        startAt(1, 1, 1);
        t.messages.shown.clear();
        // A box shown takes the keyboard, as a modal one does.
        t.messages.whileShown = [&](const QString&) { ui().txtFind->setFocus(); };
        giveFocus(ui().txtNote);
        ASSERT_EQ(pane(), " ");
        ASSERT_FALSE(notice()->isVisible());
        writeAlpha(otherProgram);
        for (const char letter : std::string("beta")) pressLetter(letter);
        EXPECT_TRUE(t.messages.shown.empty()) << otherProgram;
        EXPECT_EQ(QApplication::focusWidget(), ui().txtNote) << otherProgram;
        EXPECT_EQ(storedNote(1), "alpha\nbeta") << otherProgram;
        EXPECT_EQ(pane(), "alpha\nbeta") << otherProgram;
        EXPECT_TRUE(notice()->isVisible()) << otherProgram;
        EXPECT_EQ(notice()->toolTip(),
                  "The note of Genesis 1:1 was changed elsewhere since it was shown here. What you typed here was "
                  "added after the note now in the file, so nothing is lost.");
        // From then on the pane holds what the file holds, and the notice stays until another
        // verse is shown.
        pressLetter('!');
        EXPECT_EQ(storedNote(1), "alpha\nbeta!") << otherProgram;
        EXPECT_TRUE(notice()->isVisible()) << otherProgram;
        spin(true);
        EXPECT_FALSE(notice()->isVisible()) << otherProgram;
        t.messages.whileShown = nullptr;
        giveFocus(ui().txtFind);
    }
}

// Another program holds a write lock while a key is typed: the text stays in the pane and goes
// into the file at the next chance, whichever comes first.
TEST_F(NotesTest, TextTypedUnderALockIsStoredAtTheNextChance) {
    struct Case {
        const char* when;
        std::function<void()> chance;
        std::string stored;
    };
    const Case cases[] = {
        {"the next key", [&] { QTest::keyClicks(ui().txtNote, "b"); }, "ab"},
        {"the focus leaves", [&] { giveFocus(ui().txtFind); }, "a"},
        {"the page moves", [&] { spin(true); }, "a"},
        {"the window closes", [&] { window->close(); }, "a"},
    };
    for (const auto& c : cases) {
        writeElsewhere(file, "UPDATE tblMain SET note = NULL WHERE ID = 1");
        if (!window->isVisible()) {
            window = std::make_unique<frmMain>(*t.program);
            ASSERT_TRUE(window->load());
            window->show();
            QApplication::setActiveWindow(window.get());
        }
        startAt(1, 1, 1);
        t.messages.shown.clear();
        giveFocus(ui().txtNote);
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        QTest::keyClicks(ui().txtNote, "a");
        // Told beside the pane, not in a box that would take the next letters.
        EXPECT_TRUE(t.messages.shown.empty()) << c.when;
        EXPECT_TRUE(notice()->isVisible()) << c.when;
        EXPECT_TRUE(notice()->toolTip().startsWith("Error in Saving Note: ")) << c.when;
        EXPECT_TRUE(notice()->toolTip().contains("database is locked")) << notice()->toolTip().toStdString();
        EXPECT_EQ(pane(), "a") << c.when;
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        EXPECT_EQ(storedNote(1), std::nullopt) << c.when;
        c.chance();
        EXPECT_EQ(storedNote(1), c.stored) << c.when;
        EXPECT_TRUE(t.messages.shown.empty()) << c.when;
        EXPECT_TRUE(t.messages.asked.empty()) << c.when << ": nothing was left to lose";
        if (window->isVisible()) {
            EXPECT_FALSE(notice()->isVisible()) << c.when;
        }
    }
}

TEST(NoteStorage, ANoteChangedElsewhereKeepsItsTextFirst) {
    EXPECT_EQ(mergedNoteText(std::string("alpha"), "beta"), "alpha\nbeta");
    EXPECT_EQ(mergedNoteText(std::string(" "), "beta"), "beta");
    EXPECT_EQ(mergedNoteText(std::nullopt, "beta"), "beta");
}

TEST(NoteStorage, BlanksOnlyAreStoredAsOneBlank) {
    EXPECT_EQ(storedNoteText(""), " ");
    EXPECT_EQ(storedNoteText("   "), " ");
    EXPECT_EQ(storedNoteText("\n\t "), " ");
    EXPECT_EQ(storedNoteText(" a "), " a ");
    EXPECT_EQ(storedNoteText("Ézéchiel"), "Ézéchiel");
}

// A translation file nobody may write to.
class ReadOnlyNotesTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        const std::string path = t.userFolder + "/KJV.MDB";
        writeFixtureTranslation(path, sampleVerses());
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        file = path;
        StartProgram(*t.program);
        window = std::make_unique<frmMain>(*t.program);
        ASSERT_TRUE(window->load());
        window->show();
        QApplication::setActiveWindow(window.get());
    }
};

TEST_F(ReadOnlyNotesTest, AFailedWriteIsToldBesideThePaneAndTheTypedTextStays) {
    giveFocus(ui().txtNote);
    ui().txtNote->selectAll();
    QTest::keyClicks(ui().txtNote, "a");
    QLabel* notice = window->findChild<QLabel*>("lblNoteNotice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->toolTip().startsWith("Error in Saving Note: ")) << notice->toolTip().toStdString();
    EXPECT_GT(notice->toolTip().size(), 30) << "says what went wrong";
    QTest::keyClicks(ui().txtNote, "b");
    EXPECT_EQ(ui().txtNote->toPlainText(), "ab");
    EXPECT_EQ(storedNote(1), std::nullopt);

    // Moving away asks; the user lets the text go, and nothing of it lingers.
    t.messages.answers = {true};
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    EXPECT_EQ(t.messages.asked.size(), 1u);
    QTest::mouseClick(ui().SpinQuery->upArrow, Qt::LeftButton);
    EXPECT_EQ(t.messages.asked.size(), 1u) << "nothing was left to lose";
    EXPECT_EQ(ui().txtNote->toPlainText(), " ");
    EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 1:1");
    EXPECT_FALSE(notice->isVisible());

    // The note of another verse is told about afresh.
    QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton);
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "c");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(storedNote(2), std::nullopt);
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
