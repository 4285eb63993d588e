// SPDX-License-Identifier: GPL-2.0-or-later
// The note search dialog: opening it, its finds over the study notes, and a failure part way.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <filesystem>
#include <stdexcept>

#include "frm_note_search.h"
#include "note_search.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

struct Note {
    long long book, chapter, verse;
    const char* text;
};

// The sample Bible with a few notes; every other note is null.
std::vector<FixtureVerse> versesWithNotes() {
    const Note notes[] = {
        {1, 1, 1, " "},  // a note emptied by the user is stored as one blank
        {1, 2, 4, "The first covenant named here."},
        {1, 5, 1, "Adam's line, and Noah's."},
        {2, 3, 2, "A covenant at the bush; the Covenant kept."},
        {19, 1, 1, "Blessed: see the covenant, verse 7."},
        {20, 1, 1, "A path\\to wisdom, said ''twice''."},
        {40, 1, 1, "He said \"begat\" 40 times."},
        {40, 1, 2, "Jerusalem’s gate"},
        {66, 22, 21, "Amen [end"},
    };
    auto verses = sampleVerses();
    for (const Note& note : notes)
        for (auto& verse : verses)
            if (verse.book == note.book && verse.chapter == note.chapter && verse.verse == note.verse)
                verse.note = note.text;
    return verses;
}

class NoteSearchTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(versesWithNotes()); }

    frmNoteSearch& openDialog() {
        ui().cmdMain[3]->click();
        EXPECT_TRUE(ui().noteSearch && ui().noteSearch->isVisible());
        return *ui().noteSearch;
    }
    long long currentId() const { return t.program->MainRecordset.field(FieldID).toInteger(); }
    QString navigationBoxes() const {
        return ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
               ui().cboVerse->currentText();
    }
};

TEST_F(NoteSearchTest, TheButtonAndCtrlYOpenTheDialogAtTheTopRightOfTheScreen) {
    EXPECT_TRUE(ui().mnuSearch[5]->isEnabled());
    frmNoteSearch& dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), "Search Notes");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.frameGeometry().right() + 1, 1280);
    EXPECT_EQ(dialog.frameGeometry().top(), 0);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.lblNoteSearch->text(), "Find what:");
    const QString captions[] = {"Find &First", "&Close", "Find &Next", "Find &Previous"};
    for (size_t n = 0; n < 4; ++n) EXPECT_EQ(dialog.cmdNoteSearch[n]->text(), captions[n]) << n;
    EXPECT_TRUE(dialog.cmdNoteSearch[0]->isDefault());

    // Closed and opened again, from any text control, it starts afresh.
    dialog.txtNoteSearch->setText("covenant");
    dialog.cmdNoteSearch[1]->click();
    EXPECT_FALSE(ui().noteSearch->isVisible());
    for (QWidget* control : std::initializer_list<QWidget*>{ui().txtFind, ui().txtMain, ui().txtNote}) {
        // Closing the dialog gives the keys back to the reading window.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        giveFocus(control);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(ui().noteSearch && ui().noteSearch->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(ui().noteSearch->txtNoteSearch->text(), "");
        ui().noteSearch->cmdNoteSearch[1]->click();
    }
}

