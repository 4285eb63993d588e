// SPDX-License-Identifier: GPL-2.0-or-later
// The compare window on two translations: opening on the reading window's verse, the boxes'
// cascade and the verse step-down, the book bar and its fly-out, the spin arrows at both ends,
// "Synchronize", its own "Change Bible" menu with a missing and a broken file, tiling and the
// reading window's placement restored, Ctrl+T opening afresh, and its connection; then the whole
// King James beside the World English Bible, whose verses differ.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <filesystem>

#include "caption.h"
#include "compare_layout.h"
#include "frm_compare.h"
#include "reading_window.h"
#include "reference.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

class CompareWindowTest : public ReadingWindowTest {
protected:
    // The reading window on the King James fixture at Exodus 3:4, an RSV beside it.
    void SetUp() override {
        open(sampleVersesOf("KJV"));
        writeFixtureTranslation(t.userFolder + "/RSV.MDB", sampleVersesOf("RSV"));
        startAt(2, 3, 4);
    }

    frmCompare* openCompare() {
        ui().mnuTool[1]->trigger();
        QCoreApplication::processEvents();
        return ui().compareForm.data();
    }

    QStringList compareLines(const frmCompare* compare) const {
        QStringList lines = compare->txtCompare->toPlainText().split('\n');
        while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }
    std::string compareFirst(const frmCompare* compare) const {
        return compareLines(compare).value(0).toStdString();
    }
    std::string boxes(const frmCompare* compare) const {
        return (compare->cboBook->currentText() + " " + compare->cboChapter->currentText() + ":" +
                compare->cboVerse->currentText())
            .toStdString();
    }
    // "book", "chapter" or "verse"
    static QComboBox* boxNamed(const frmCompare* compare, const std::string& box) {
        return box == "book" ? compare->cboBook : box == "chapter" ? compare->cboChapter : compare->cboVerse;
    }
    int checkedEntry(const frmCompare* compare) const {
        int checked = -1;
        for (int entry = 0; entry < 9; ++entry)
            if (compare->mnuBible[static_cast<size_t>(entry)]->isChecked()) {
                EXPECT_EQ(checked, -1) << "two entries checked";
                checked = entry;
            }
        return checked;
    }
    // The reading window is where it was: page, record and boxes.
    void expectMainAt(const std::string& reference) {
        EXPECT_EQ(shownVerse(), reference);
        EXPECT_EQ(referenceOf(t.program->MainRecordset).value_or(""), reference);
        const std::string mainBoxes = (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() +
                                       ":" + ui().cboVerse->currentText())
                                          .toStdString();
        EXPECT_EQ(mainBoxes, reference);
    }
};

TEST_F(CompareWindowTest, OpensOnTheReadingWindowsVerseAndTranslation) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    EXPECT_EQ(captionOf(*compare), "Quillora: King James");
    EXPECT_EQ(checkedEntry(compare), 1);
    const QStringList lines = compareLines(compare);
    ASSERT_EQ(lines.size(), t.program->VersesPerPage + 1);
    for (int n = 0; n < lines.size(); ++n)
        EXPECT_EQ(lines[n].toStdString(), "Exodus 3:" + std::to_string(4 + n) + " KJV Exodus 3:" +
                                              std::to_string(4 + n) + " text");
    EXPECT_EQ(boxes(compare), "Exodus 3:4");
    EXPECT_EQ(compare->cboBook->count(), 66);
    EXPECT_EQ(compare->cboChapter->count(), 40);
    EXPECT_EQ(compare->cboVerse->count(), 175);
    EXPECT_EQ(compare->scrMain->value(), 1);
    EXPECT_FALSE(compare->hasOwnDatabase());
    EXPECT_EQ(compare->txtCompare->font().family(), ui().txtMain->font().family());
    EXPECT_TRUE(t.messages.shown.empty());
    expectMainAt("Exodus 3:4");
}

TEST_F(CompareWindowTest, EveryBookNameFitsItsBookBox) {
    frmCompare* compare = openCompare();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(bookNamesCutOffIn(*compare->cboBook), std::vector<std::string>{});
}

