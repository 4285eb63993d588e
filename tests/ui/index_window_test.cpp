// SPDX-License-Identifier: GPL-2.0-or-later
// The index window: the lines it builds from the verse being read and in query mode, the size
// setting's limits, Go To by its three ways in and out of query mode, Exit, the preview box, and
// a failure while building.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <functional>

#include "engine.h"
#include "frm_index.h"
#include "frm_working.h"
#include "index_entries.h"
#include "query_mode.h"
#include "reading_window.h"
#include "text_styles.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Each test puts the record set on a verse or a query's matches, opens the index from the reading
// window, then compares its list and entries with the fixture, or leaves it and looks at the page
// again. Building the index moves the same record set the page is drawn from, so where the
// building stops decides what Exit shows. A pointer to the index window is good only until
// settle() has run, because leaving the window deletes it. The last test needs no window and calls
// the building code directly.
class IndexWindowTest : public ReadingWindowTest {
public:
    // Gives back whatever ui().indexWindow holds once the menu action and the events it queued
    // have run, so callers assert on it before use.
    frmIndex* openIndex() {
        ui().mnuTool[0]->trigger();
        QCoreApplication::processEvents();
        return ui().indexWindow;
    }

    // The window closes once the event that asked for it has returned, and is deleted after.
    static void settle() {
        QCoreApplication::processEvents();
        // Qt leaves a deferred delete pending when processEvents() is called outside a running
        // event loop, so it is sent by hand; without this the window would still exist when a test
        // checks that it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The text goes between the quotes as it stands, so it must hold no apostrophe. A failed
    // assertion here leaves only this helper, not the test that called it.
    void query(const QString& text) {
        t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*" + text + "*'";
        ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    }

    // Reads the record set and not the page, so it also works while the reading window is hidden
    // behind the index.
    std::string currentReference() const {
        const Recordset& records = t.program->MainRecordset;
        return bookName(static_cast<int>(records.field(FieldBook).toInteger())) + std::string(" ") +
               std::to_string(records.field(FieldChapter).toInteger()) + ":" +
               std::to_string(records.field(FieldVerse).toInteger());
    }

    // Written in the same form as shownVerse(), so one expected string serves for both.
    std::string boxes() const {
        return (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                ui().cboVerse->currentText())
            .toStdString();
    }

    // Searches by type among the top-level windows and counts only a visible one; a progress
    // window that exists but is hidden gives false.
    static bool progressWindowShown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmWorking*>(top) && top->isVisible()) return true;
        return false;
    }
};

