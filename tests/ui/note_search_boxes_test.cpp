// SPDX-License-Identifier: GPL-2.0-or-later
// The note search and the reading window's place: the boxes follow the page a search moved, and
// closing the dialog without a search leaves a query's verses in force.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "frm_note_search.h"
#include "query_mode.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

class NoteSearchBoxesTest : public ReadingWindowTest {
protected:
    // The sample Bible with a note on Psalms 1:4.
    void SetUp() override {
        auto verses = sampleVerses();
        for (FixtureVerse& verse : verses)
            if (verse.book == 19 && verse.chapter == 1 && verse.verse == 4) verse.note = "chaff in the wind";
        open(verses);
    }

    frmNoteSearch& openDialog() {
        ui().cmdMain[3]->click();
        EXPECT_TRUE(ui().noteSearch && ui().noteSearch->isVisible());
        return *ui().noteSearch;
    }
    std::string boxes() const {
        return (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                ui().cboVerse->currentText())
            .toStdString();
    }
};

TEST_F(NoteSearchBoxesTest, TheBoxesFollowTheVerseASearchFound) {
    startAt(2, 3, 4);
    frmNoteSearch& dialog = openDialog();
    QTest::keyClicks(dialog.txtNoteSearch, "wind");
    QTest::keyClick(dialog.txtNoteSearch, Qt::Key_Return);
    ASSERT_EQ(shownVerse(), "Psalms 1:4");
    EXPECT_EQ(boxes(), "Psalms 1:4");
    EXPECT_EQ(ui().cboChapter->count(), 150);
    // The boxes act on the verse shown.
    choose(ui().cboVerse, "5");
    EXPECT_EQ(shownVerse(), "Psalms 1:5");
}

TEST_F(NoteSearchBoxesTest, ClosingWithoutASearchKeepsTheQuery) {
    // The verses whose number ends in 1: Genesis 1:21, 1:31, 2:1, 2:11, ...
    t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*1 text*'";
    ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    ASSERT_EQ(shownVerse(), "Genesis 1:21");
    frmNoteSearch& dialog = openDialog();
    QTest::keyClick(dialog.txtNoteSearch, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Dynaset);
    EXPECT_EQ(shownVerse(), "Genesis 1:21");

    // Page Down steps eleven matching verses, not eleven verses of the text.
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(shownVerse(), "Genesis 50:21");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