TEST_F(CompareWindowTest, TheBoxesCascadeAndStepDownWithoutMovingTheReadingWindow) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    const struct {
        const char* box;
        QString choice;
        std::string page;   // the page's first reference
        std::string boxes;  // what the boxes read then
        int chapters;
    } steps[] = {
        {"book", "Psalms", "Psalms 1:1", "Psalms 1:1", 150},
        {"chapter", "150", "Psalms 150:1", "Psalms 150:1", 150},
        {"verse", "40", "Psalms 150:6", "Psalms 150:6", 150},  // the chapter's last verse
        {"verse", "3", "Psalms 150:3", "Psalms 150:3", 150},
        // A chapter or a book this file lacks: the nearest verse before it.
        {"chapter", "3", "Psalms 1:6", "Psalms 1:6", 150},
        {"book", "Leviticus", "Exodus 3:22", "Exodus 3:22", 40},
        {"book", "Genesis", "Genesis 1:1", "Genesis 1:1", 50},
        {"verse", "175", "Genesis 1:31", "Genesis 1:31", 50},
        {"chapter", "50", "Genesis 50:1", "Genesis 50:1", 50},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " " + step.choice.toStdString());
        choose(boxNamed(compare, step.box), step.choice);
        EXPECT_EQ(compareFirst(compare).substr(0, step.page.size() + 1), step.page + " ");
        EXPECT_EQ(boxes(compare), step.boxes);
        EXPECT_EQ(compare->cboChapter->count(), step.chapters);
        EXPECT_EQ(compare->cboVerse->count(), 175);
        expectMainAt("Exodus 3:4");
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(CompareWindowTest, TheBookBarAndItsFlyOut) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    compare->resize(900, 600);
    QCoreApplication::processEvents();
    compare->scrMain_Scroll(19);
    EXPECT_TRUE(compare->cmdFlyOut->isVisible());
    EXPECT_EQ(compare->cmdFlyOut->text(), "Psalms");
    EXPECT_EQ(compare->cmdFlyOut->geometry().right() + 1, compare->scrMain->x());
    compare->scrMain->setValue(19);
    EXPECT_FALSE(compare->cmdFlyOut->isVisible());
    EXPECT_EQ(compareFirst(compare).substr(0, 11), "Psalms 1:1 ");
    EXPECT_EQ(boxes(compare), "Psalms 1:1");
    expectMainAt("Exodus 3:4");
    // The boxes leave the bar where the user put it.
    choose(compare->cboBook, "Exodus");
    EXPECT_EQ(compare->scrMain->value(), 19);
}

TEST_F(CompareWindowTest, TheSpinArrowsStepOneVerseAndStopAtBothEnds) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(compareFirst(compare).substr(0, 11), "Exodus 3:5 ");
    emit compare->SpinQuery->spinUp();
    EXPECT_EQ(compareFirst(compare).substr(0, 11), "Exodus 3:4 ");
    EXPECT_TRUE(t.messages.shown.empty());

    // This file's Revelation begins at chapter 22: the boxes cannot reach it, "Synchronize" can.
    startAt(66, 22, 21);
    compare->cmdCompare->click();
    EXPECT_EQ(compareLines(compare).size(), 1);
    emit compare->SpinQuery->spinDown();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "There are no more verses");
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::None);
    EXPECT_EQ(compareFirst(compare).substr(0, 17), "Revelation 22:21 ");
    emit compare->SpinQuery->spinUp();
    EXPECT_EQ(compareFirst(compare).substr(0, 17), "Revelation 22:20 ");

    // The bar on Amos, which this file lacks: the nearest verse before it.
    compare->scrMain->setValue(30);
    EXPECT_EQ(compareFirst(compare).substr(0, 14), "Proverbs 1:33 ");
    EXPECT_EQ(boxes(compare), "Proverbs 1:33");

    t.messages.shown.clear();
    choose(compare->cboBook, "Genesis");
    emit compare->SpinQuery->spinUp();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "You are at the beginning");
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::None);
    EXPECT_EQ(compareFirst(compare).substr(0, 12), "Genesis 1:1 ");
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(compareFirst(compare).substr(0, 12), "Genesis 1:2 ");
    expectMainAt("Revelation 22:21");
}