TEST_F(IndexWindowTest, LinesFromTheVerseBeingReadOrTheMatchesUpToTheCorrectedSize) {
    struct Case {
        const char* what;
        long long setting;
        const char* query;  // nullptr: the whole text
        double book, chapter, verse;
        int lines;
        const char* standsOn;  // where the record set is left
        // A size out of range is corrected in the preferences themselves, not just for this one
        // list: 0 becomes 25 and 150 becomes 100.
        long long settingAfter;
    };
    // The record set is left on the last line made, not one past it: 25 lines from Genesis 1:5 end
    // on 1:29. When the verses run out first, it goes back to the first record: Revelation 22:15
    // to 22:21 gives 7 lines and then Genesis 1:1, and in the query the first match, Psalms 1:1.
    const Case cases[] = {
        {"25 from a verse", 25, nullptr, 1, 1, 5, 25, "Genesis 1:29", 25},
        {"0 is taken as 25", 0, nullptr, 1, 1, 1, 25, "Genesis 1:25", 25},
        {"150 is taken as 100", 150, nullptr, 1, 2, 1, 100, "Exodus 1:17", 100},
        {"the end of the text comes first", 50, nullptr, 66, 22, 15, 7, "Genesis 1:1", 50},
        {"fewer matches left than the size", 25, "Psalms", 19, 1, 3, 10, "Psalms 1:1", 25},
    };
    const std::vector<FixtureVerse> fixture = sampleVerses();
    open(fixture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.program->prefs.NumIndexItems = c.setting;
        if (c.query) {
            query(c.query);
            // Moves off the first match, so that the list must start at the current record and not
            // at the top of the result.
            t.program->MainRecordset.findFirst("book = 19 and chapter = 1 and verse = 3");
        } else {
            startAt(c.book, c.chapter, c.verse);
        }
        // Taken before the index opens, since building moves the record set away from this verse.
        const std::string reading = currentReference();
        frmIndex* index = openIndex();
        ASSERT_TRUE(index);
        EXPECT_TRUE(index->isVisible());
        EXPECT_TRUE(index->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(index->windowTitle(), "Index of Found Items");
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(progressWindowShown());
        EXPECT_FALSE(QGuiApplication::overrideCursor());
        EXPECT_EQ(t.program->prefs.NumIndexItems, c.settingAfter);

        // Must stop the case on a wrong count, because the loop below indexes both containers up
        // to c.lines.
        ASSERT_EQ(index->lstIndex->count(), c.lines);
        ASSERT_EQ(index->IndexEntries.size(), static_cast<size_t>(c.lines));
        const IndexEntry& first = index->IndexEntries.front();
        EXPECT_EQ(bookName(static_cast<int>(first.book)) + std::string(" ") + std::to_string(first.chapter) + ":" +
                      std::to_string(first.verse),
                  reading);
        for (int line = 0; line < c.lines; ++line) {
            const IndexEntry& entry = index->IndexEntries[static_cast<size_t>(line)];
            // IDs count from 1 in fixture order, so the entry with ID 5 is fixture[4].
            const FixtureVerse& verse = fixture[static_cast<size_t>(entry.ID - 1)];
            EXPECT_EQ(std::tie(verse.book, verse.chapter, verse.verse), std::tie(entry.book, entry.chapter, entry.verse));
            EXPECT_EQ(index->lstIndex->item(line)->text().toStdString(), verse.body);
            if (line > 0) {
                // Greater, not greater by one: the matches of a query may skip verses.
                EXPECT_GT(entry.ID, index->IndexEntries[static_cast<size_t>(line - 1)].ID);
            }
        }
        EXPECT_EQ(currentReference(), c.standsOn);
        EXPECT_TRUE(t.messages.shown.empty());
        clickOn(*index->CmdIndex[0]);
        settle();
        ASSERT_TRUE(window->isVisible());
        if (c.query) UnQuery(*t.program, *window);
    }
}

TEST_F(IndexWindowTest, GoToFindsTheEntryByItsIdInAQueryResultAndSeeksItInTheWholeText) {
    struct Case {
        const char* what;
        const char* query;
        // Set apart from the query itself, so the cases where the two disagree show that Go To
        // lands on the right verse whatever the flag says.
        bool queryFlag;  // QueryActive as it stands when the index opens
        std::function<void(frmIndex&)> press;
        const char* shown;
    };
    const auto button = [](frmIndex& index) { clickOn(*index.CmdIndex[1]); };
    const auto enter = [](frmIndex& index) { QTest::keyClick(index.lstIndex, Qt::Key_Return); };
    const auto doubleClick = [](frmIndex& index) { doubleClickRow(*index.lstIndex, index.lstIndex->currentRow()); };
    const Case cases[] = {
        {"the whole text, the button", nullptr, false, button, "Genesis 2:4"},
        {"the whole text, Enter", nullptr, false, enter, "Genesis 2:4"},
        {"the whole text, a double click", nullptr, false, doubleClick, "Genesis 2:4"},
        {"the whole text with the query flag left set", nullptr, true, button, "Genesis 2:4"},
        {"a query result, the button", "Exodus", true, button, "Exodus 1:4"},
        {"a query result, a double click", "Exodus", true, doubleClick, "Exodus 1:4"},
        {"a query result with the query flag cleared", "Exodus", false, enter, "Exodus 1:4"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.query) query(c.query);
        else startAt(1, 2, 1);
        t.program->QueryActive = c.queryFlag;
        frmIndex* index = openIndex();
        ASSERT_TRUE(index);
        // Rows count from 0, so this is the fourth line: Genesis 2:4 from a start at 2:1, or
        // Exodus 1:4 from the first match.
        index->lstIndex->setCurrentRow(3);
        c.press(*index);
        settle();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(ui().indexWindow);
        EXPECT_EQ(shownVerse(), c.shown);
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(ui().lblCurrentNote->text().toStdString(), std::string("Your note for: ") + c.shown);
        EXPECT_TRUE(t.messages.shown.empty());
        // Brings the flag back in line with the record set before query mode is left, so that a
        // case with a false flag does not affect the next one.
        t.program->QueryActive = c.query != nullptr;
        if (c.query) UnQuery(*t.program, *window);
    }
}

TEST_F(IndexWindowTest, GoToWithoutAChosenLineAsksForOne) {
    open();
    frmIndex* index = openIndex();
    // A Qt item view that gains the focus makes its first row current without selecting it. A
    // current row alone must therefore not pass for a chosen line.
    index->lstIndex->setFocus();
    // click() presses the button without moving the focus, which stays on the list.
    index->CmdIndex[1]->click();
    EXPECT_EQ(t.messageTexts(), std::vector<QString>{"Please click on the verse you would like to go to first."});
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
    EXPECT_TRUE(index->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(IndexWindowTest, ExitEscAndTheCloseButtonShowThePageWhereTheBuildingStopped) {
    struct Case {
        const char* what;
        std::function<void(frmIndex&)> leave;
    };
    const Case cases[] = {
        {"Exit", [](frmIndex& index) { clickOn(*index.CmdIndex[0]); }},
        {"Esc", [](frmIndex& index) { QTest::keyClick(index.lstIndex, Qt::Key_Escape); }},
        {"the window manager's close button", [](frmIndex& index) { index.close(); }},
    };
    open();
    t.program->prefs.NumIndexItems = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ten lines from 5:1 run to 5:10, so that is the verse each way out must show.
        startAt(1, 5, 1);
        frmIndex* index = openIndex();
        ASSERT_TRUE(index);
        c.leave(*index);
        settle();
        EXPECT_FALSE(ui().indexWindow);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(shownVerse(), "Genesis 5:10");
        EXPECT_EQ(boxes(), "Genesis 5:10");
        EXPECT_EQ(ui().lblCurrentNote->text(), "Your note for: Genesis 5:10");
    }
}

TEST_F(IndexWindowTest, ThePreviewShowsTheWholeChosenLineInTheIndexStyleAndCannotBeTypedInto) {
    std::vector<FixtureVerse> verses = sampleVerses();
    const std::string longText(2000, 'w');
    // The second verse, which becomes row 1 of the list, since the reading starts at the first
    // verse.
    verses[1].body = longText;
    file = t.addTranslation(t.userFolder, "KJV.MDB", verses);
    t.settings->write("IndexFontName", "DejaVu Serif");
    t.settings->write("IndexFontSize", "14");
    t.settings->write("IndexItalic", "-1");
    // The translation and the font settings are written before the window is first shown, so that
    // it starts with them.
    showWindow();
    frmIndex* index = openIndex();
    ASSERT_TRUE(index);
    EXPECT_FALSE(index->txtIndex->isVisible());
    EXPECT_EQ(index->statHelp->currentMessage(),
              "Double click on item you wish to see. Choose the TOOLS|OPTIONS menu to change preferences.");
    EXPECT_EQ(index->CmdIndex[1]->text(), "Go To 'This' Verse");
    EXPECT_TRUE(index->CmdIndex[1]->isDefault());
    for (QWidget* control : std::initializer_list<QWidget*>{index->lstIndex, index->txtIndex}) {
        EXPECT_EQ(control->font().family(), "DejaVu Serif");
        EXPECT_EQ(control->font().pointSizeF(), 14);
        EXPECT_TRUE(control->font().italic());
        EXPECT_FALSE(control->font().bold());
    }
    EXPECT_EQ(index->txtIndex->palette().color(QPalette::Base), QColor(128, 128, 255));
    EXPECT_EQ(index->txtIndex->palette().color(QPalette::Text), QColor(Qt::white));

    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list.
    QTest::mouseClick(index->lstIndex->viewport(), Qt::LeftButton, {},
                      index->lstIndex->visualItemRect(index->lstIndex->item(1)).center());
    EXPECT_TRUE(index->txtIndex->isVisible());
    EXPECT_EQ(index->txtIndex->toPlainText().toStdString(), longText);
    index->txtIndex->setFocus();
    QTest::keyClicks(index->txtIndex, "typed");
    // Backspace is tried as well as letters, since a box could refuse new text and still let the
    // old be deleted.
    QTest::keyClick(index->txtIndex, Qt::Key_Backspace);
    EXPECT_EQ(index->txtIndex->toPlainText().toStdString(), longText);

    // The controls stay inside the window, the list above the buttons.
    const QRect inside = index->rect();
    for (QWidget* control : std::initializer_list<QWidget*>{index->lstIndex, index->txtIndex, index->CmdIndex[0],
                                                           index->CmdIndex[1], index->statHelp})
        EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
    // QRect's bottom() and right() name the last pixel inside, so "less than" lets neighbours
    // touch but not overlap: a list ending at 99 passes with a button at 100.
    EXPECT_LT(index->lstIndex->geometry().bottom(), index->CmdIndex[0]->y());
    EXPECT_LT(index->CmdIndex[1]->geometry().right(), index->CmdIndex[0]->x());
    EXPECT_LT(index->CmdIndex[0]->geometry().bottom(), index->statHelp->y());
}

TEST_F(IndexWindowTest, CtrlIOpensTheIndexFromTheFindBox) {
    open();
    // The focus is in a text box on purpose: the shortcut has to work while a control that takes
    // typing has it.
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_I, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().indexWindow && ui().indexWindow->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(IndexWindowTest, AFailureWhileBuildingClosesTheProgressWindowAndRestoresThePointer) {
    open();
    // A missed seek leaves the record set without a current record: the first entry fails.
    t.program->MainRecordset.seek("=", 1, 3, 1);
    ASSERT_TRUE(t.program->MainRecordset.noMatch());
    // Starts as true so that the check below also fails if no message is ever shown.
    bool progressDuringMessage = true;
    t.messages.whileShown = [&](const QString&) { progressDuringMessage = progressWindowShown(); };
    frmIndex* index = openIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(t.messageTexts(), std::vector<QString>{"There was a problem creating the Index."});
    EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
    // The progress window has to be gone before the message appears, not merely by the time the
    // index is open.
    EXPECT_FALSE(progressDuringMessage);
    EXPECT_FALSE(progressWindowShown());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_TRUE(index->isVisible());
    EXPECT_EQ(index->lstIndex->count(), 0);
    // Exit must still bring the page back, although the list is empty and the building began
    // without a current record.
    clickOn(*index->CmdIndex[0]);
    settle();
    EXPECT_TRUE(window->isVisible());
}

TEST(IndexEntries, AFailureKeepsTheEntriesMadeSoFar) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    writeFixtureTranslation(path, sampleVerses());
    Database database = Database::open(path);
    Recordset records = database.openTable();
    records.setIndex("VerseIndex");
    records.seek("=", 1, 1, 4);
    IndexItems items;
    // Starting at verse 4, the callback throws on ID 6. That entry is already stored when the
    // callback runs, so verses 4, 5 and 6 remain: three entries with three matching lines.
    EXPECT_THROW(buildIndex(records, 25, items,
                            [](long long id) {
                                if (id == 6) throw std::runtime_error("failed");
                            }),
                 std::runtime_error);
    ASSERT_EQ(items.entries.size(), 3u);
    EXPECT_EQ(items.lines.size(), 3);
    EXPECT_EQ(items.entries[2].verse, 6);
    EXPECT_EQ(indexProgress(15611, 31222), 50);
    // 40000 of 31222 would be 128 per cent; the result is held at 100.
    EXPECT_EQ(indexProgress(40000, 31222), 100);
}

}  // namespace
}  // namespace quillora::test
