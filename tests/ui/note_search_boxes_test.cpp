// The note search and the reading window's place: the boxes follow the page a search moved.
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "frm_note_search.h"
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
        window->cmdMain[3]->click();
        EXPECT_TRUE(window->noteSearch && window->noteSearch->isVisible());
        return *window->noteSearch;
    }
    std::string boxes() const {
        return (window->cboBook->currentText() + " " + window->cboChapter->currentText() + ":" +
                window->cboVerse->currentText())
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
    EXPECT_EQ(window->cboChapter->count(), 150);
    // The boxes act on the verse shown.
    choose(window->cboVerse, "5");
    EXPECT_EQ(shownVerse(), "Psalms 1:5");
}

}  // namespace
}  // namespace quillora::test