TEST_F(CompareWindowTest, SynchronizeFollowsTheReadingWindowWithOneCopyOfEachList) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    startAt(20, 1, 5);
    // The compare window follows only when told.
    EXPECT_EQ(compareFirst(compare).substr(0, 11), "Exodus 3:4 ");
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        compare->cmdCompare->click();
        EXPECT_EQ(compare->cboBook->count(), 66);
        EXPECT_EQ(compare->cboChapter->count(), 31);
        EXPECT_EQ(compare->cboVerse->count(), 175);
        EXPECT_EQ(boxes(compare), "Proverbs 1:5");
        EXPECT_EQ(compareFirst(compare), "Proverbs 1:5 KJV Proverbs 1:5 text");
        EXPECT_TRUE(compare->hasOwnDatabase());
    }
    // Enter presses "Synchronize"; Esc closes.
    startAt(40, 1, 3);
    compare->txtCompare->setFocus();
    QTest::keyClick(compare->txtCompare, Qt::Key_Return);
    EXPECT_EQ(compareFirst(compare).substr(0, 12), "Matthew 1:3 ");
    QTest::keyClick(compare->txtCompare, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui().compareForm && ui().compareForm->isVisible());
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(CompareWindowTest, ChangeBibleOpensItsOwnTranslationOrStaysAsItWas) {
    makeGarbageFile(t.systemFolder + "/MODERN.MDB");
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    const QString plugin =
        "The plugin requested has not been downloaded. Get your free copy from "
        "https://crosswire.org/sword/modules/";
    const struct {
        const char* what;
        int entry;
        QString message;  // its beginning; empty: none
        int checked;
        std::string page;
        QString caption;
    } changes[] = {
        {"RSV", 2, "", 2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"Darby, missing", 3,
         QString::fromStdString("DARBY.MDB is not in " + t.currentFolder + "/, " + t.userFolder + "/ or " +
                                t.systemFolder + "/.\r\n\r\n"),
         2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"NIV, broken", 0, "Database Assign Error: ", 2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"ASV", 4, plugin, 2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"Strong's", 8, plugin, 2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"RSV again", 2, "", 2, "Exodus 3:4 RSV Exodus 3:4 text", "Quillora: RSV"},
        {"King James", 1, "", 1, "Exodus 3:4 KJV Exodus 3:4 text", "Quillora: King James"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        t.messages.shown.clear();
        compare->mnuBible[static_cast<size_t>(change.entry)]->trigger();
        if (change.message.isEmpty()) {
            EXPECT_TRUE(t.messages.shown.empty());
        } else {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_TRUE(t.messages.shown[0].first.startsWith(change.message)) << t.messages.shown[0].first.toStdString();
        }
        EXPECT_EQ(checkedEntry(compare), change.checked);
        EXPECT_EQ(compare->CompareTranslation, change.checked);
        EXPECT_EQ(compareFirst(compare), change.page);
        EXPECT_EQ(captionOf(*compare), change.caption);
        // The reading window keeps its translation.
        EXPECT_EQ(t.program->CurrentTranslation, 1);
        EXPECT_EQ(ui().mnuBible[1]->isChecked(), true);
        expectMainAt("Exodus 3:4");
    }
    // After the failures, every move still works.
    compare->mnuBible[0]->trigger();
    t.messages.shown.clear();
    emit compare->SpinQuery->spinDown();
    choose(compare->cboBook, "Matthew");
    compare->scrMain->setValue(66);
    compare->cmdCompare->click();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(compareFirst(compare), "Exodus 3:4 KJV Exodus 3:4 text");
}

TEST_F(CompareWindowTest, TilingAndTheReadingWindowsPlacementRestored) {
    window->showNormal();
    window->move(100, 80);
    window->resize(900, 700);
    QCoreApplication::processEvents();
    const QRect before = window->geometry();
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    // One above the other: the upper half, and the rest below it overlapping by 10 twips.
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1280, 512));
    EXPECT_EQ(compare->frameGeometry(), QRect(0, 511, 1280, 512));
    compare->mnuTile[1]->trigger();
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 640, 1001));
    EXPECT_EQ(compare->frameGeometry(), QRect(640, 0, 640, 1001));
    compare->mnuTile[0]->trigger();
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 1280, 512));
    compare->mnuExit->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), before);

    // Maximised, the reading window is neither tiled nor put back.
    window->showMaximized();
    QCoreApplication::processEvents();
    const QRect maximised = window->geometry();
    compare = openCompare();
    ASSERT_TRUE(compare);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->geometry(), maximised);
    const QRect compareBefore = compare->geometry();
    compare->mnuTile[1]->trigger();
    EXPECT_EQ(compare->geometry(), compareBefore);
    compare->Command1->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
}