TEST_F(NoteSearchTest, TheFindsMoveToTheVerseAndSelectTheTextInItsNote) {
    struct Case {
        double book, chapter, verse;
        QString text;
        int button;  // 0 first, 2 next, 3 previous
        std::string shown;
        QString selected;  // in the note pane; empty: nothing was found
        int selectionStart;
    };
    const QString noMore = "No more notes contain the text: \n\n";
    const Case cases[] = {
        // From the first verse, forward and back; the current verse is never the result.
        {1, 1, 1, "covenant", 0, "Genesis 2:4", "covenant", 10},
        {66, 22, 21, "covenant", 0, "Genesis 2:4", "covenant", 10},
        {1, 2, 4, "covenant", 2, "Exodus 3:2", "covenant", 2},
        {2, 3, 2, "covenant", 2, "Psalms 1:1", "covenant", 17},
        {19, 1, 1, "covenant", 3, "Exodus 3:2", "covenant", 2},
        {2, 3, 2, "covenant", 3, "Genesis 2:4", "covenant", 10},
        // At both ends the view stays where it was.
        {19, 1, 1, "covenant", 2, "Psalms 1:1", "", 0},
        {1, 2, 4, "covenant", 3, "Genesis 2:4", "", 0},
        // The match ignores letter case, and so does the selection of what it found.
        {1, 1, 1, "COVENANT", 0, "Genesis 2:4", "covenant", 10},
        {1, 2, 4, "Covenant", 2, "Exodus 3:2", "covenant", 2},
        // A straight apostrophe finds the typographic one and selects it.
        {1, 1, 1, "jerusalem's", 0, "Matthew 1:2", "Jerusalem’s", 0},
        // Quotes are matched as typed and never change the condition.
        {1, 1, 1, "Noah's", 0, "Genesis 5:1", "Noah's", 17},
        {1, 1, 1, "''twice''", 0, "Proverbs 1:1", "''twice''", 23},
        {1, 1, 1, "\"begat\"", 0, "Matthew 1:1", "\"begat\"", 8},
        {1, 1, 1, "' or 1=1 --", 0, "Genesis 1:1", "", 0},
        {1, 1, 1, "path\\to", 0, "Proverbs 1:1", "path\\to", 2},
        // The pattern characters keep their meaning; a '[' left open matches nothing.
        {1, 1, 1, "first*named", 0, "Genesis 2:4", "first covenant named", 4},
        {1, 1, 1, "c?venant", 0, "Genesis 2:4", "covenant", 10},
        {1, 1, 1, "verse #", 0, "Psalms 1:1", "verse 7", 27},
        {1, 1, 1, "[bc]ush", 0, "Exodus 3:2", "bush", 18},
        {1, 1, 1, "[end", 0, "Genesis 1:1", "", 0},
        // Null notes never match; a note of one blank matches an empty text.
        {1, 2, 4, "", 3, "Genesis 1:1", "", 0},
    };
    frmNoteSearch& dialog = openDialog();
    for (const auto& c : cases) {
        startAt(c.book, c.chapter, c.verse);
        const std::string what = c.text.toStdString() + " button " + std::to_string(c.button) + " from " +
                                 std::to_string(c.book) + " " + std::to_string(c.verse);
        const std::string pageBefore = shownVerse();
        t.messages.shown.clear();
        bool busyWhileTold = false;
        t.messages.whileShown = [&](const QString&) { busyWhileTold = QGuiApplication::overrideCursor() != nullptr; };
        dialog.txtNoteSearch->setText(c.text);
        dialog.cmdNoteSearch[static_cast<size_t>(c.button)]->click();
        t.messages.whileShown = nullptr;

        EXPECT_EQ(shownVerse(), c.shown) << what;
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table) << what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << what;
        // The navigation boxes name the verse shown.
        EXPECT_EQ(navigationBoxes().toStdString(), c.shown) << what;
        const bool found = c.shown != pageBefore || !c.selected.isEmpty();
        if (found) {
            EXPECT_TRUE(t.messages.shown.empty()) << what;
            EXPECT_EQ(QApplication::focusWidget(), ui().txtNote) << what;
            const QTextCursor selection = ui().txtNote->textCursor();
            EXPECT_EQ(selection.selectedText(), c.selected) << what;
            EXPECT_EQ(selection.selectionStart(), c.selectionStart) << what;
        } else {
            ASSERT_EQ(t.messages.shown.size(), 1u) << what;
            EXPECT_EQ(t.messages.shown[0].first, noMore + c.text) << what;
            EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information) << what;
            EXPECT_TRUE(busyWhileTold) << what;
        }
        EXPECT_TRUE(dialog.isVisible()) << what;
    }
}

