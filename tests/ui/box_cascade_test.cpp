// SPDX-License-Identifier: GPL-2.0-or-later
// The book, chapter and verse boxes over a file that lacks books, chapters and verses: a choice
// seeks the place the boxes name or the nearest verse the file holds, and the boxes then name the
// verse the page shows, by the same rules in the reading window and in the compare window; a
// verse beyond the verse list grows the list so that the box can name it.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

#include "box_cascade.h"
#include "engine.h"
#include "frm_compare.h"
#include "reading_window.h"
#include "reference.h"
#include "user_input.h"
#include "verse_text_cache.h"

namespace quillora::test {
namespace {

// Genesis 1:1-3 and 3:1-2 (no chapter 2), Psalm 119:175-176 (past the verse list's 175) and
// Matthew 1:1-3; no Exodus, no other book.
std::vector<FixtureVerse> gappedVerses() {
    std::vector<FixtureVerse> verses;
    const auto add = [&](long long book, long long chapter, long long first, long long last) {
        for (long long verse = first; verse <= last; ++verse)
            verses.push_back({book, chapter, verse, sampleText(book, chapter, verse), std::nullopt});
    };
    add(1, 1, 1, 3);
    add(1, 3, 1, 2);
    add(19, 119, 175, 176);
    add(40, 1, 1, 3);
    return verses;
}

std::string boxesText(const QComboBox& book, const QComboBox& chapter, const QComboBox& verse) {
    return (book.currentText() + " " + chapter.currentText() + ":" + verse.currentText()).toStdString();
}

// The cascade alone, over boxes of its own and a table of the file.
class BoxCascadeTest : public ::testing::Test {
protected:
    void open(const std::vector<FixtureVerse>& verses) {
        const std::string path = folder.file("GAPS.MDB");
        writeFixtureTranslation(path, verses);
        database = Database::open(path, &cache);
        records = database.openTable();
        records.setIndex("VerseIndex");
        cascade.fillBookList();
        cascade.fillVerseList();
    }
    QComboBox* box(NavigationBox which) {
        return which == NavigationBox::Book ? &bookBox : which == NavigationBox::Chapter ? &chapterBox : &verseBox;
    }
    // A choice as a box's handler meets it: the entry chosen, then the cascade, then the boxes on
    // the verse found.
    void choose(NavigationBox which, const QString& entry) {
        QComboBox* chosen = box(which);
        const int index = chosen->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        chosen->setCurrentIndex(index);
        cascade.seekChoice(which);
    }
    std::string boxes() const { return boxesText(bookBox, chapterBox, verseBox); }

    TempFolder folder;
    VerseTextCache cache;
    Database database;
    Recordset records;
    QComboBox bookBox, chapterBox, verseBox;
    BoxCascade cascade{records, bookBox, chapterBox, verseBox};
};

TEST_F(BoxCascadeTest, AChoiceSeeksTheVerseOrTheNearestOneAndTheBoxesNameIt) {
    open(gappedVerses());
    using B = NavigationBox;
    const struct {
        B box;
        QString entry;
        std::string found;  // the current verse, which the boxes name afterwards
        int chapters;       // the chapter list's length then
    } steps[] = {
        {B::Book, "Genesis", "Genesis 1:1", 50},
        {B::Chapter, "2", "Genesis 1:3", 50},  // a chapter the file lacks: the verse before it
        {B::Chapter, "3", "Genesis 3:1", 50},
        {B::Verse, "9", "Genesis 3:2", 50},    // past the chapter's end
        {B::Book, "Exodus", "Genesis 3:2", 50},  // a book it lacks: the boxes go back with the verse
        {B::Book, "Matthew", "Matthew 1:1", 28},
        {B::Verse, "2", "Matthew 1:2", 28},
        {B::Book, "Revelation", "Matthew 1:3", 28},  // after every verse: the last one
        {B::Book, "Psalms", "Genesis 3:2", 50},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entry.toStdString());
        choose(step.box, step.entry);
        EXPECT_EQ(referenceOf(records).value_or("none"), step.found);
        cascade.showCurrentVerse();
        EXPECT_EQ(boxes(), step.found);
        EXPECT_EQ(chapterBox.count(), step.chapters);
        EXPECT_EQ(bookBox.count(), 66);
        EXPECT_EQ(verseBox.count(), 175);
    }
}

TEST_F(BoxCascadeTest, APlaceIsShownWithItsListsFilledAndAVerseBeyondTheListGrowsIt) {
    open(gappedVerses());
    cascade.showPlace({1, 3, 2});
    const struct {
        VersePlace place;
        std::string boxes;
        int chapters, verses;
    } cases[] = {
        {{40, 1, 3}, "Matthew 1:3", 28, 175},
        {{19, 119, 176}, "Psalms 119:176", 150, 181},  // five numbers to spare past the verse
        {{19, 119, 175}, "Psalms 119:175", 150, 181},  // a grown list stays
        {{0, 1, 1}, "Psalms 119:175", 150, 181},       // no book: the boxes stay
        {{67, 1, 1}, "Psalms 119:175", 150, 181},
        {{2, 3, 4}, "Exodus 3:4", 40, 181},            // shown even where the file has nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        cascade.showPlace(c.place);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(chapterBox.count(), c.chapters);
        EXPECT_EQ(verseBox.count(), c.verses);
    }
    // Shown, the place runs no handler and moves nothing.
    EXPECT_EQ(referenceOf(records).value_or("none"), "Genesis 1:1");
}

// Without a verse to go to, the boxes still read what was chosen, the boxes below at their first
// entry, and the current verse shown changes nothing.
TEST_F(BoxCascadeTest, OnAFileWithoutVersesTheBoxesReadTheChoice) {
    open({});
    choose(NavigationBox::Book, "Genesis");
    choose(NavigationBox::Chapter, "3");
    choose(NavigationBox::Verse, "7");
    ASSERT_EQ(boxes(), "Genesis 3:7");
    choose(NavigationBox::Book, "Exodus");
    EXPECT_EQ(boxes(), "Exodus 1:1");
    EXPECT_EQ(chapterBox.count(), 40);
    EXPECT_FALSE(referenceOf(records).has_value());
    cascade.showCurrentVerse();
    EXPECT_EQ(boxes(), "Exodus 1:1");
}

// The two windows on the same file, their boxes worked from the keyboard: both follow the one rule.
class BoxesInWindowsTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open(gappedVerses());
        startAt(1, 1, 1);
    }

    // The entry typed into the box, as a user picks one from the keyboard: the box has the focus
    // and goes to the entry its letters begin (the first letter searching past the entry shown),
    // each letter choosing the entry it reaches.
    static void pick(QComboBox& box, const QString& entry) {
        box.setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &box) << box.objectName().toStdString();
        const int interval = QApplication::keyboardInputInterval();
        // A pause, so that the letters begin a search of their own ...
        QTest::qWait(interval + 50);
        typeTextIn(*box.window(), entry.left(1));
        // ... and make one however slowly a busy machine delivers them.
        QApplication::setKeyboardInputInterval(60000);
        typeTextIn(*box.window(), entry.mid(1));
        QApplication::setKeyboardInputInterval(interval);
    }
};