TEST_F(CompareWindowTest, CtrlTOpensItAfresh) {
    window->showNormal();
    window->move(100, 80);
    window->resize(900, 700);
    QCoreApplication::processEvents();
    const QRect before = window->geometry();
    const QPoint framePosition = window->pos();
    frmCompare* first = openCompare();
    ASSERT_TRUE(first);
    QPointer<frmCompare> firstGuard = first;
    first->mnuBible[2]->trigger();
    choose(first->cboBook, "Psalms");
    startAt(20, 1, 5);
    QApplication::setActiveWindow(window.get());
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    frmCompare* second = ui().compareForm.data();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(!firstGuard || !firstGuard->isVisible());
    EXPECT_EQ(captionOf(*second), "Quillora: King James");
    EXPECT_EQ(checkedEntry(second), 1);
    EXPECT_EQ(compareFirst(second), "Proverbs 1:5 KJV Proverbs 1:5 text");
    // The first window put the reading window back before the second one tiled it.
    const Screen& screen = t.program->screen;
    EXPECT_EQ(second->SavedMainPlacement.left, framePosition.x() * screen.twipsPerPixelX());
    EXPECT_EQ(second->SavedMainPlacement.height, before.height() * screen.twipsPerPixelY());
    second->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry(), before);
}

// Opened on the reading window's database, the compare window keeps reading it after the
// reading window changes translation; its own connection goes with the window. A note written in
// the reading window meanwhile is in the file, whatever the compare window does.
TEST_F(CompareWindowTest, ItsConnectionOutlivesTheReadingWindowsSwitchAndGoesWithTheWindow) {
    // A note written and emptied again takes the file into the log, whose files stay while a
    // connection has it open.
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "x");
    QTest::keyClick(ui().txtNote, Qt::Key_Backspace);
    ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    ui().mnuBible[2]->trigger();
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_TRUE(std::filesystem::exists(file + "-wal"));
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(compareFirst(compare), "Exodus 3:5 KJV Exodus 3:5 text");
    compare->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));

    ui().mnuBible[1]->trigger();
    compare = openCompare();
    compare->cmdCompare->click();
    ASSERT_TRUE(compare->hasOwnDatabase());
    QApplication::setActiveWindow(window.get());
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "kept");
    compare->cmdCompare->click();
    choose(compare->cboBook, "Exodus");
    compare->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(storedNote(1), std::optional<std::string>("kept"));
    EXPECT_TRUE(t.messages.shown.empty());
}

// The reading window on the whole King James and the World English Bible as the RSV: two real
// texts whose verses do not all match. The WEB has no Romans 16:25-27 (its module keeps the
// doxology in 14:23) and no Acts 8:37; the importer leaves such verses out.
class CompareRealTranslationsTest : public CompareWindowTest {
protected:
    void SetUp() override {
        web = t.userFolder + "/RSV.MDB";
        std::filesystem::copy_file(webPath(), web);
        file = t.userFolder + "/KJV.MDB";
        std::filesystem::copy_file(kjvPath(), file);
        showWindow();
    }

    std::string pageOf(const frmCompare* compare) const {
        return (compareLines(compare).join('\n') + '\n').toStdString();
    }
    int pageLines() const { return static_cast<int>(t.program->VersesPerPage) + 1; }

    // The compare window open on the WEB at the reading window's verse.
    frmCompare* openOnWeb(double book, double chapter, double verse) {
        startAt(book, chapter, verse);
        frmCompare* compare = openCompare();
        if (!compare) return nullptr;
        compare->mnuBible[2]->trigger();
        return compare;
    }

    std::string web;
};

TEST_F(CompareRealTranslationsTest, OpensOnTheReadingWindowsVerseAndReadsTheOtherText) {
    startAt(43, 3, 16);
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    EXPECT_EQ(captionOf(*compare), "Quillora: King James");
    EXPECT_EQ(pageOf(compare), pageIn(file, 43, 3, 16, pageLines()));
    EXPECT_EQ(boxes(compare), "John 3:16");
    compare->mnuBible[2]->trigger();
    EXPECT_EQ(captionOf(*compare), "Quillora: World English Bible with Deuterocanon");
    EXPECT_EQ(compare->records().recordCount(), 31095);
    EXPECT_EQ(pageOf(compare), pageIn(web, 43, 3, 16, pageLines()));
    EXPECT_EQ(compareFirst(compare).substr(0, 59), "John 3:16 For God so loved the world, that he gave his only");
    EXPECT_EQ(boxes(compare), "John 3:16");
    EXPECT_TRUE(t.messages.shown.empty());
    expectMainAt("John 3:16");
}

