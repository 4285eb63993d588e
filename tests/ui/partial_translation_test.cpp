// SPDX-License-Identifier: GPL-2.0-or-later
// A translation file that holds only a part of the Bible (here Matthew 1 and 2), as the importer
// makes one on purpose: after switching to it, and after every choice of a book, chapter or
// verse it lacks, the page shows the nearest verse it holds and the boxes name that verse, in the
// reading window and in the compare window.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "frm_compare.h"
#include "reading_window.h"
#include "reference.h"

namespace quillora::test {
namespace {

// Matthew 1 (25 verses) and 2 (23), each text "RSV Matthew 2:3 text".
std::vector<FixtureVerse> matthewOneAndTwo() {
    std::vector<FixtureVerse> verses;
    for (const auto& [chapter, count] : {std::pair{1, 25}, std::pair{2, 23}})
        for (long long verse = 1; verse <= count; ++verse)
            verses.push_back({40, chapter, verse, "RSV " + sampleText(40, chapter, verse), std::nullopt});
    return verses;
}

class PartialTranslationTest : public ReadingWindowTest {
protected:
    // The reading window on the sample King James at Exodus 3:4; RSV.MDB holds Matthew 1 and 2.
    void SetUp() override {
        open();
        writeFixtureTranslation(t.userFolder + "/RSV.MDB", matthewOneAndTwo());
        startAt(2, 3, 4);
    }

    std::string mainBoxes() const {
        return (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                ui().cboVerse->currentText())
            .toStdString();
    }
    static std::string boxesOf(const frmCompare& compare) {
        return (compare.cboBook->currentText() + " " + compare.cboChapter->currentText() + ":" +
                compare.cboVerse->currentText())
            .toStdString();
    }
    // "book", "chapter", "verse" or "testament"
    QComboBox* mainBox(const std::string& name) const {
        if (name == "book") return ui().cboBook;
        if (name == "chapter") return ui().cboChapter;
        if (name == "verse") return ui().cboVerse;
        return ui().cmbTestament;
    }
};

TEST_F(PartialTranslationTest, TheReadingWindowShowsTheNearestVerseItHoldsAndItsBoxesNameIt) {
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_EQ(shownVerse(), "Matthew 1:1");
    EXPECT_EQ(mainBoxes(), "Matthew 1:1");
    EXPECT_EQ(ui().cboChapter->count(), 28);

    const struct {
        const char* box;
        QString choice;
        std::string shown;  // the page's first verse, which the boxes name too
    } steps[] = {
        {"chapter", "2", "Matthew 2:1"},
        {"verse", "40", "Matthew 2:23"},       // past the chapter's end
        {"book", "Exodus", "Matthew 1:1"},     // before every verse the file holds
        {"verse", "7", "Matthew 1:7"},
        {"book", "Mark", "Matthew 2:23"},      // after them: the last one
        {"chapter", "5", "Matthew 2:23"},      // a chapter it lacks
        {"chapter", "1", "Matthew 1:1"},
        {"testament", "Old", "Matthew 1:1"},
        {"testament", "New", "Matthew 1:1"},
        {"book", "Revelation", "Matthew 2:23"},
        {"testament", "Both", "Matthew 1:1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " " + step.choice.toStdString());
        choose(mainBox(step.box), step.choice);
        EXPECT_EQ(shownVerse(), step.shown);
        EXPECT_EQ(mainBoxes(), step.shown);
        EXPECT_EQ(referenceOf(t.program->MainRecordset).value_or(""), step.shown);
        EXPECT_TRUE(t.messages.shown.empty());
    }

    // The chapter and book keys find no chapter or book beyond these two: the page stays.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string shown;
    } keys[] = {
        {Qt::Key_PageDown, Qt::AltModifier, "Matthew 2:1"},
        {Qt::Key_PageDown, Qt::AltModifier, "Matthew 2:1"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Matthew 2:1"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Matthew 2:1"},
        {Qt::Key_PageUp, Qt::AltModifier, "Matthew 1:1"},
        {Qt::Key_Up, Qt::NoModifier, "Matthew 1:1"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(std::to_string(k.key) + " " + std::to_string(k.modifiers.toInt()));
        giveFocus(ui().txtFind);
        pressKey(k.key, k.modifiers);
        EXPECT_EQ(shownVerse(), k.shown);
        EXPECT_EQ(mainBoxes(), k.shown);
    }
}

// Paged off the end of the text, the page starts again at the first verse; so do the boxes.
TEST_F(PartialTranslationTest, PagingOffTheEndBringsTheBoxesToTheFirstVerse) {
    startAt(66, 22, 21);
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(shownVerse(), "Genesis 1:1");
    EXPECT_EQ(mainBoxes(), "Genesis 1:1");
}

TEST_F(PartialTranslationTest, TheCompareWindowShowsWhatItsFileHolds) {
    ui().mnuTool[1]->trigger();
    QCoreApplication::processEvents();
    frmCompare* compare = ui().compareForm.data();
    ASSERT_TRUE(compare);
    ASSERT_EQ(boxesOf(*compare), "Exodus 3:4");

    const auto firstLine = [&] { return compare->txtCompare->toPlainText().section('\n', 0, 0).toStdString(); };
    const auto expectPageFrom = [&](long long chapter, long long verse) {
        const QStringList lines = compare->txtCompare->toPlainText().split('\n');
        ASSERT_GE(lines.size(), t.program->VersesPerPage + 1);
        for (int n = 0; n <= t.program->VersesPerPage; ++n)
            EXPECT_EQ(lines[n].toStdString(), "Matthew " + std::to_string(chapter) + ":" + std::to_string(verse + n) +
                                                  " RSV " + sampleText(40, chapter, verse + n));
    };

    compare->mnuBible[2]->trigger();
    EXPECT_TRUE(t.messages.shown.empty());
    expectPageFrom(1, 1);
    EXPECT_EQ(boxesOf(*compare), "Matthew 1:1");

    const struct {
        const char* box;
        QString choice;
        std::string shown;
    } steps[] = {
        {"chapter", "2", "Matthew 2:1"},
        {"book", "Genesis", "Matthew 1:1"},
        {"book", "Luke", "Matthew 2:23"},
        {"chapter", "9", "Matthew 2:23"},
        {"verse", "30", "Matthew 2:23"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " " + step.choice.toStdString());
        QComboBox* box = std::string(step.box) == "book"      ? compare->cboBook
                         : std::string(step.box) == "chapter" ? compare->cboChapter
                                                              : compare->cboVerse;
        choose(box, step.choice);
        EXPECT_EQ(firstLine().substr(0, step.shown.size() + 1), step.shown + " ");
        EXPECT_EQ(boxesOf(*compare), step.shown);
    }
    // "Synchronize" from the reading window's Exodus 3:4.
    compare->cmdCompare->click();
    expectPageFrom(1, 1);
    EXPECT_EQ(boxesOf(*compare), "Matthew 1:1");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