TEST_F(BoxesInWindowsTest, BothWindowsGoToTheNearestVerseAndTheirBoxesNameIt) {
    struct Boxes {
        QComboBox *book, *chapter, *verse;
        std::function<std::string()> firstShown;  // the reference the page begins with
    };
    const struct {
        const char* box;
        QString entry;
        std::string shown;
        int chapters;
    } steps[] = {
        {"chapter", "2", "Genesis 1:3", 50},     // a chapter the file lacks: the verse before it
        {"verse", "40", "Genesis 1:3", 50},      // past the chapter's end
        {"chapter", "3", "Genesis 3:1", 50},
        {"verse", "9", "Genesis 3:2", 50},
        {"book", "Exodus", "Genesis 3:2", 50},   // a book it lacks
        {"book", "Matthew", "Matthew 1:1", 28},  // passing Malachi, which it lacks too
        {"verse", "3", "Matthew 1:3", 28},
        {"book", "Revelation", "Matthew 1:3", 28},  // after every verse: the last one
        {"book", "Psalms", "Genesis 3:2", 50},
    };

    for (const bool compareWindow : {false, true}) {
        SCOPED_TRACE(compareWindow ? "compare window" : "reading window");
        Boxes boxes{ui().cboBook, ui().cboChapter, ui().cboVerse, [this] { return shownVerse(); }};
        if (compareWindow) {
            startAt(1, 1, 1);
            ui().mnuTool[1]->trigger();
            QCoreApplication::processEvents();
            frmCompare* compare = ui().compareForm.data();
            ASSERT_TRUE(compare);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
            boxes = {compare->cboBook, compare->cboChapter, compare->cboVerse, [compare] {
                         const QString page = compare->txtCompare->toPlainText();
                         return page.left(page.indexOf(' ', page.indexOf(':'))).toStdString();
                     }};
        }
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.box) + " " + step.entry.toStdString());
            const std::string box = step.box;
            pick(*(box == "book" ? boxes.book : box == "chapter" ? boxes.chapter : boxes.verse), step.entry);
            EXPECT_EQ(boxes.firstShown(), step.shown);
            EXPECT_EQ(boxesText(*boxes.book, *boxes.chapter, *boxes.verse), step.shown);
            EXPECT_EQ(boxes.chapter->count(), step.chapters);
        }
        EXPECT_TRUE(t.messages.shown.empty());
    }
}

// Psalm 119:176 lies past the verse list: the reading window's boxes name it, and the compare
// window, opened and synchronized there, names it and shows it too.
TEST_F(BoxesInWindowsTest, AVerseBeyondTheVerseListIsNamedInBothWindows) {
    startAt(19, 119, 176);
    EXPECT_EQ(boxesText(*ui().cboBook, *ui().cboChapter, *ui().cboVerse), "Psalms 119:176");
    ui().mnuTool[1]->trigger();
    QCoreApplication::processEvents();
    frmCompare* compare = ui().compareForm.data();
    ASSERT_TRUE(compare);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
    const auto compareBoxes = [compare] { return boxesText(*compare->cboBook, *compare->cboChapter, *compare->cboVerse); };
    EXPECT_EQ(compareBoxes(), "Psalms 119:176");
    clickOn(*compare->cmdCompare);
    EXPECT_EQ(compare->txtCompare->toPlainText().section(' ', 0, 1).toStdString(), "Psalms 119:176");
    EXPECT_EQ(compareBoxes(), "Psalms 119:176");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