// The boxes on the WEB, where a chapter lacks verses the King James has.
TEST_F(CompareRealTranslationsTest, TheBoxesCascadeAndStepDownToTheVersesTheWebHas) {
    frmCompare* compare = openOnWeb(1, 1, 1);
    ASSERT_TRUE(compare);
    const struct {
        const char* box;
        QString choice;
        std::string shown;  // the page's first verse, and what the boxes read then
        int chapters;
    } steps[] = {
        {"book", "Romans", "Romans 1:1", 16},
        {"chapter", "16", "Romans 16:1", 16},
        {"verse", "27", "Romans 16:24", 16},  // 25 to 27 are not in this text
        {"verse", "25", "Romans 16:24", 16},
        {"verse", "23", "Romans 16:23", 16},
        {"chapter", "14", "Romans 14:1", 16},
        {"verse", "26", "Romans 14:23", 16},  // where this text keeps the doxology
        {"book", "Acts", "Acts 1:1", 28},
        {"chapter", "8", "Acts 8:1", 28},
        {"verse", "37", "Acts 8:36", 28},
        {"book", "John III", "John III 1:1", 1},
        {"verse", "175", "John III 1:14", 1},
        {"book", "Psalms", "Psalms 1:1", 150},
        {"chapter", "119", "Psalms 119:1", 150},
        {"verse", "175", "Psalms 119:175", 150},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " " + step.choice.toStdString());
        choose(boxNamed(compare, step.box), step.choice);
        EXPECT_EQ(compareFirst(compare).substr(0, step.shown.size() + 1), step.shown + " ");
        EXPECT_EQ(boxes(compare), step.shown);
        EXPECT_EQ(compare->cboChapter->count(), step.chapters);
        EXPECT_EQ(compare->cboVerse->count(), 175);
    }
    choose(compare->cboBook, "Romans");
    choose(compare->cboChapter, "14");
    choose(compare->cboVerse, "23");
    EXPECT_TRUE(compareFirst(compare).ends_with("to whom be the glory forever! Amen."));
    EXPECT_TRUE(t.messages.shown.empty());
    expectMainAt("Genesis 1:1");
}

// "Synchronize" from a King James verse the WEB lacks shows the last verse before it that the
// WEB has, as the verse box does; pressed twice, each box holds one copy of its list.
TEST_F(CompareRealTranslationsTest, SynchronizeOnAVerseTheWebLacksStepsDown) {
    frmCompare* compare = openOnWeb(1, 1, 1);
    ASSERT_TRUE(compare);
    const struct {
        long long book, chapter, verse;
        std::string shown;
        int chapters;
    } cases[] = {
        {45, 16, 27, "Romans 16:24", 16},
        {45, 16, 25, "Romans 16:24", 16},
        {44, 8, 37, "Acts 8:36", 28},
        {44, 8, 38, "Acts 8:38", 28},
        {64, 1, 14, "John III 1:14", 1},
        {1, 1, 1, "Genesis 1:1", 50},
    };
    for (const auto& c : cases) {
        const std::string reading = std::string(bookName(c.book)) + " " + std::to_string(c.chapter) + ":" +
                                    std::to_string(c.verse);
        SCOPED_TRACE(reading);
        startAt(static_cast<double>(c.book), static_cast<double>(c.chapter), static_cast<double>(c.verse));
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            compare->cmdCompare->click();
            EXPECT_EQ(captionOf(*compare), "Quillora: World English Bible with Deuterocanon");
            EXPECT_EQ(compare->cboBook->count(), 66);
            EXPECT_EQ(compare->cboChapter->count(), c.chapters);
            EXPECT_EQ(compare->cboVerse->count(), 175);
            EXPECT_EQ(boxes(compare), c.shown);
            const auto colon = c.shown.rfind(':');
            EXPECT_EQ(pageOf(compare),
                      pageIn(web, c.book, c.chapter, std::stoll(c.shown.substr(colon + 1)), pageLines()));
        }
        expectMainAt(reading);
    }
    // Changing back to the King James there opens it at the verse the boxes show.
    startAt(45, 16, 27);
    compare->cmdCompare->click();
    compare->mnuBible[1]->trigger();
    EXPECT_EQ(compareFirst(compare).substr(0, 13), "Romans 16:24 ");
    // And the King James's last verses of the chapter, changed to the WEB, step down in it.
    choose(compare->cboVerse, "27");
    EXPECT_EQ(compareFirst(compare).substr(0, 13), "Romans 16:27 ");
    compare->mnuBible[2]->trigger();
    EXPECT_EQ(compareFirst(compare).substr(0, 13), "Romans 16:24 ");
    EXPECT_EQ(boxes(compare), "Romans 16:24");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(CompareRealTranslationsTest, TheSpinArrowsCrossTheMissingVersesAndStopAtBothEnds) {
    frmCompare* compare = openOnWeb(44, 8, 36);
    ASSERT_TRUE(compare);
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(compareFirst(compare).substr(0, 10), "Acts 8:38 ");
    emit compare->SpinQuery->spinUp();
    EXPECT_EQ(compareFirst(compare).substr(0, 10), "Acts 8:36 ");
    choose(compare->cboBook, "Romans");
    choose(compare->cboChapter, "16");
    choose(compare->cboVerse, "24");
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(compareFirst(compare).substr(0, 18), "Corinthians I 1:1 ");
    EXPECT_TRUE(t.messages.shown.empty());

    startAt(66, 22, 21);
    compare->cmdCompare->click();
    EXPECT_EQ(pageOf(compare), pageIn(web, 66, 22, 21, 1));
    emit compare->SpinQuery->spinDown();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "There are no more verses");
    EXPECT_EQ(pageOf(compare), pageIn(web, 66, 22, 21, 1));
    emit compare->SpinQuery->spinUp();
    EXPECT_EQ(pageOf(compare), pageIn(web, 66, 22, 20, 2));

    t.messages.shown.clear();
    choose(compare->cboBook, "Genesis");
    emit compare->SpinQuery->spinUp();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "You are at the beginning");
    EXPECT_EQ(pageOf(compare), pageIn(web, 1, 1, 1, pageLines()));
    EXPECT_EQ(compareFirst(compare), "Genesis 1:1 In the beginning, God created the heavens and the earth.");
    emit compare->SpinQuery->spinDown();
    EXPECT_EQ(pageOf(compare), pageIn(web, 1, 1, 2, pageLines()));
    expectMainAt("Revelation 22:21");
}

}  // namespace
}  // namespace quillora::test