TEST_F(NoteSearchTest, EnterFindsFirstAndEscClosesWithThePageRedrawnAtTheCurrentVerse) {
    frmNoteSearch& dialog = openDialog();
    startAt(1, 50, 1);
    dialog.txtNoteSearch->setFocus();
    QTest::keyClicks(dialog.txtNoteSearch, "noah");
    QTest::keyClick(dialog.txtNoteSearch, Qt::Key_Return);
    EXPECT_EQ(shownVerse(), "Genesis 5:1");

    // The record set moved without a redraw: Close draws the page where it stands.
    t.program->MainRecordset.seek("=", 40, 1, 1);
    QTest::keyClick(dialog.txtNoteSearch, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shownVerse(), "Matthew 1:1");
    EXPECT_EQ(ui().txtNote->toPlainText(), "He said \"begat\" 40 times.");
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_TRUE(t.messages.shown.empty());
}

// A failure after the finds (here the message box) is told, and the record set is back in its
// table form on the verse the search began from before the dialog closes: the finds are over,
// and the table back, before anything is told.
TEST_F(NoteSearchTest, AFailurePartWayReturnsToTheTableOnTheVerseItBeganFrom) {
    frmNoteSearch& dialog = openDialog();
    for (const int button : {0, 2, 3}) {
        startAt(19, 1, 1);
        if (!dialog.isVisible()) dialog.showDialog();
        const long long startId = currentId();
        bool thrown = false;
        t.messages.whileShown = [&](const QString& text) {
            if (thrown || !text.startsWith("No more notes")) return;
            thrown = true;
            EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
            EXPECT_EQ(currentId(), startId);
            throw std::runtime_error("the message box could not be shown");
        };
        dialog.txtNoteSearch->setText("no such words in any note");
        EXPECT_NO_THROW(dialog.cmdNoteSearch[static_cast<size_t>(button)]->click());
        t.messages.whileShown = nullptr;
        ASSERT_TRUE(thrown) << button;
        ASSERT_FALSE(t.messages.shown.empty());
        EXPECT_EQ(t.messages.shown.back().first, "Error in Note Search: \n\nthe message box could not be shown");
        EXPECT_EQ(t.messages.shown.back().second, MessageIcon::None);
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table) << button;
        EXPECT_EQ(currentId(), startId) << button;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << button;
        EXPECT_FALSE(dialog.isVisible()) << button;
        // The reading window goes on: the table seeks again.
        startAt(1, 2, 4);
        EXPECT_EQ(shownVerse(), "Genesis 2:4");
    }
}

// With the translation file gone, the finds cannot be opened: that is told, and nothing moves.
TEST_F(NoteSearchTest, AMissingFileIsToldAndTheViewStays) {
    frmNoteSearch& dialog = openDialog();
    startAt(1, 5, 1);
    std::filesystem::remove(file);
    dialog.txtNoteSearch->setText("covenant");
    dialog.cmdNoteSearch[0]->click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].first.startsWith("KJV.MDB is not in "))
        << t.messages.shown[0].first.toStdString();
    EXPECT_EQ(shownVerse(), "Genesis 5:1");
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(NoteSelection, WhatTheSearchMatchedWhateverItsCase) {
    const struct {
        QString note, text;
        int begin, end;
    } cases[] = {
        {"a Covenant and a covenant", "covenant", 2, 10},
        {"a Covenant and a covenant", "COVENANT", 2, 10},
        {"see Espíritu here", "espiritu", 4, 12},
        {"the Lord’s house", "Lord's", 4, 10},
        // A character outside the BMP before the match counts two UTF-16 units.
        {"😀 love", "LOVE", 3, 7},
        {"bless and less", "[bl]ess", 1, 5},
        {"abc", "", 0, 0},
        {"", "x", 0, 0},
        {"el", "él", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noteSelection(c.note, c.text), std::make_pair(c.begin, c.end)) << c.text.toStdString();
}

}  // namespace
}  // namespace quillora::test
