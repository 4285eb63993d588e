// SPDX-License-Identifier: GPL-2.0-or-later
// A note the file does not take (another program's write lock, a read-only file): every letter
// typed stays in the pane, a notice beside it says why, it is stored once the file takes it, and
// nothing moves it out of the pane without the user's word.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sqlite3.h>

#include "frm_query.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

// Another program's connection to the file, holding the write lock until released.
class WriteLock {
public:
    WriteLock(const std::string& file, const char* begin) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, begin, nullptr, nullptr, nullptr), SQLITE_OK) << begin;
    }
    ~WriteLock() { release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// What keeps the file from taking the note, set up on the window's file after it opened.
enum class Cause { ImmediateLock, ExclusiveLock, ReadOnlyFile };

class NoteNotStoredTest : public ReadingWindowTest {
protected:
    void start(Cause cause) {
        file = t.addTranslation(t.userFolder, "KJV.MDB", sampleVerses());
        if (cause == Cause::ReadOnlyFile) {
            namespace fs = std::filesystem;
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        showWindow();
        if (cause == Cause::ImmediateLock) lock = std::make_unique<WriteLock>(file, "BEGIN IMMEDIATE");
        if (cause == Cause::ExclusiveLock) lock = std::make_unique<WriteLock>(file, "BEGIN EXCLUSIVE");
    }
    // The cause ends: the lock is let go, or the file may be written again (and is opened anew,
    // as a read-only file is opened for reading only).
    void letTheFileTakeIt() { lock.reset(); }

    void typeIntoNote(const QString& letters) {
        giveFocus(ui().txtNote);
        QTest::keyClicks(ui().txtNote, letters);
    }
    std::string pane() const { return ui().txtNote->toPlainText().toStdString(); }
    QLabel* notice() const { return window->findChild<QLabel*>("lblNoteNotice"); }
    std::string noticeText() const {
        QLabel* label = notice();
        return label && label->isVisible() ? label->toolTip().toStdString() : std::string();
    }
    void spinDown() { QTest::mouseClick(ui().SpinQuery->downArrow, Qt::LeftButton); }

    // The next case starts afresh: no window, no lock, a new program on an empty user folder.
    void nextCase() {
        window.reset();
        lock.reset();
        t.program.reset();
        std::filesystem::remove_all(t.userFolder);
        std::filesystem::create_directories(t.userFolder);
        t.program = std::make_unique<Program>(Seams{t.messages, t.screen, t.help, *t.settings, t.dialogs,
                                                    Places{t.currentFolder, t.userFolder, t.systemFolder}});
        t.messages.shown.clear();
        t.messages.asked.clear();
        t.messages.answers.clear();
    }

    std::unique_ptr<WriteLock> lock;
};

TEST_F(NoteNotStoredTest, EveryLetterTypedStaysAndTheNoticeTellsWhyWithoutABox) {
    const struct {
        Cause cause;
        const char* what;
        const char* told;
    } cases[] = {
        {Cause::ImmediateLock, "a write lock", "database is locked"},
        {Cause::ExclusiveLock, "an exclusive lock", "database is locked"},
        {Cause::ReadOnlyFile, "a read-only file", "readonly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.cause);
        typeIntoNote("word");
        EXPECT_EQ(pane(), "word");
        EXPECT_TRUE(t.messages.shown.empty()) << "a box would take the next letters from the pane";
        EXPECT_EQ(noticeText().rfind("Error in Saving Note: ", 0), 0u) << noticeText();
        EXPECT_NE(noticeText().find(c.told), std::string::npos) << noticeText();
        // The notice itself says what went wrong; the statement that failed is for its tool tip.
        EXPECT_TRUE(notice()->accessibleName().contains(c.told)) << notice()->accessibleName().toStdString();
        EXPECT_FALSE(notice()->accessibleName().contains("UPDATE")) << notice()->accessibleName().toStdString();
        EXPECT_LE(notice()->geometry().right(), ui().txtNote->geometry().right());
        EXPECT_EQ(QApplication::focusWidget(), ui().txtNote);
        EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 1:1");
        // Read once no lock keeps a reader out.
        window.reset();
        lock.reset();
        EXPECT_EQ(storedNote(1), std::nullopt);
        nextCase();
    }
}

// A page move or a close while the lock lasts asks first; No keeps the text, the page and the
// boxes, and asks once however many steps the move takes; Yes lets the text go.
TEST_F(NoteNotStoredTest, LeavingANoteThatCannotBeStoredAsksFirst) {
    const struct {
        const char* how;
        std::function<void()> leave;
        std::string shownAfterLeaving;  // the page's first verse after Yes
    } cases[] = {
        {"the spin arrow", [this] { spinDown(); }, "Genesis 1:2"},
        {"Page Down in the pane",
         [this] { QTest::keyClick(ui().txtNote, Qt::Key_PageDown); }, "Genesis 1:12"},
        {"a book chosen in the box", [this] { choose(ui().cboBook, "Exodus"); },
         "Exodus 1:1"},
        {"the window's close", [this] { window->close(); }, ""},
    };
    for (const auto& c : cases) {
        for (const bool leave : {false, true}) {
            SCOPED_TRACE(std::string(c.how) + (leave ? ", Yes" : ", No"));
            start(Cause::ImmediateLock);
            typeIntoNote("word");
            t.messages.answers = {leave};
            c.leave();
            QApplication::processEvents();
            ASSERT_EQ(t.messages.asked.size(), 1u);
            EXPECT_EQ(t.messages.asked[0], "The note of Genesis 1:1 could not be stored; leave it anyway?");
            if (!leave) {
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(shownVerse(), "Genesis 1:1");
                EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 1:1");
                EXPECT_EQ(ui().cboBook->currentText(), "Genesis");
                EXPECT_EQ(ui().cboChapter->currentText(), "1");
                EXPECT_EQ(ui().cboVerse->currentText(), "1");
                EXPECT_EQ(pane(), "word");
                EXPECT_FALSE(noticeText().empty());
                // Kept, it is stored once the file takes it.
                letTheFileTakeIt();
                giveFocus(ui().txtNote);
                QTest::keyClick(ui().txtNote, Qt::Key_End);
                EXPECT_EQ(storedNote(1), "word");
                EXPECT_EQ(noticeText(), "");
            } else {
                EXPECT_EQ(storedNote(1), std::nullopt);
                if (c.shownAfterLeaving.empty()) {
                    EXPECT_FALSE(window->isVisible());
                } else {
                    EXPECT_EQ(shownVerse(), c.shownAfterLeaving);
                    EXPECT_EQ(pane(), " ") << "the note of the verse now shown";
                    EXPECT_EQ(noticeText(), "");
                    // What the file did not take is not tried again on the new verse.
                    letTheFileTakeIt();
                    window->close();
                    EXPECT_EQ(storedNote(1), std::nullopt);
                }
            }
            EXPECT_TRUE(t.messages.shown.empty());
            nextCase();
        }
    }
}

// In a query the page steps through the matches: on No it goes back to the match whose note the
// pane holds.
TEST_F(NoteNotStoredTest, InAQueryNoKeepsTheMatchWhoseNoteIsKept) {
    start(Cause::ImmediateLock);
    lock.reset();
    ui().cmdMain[5]->click();
    QCoreApplication::processEvents();
    frmQuery* dialog = ui().queryForm;
    ASSERT_TRUE(dialog);
    dialog->txtQuery[0]->setText("Genesis 1:2");
    dialog->cmdQuery[0]->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(t.program->QueryActive);
    const std::string first = shownVerse();
    ASSERT_EQ(first.rfind("Genesis 1:2", 0), 0u) << first;
    const long long firstId = t.program->MainRecordset.field(FieldID).toInteger();
    lock = std::make_unique<WriteLock>(file, "BEGIN IMMEDIATE");
    typeIntoNote("word");
    t.messages.answers = {false};
    spinDown();
    QApplication::processEvents();
    ASSERT_EQ(t.messages.asked.size(), 1u);
    EXPECT_EQ(t.messages.asked[0].toStdString(), "The note of " + first + " could not be stored; leave it anyway?");
    EXPECT_EQ(shownVerse(), first);
    EXPECT_EQ(pane(), "word");
    letTheFileTakeIt();
    spinDown();
    EXPECT_EQ(storedNote(static_cast<int>(firstId)), "word");
    EXPECT_NE(shownVerse(), first);
}

// With no verse shown (the file locked at start, or no database at all) the pane takes no text,
// and says why.
TEST_F(NoteNotStoredTest, WithNoVerseShownThePaneTakesNoText) {
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"a file locked at start",
         [this] {
             file = t.addTranslation(t.userFolder, "KJV.MDB", sampleVerses());
             lock = std::make_unique<WriteLock>(file, "BEGIN EXCLUSIVE");
         }},
        {"a file that is no database",
         [this] {
             file = t.userFolder + "/KJV.MDB";
             std::ofstream(file) << "not a database at all";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        showWindow();
        ASSERT_EQ(shownVerse(), "");
        giveFocus(ui().txtNote);
        QTest::keyClicks(ui().txtNote, "word");
        EXPECT_EQ(pane(), "");
        EXPECT_TRUE(ui().txtNote->isReadOnly());
        EXPECT_EQ(noticeText(), "No verse is shown, so there is no note to write.");
        nextCase();
    }
}

}  // namespace
}  // namespace quillora::test