namespace quillora::test {
namespace {

// Opened when the reading window's file did not open, the window has no record set to read;
// every move then draws empty lines or nothing, and never ends the program.
TEST_F(CompareWindowTest, WithoutARecordSetEveryMoveStillWorks) {
    t.program->MainRecordset.close();
    t.program->MainDatabase.close();
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    EXPECT_FALSE(compare->records().isOpen());
    emit compare->SpinQuery->spinDown();
    emit compare->SpinQuery->spinUp();
    choose(compare->cboBook, "Psalms");
    choose(compare->cboChapter, "3");
    choose(compare->cboVerse, "9");
    compare->scrMain->setValue(40);
    compare->mnuTile[1]->trigger();
    EXPECT_TRUE(compare->txtCompare->toPlainText().trimmed().isEmpty());
    // Its own file then opens as ever, at the place the boxes show.
    compare->mnuBible[2]->trigger();
    EXPECT_TRUE(compare->hasOwnDatabase());
    EXPECT_EQ(compareFirst(compare), "Matthew 1:1 RSV Matthew 1:1 text");
}

}  // namespace
}  // namespace quillora::test

namespace quillora::test {
namespace {

// The window's own keys, from its page: Ctrl+F3 changes its translation and not the reading
// window's, Ctrl+W and Ctrl+H tile, Ctrl+X closes it.
TEST_F(CompareWindowTest, ItsKeysAreItsOwn) {
    window->showNormal();
    QCoreApplication::processEvents();
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    QApplication::setActiveWindow(compare);
    compare->txtCompare->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), compare->txtCompare);
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(compare->windowHandle(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    press(Qt::Key_F3);
    EXPECT_EQ(captionOf(*compare), "Quillora: RSV");
    EXPECT_EQ(t.program->CurrentTranslation, 1);
    EXPECT_EQ(shownVerse(), "Exodus 3:4");
    press(Qt::Key_W);
    EXPECT_EQ(compare->frameGeometry().left(), window->frameGeometry().width());
    press(Qt::Key_H);
    EXPECT_EQ(compare->frameGeometry().left(), 0);
    press(Qt::Key_F5);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].first.startsWith("The plugin requested has not been downloaded."));
    press(Qt::Key_X);
    EXPECT_FALSE(ui().compareForm && ui().compareForm->isVisible());
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace quillora::test
