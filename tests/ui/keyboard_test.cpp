// SPDX-License-Identifier: GPL-2.0-or-later
// The window's keys, seen before the control with the focus.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "keyboard.h"
#include "navigation.h"
#include "page_view.h"
#include "reading_window.h"
#include "reference.h"

namespace quillora::test {
namespace {

class KeyboardTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
    std::string pageStart() {
        const QString title = window->windowTitle();
        const auto from = title.indexOf('['), to = title.indexOf(']');
        return title.mid(from + 1, to - from - 1).toStdString();
    }
};

TEST_F(KeyboardTest, KeysMoveFromTheirStartingVerse) {
    struct Case {
        double book, chapter, verse;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string expected;
    };
    const Case cases[] = {
        {1, 1, 1, Qt::Key_PageDown, Qt::NoModifier, "Genesis 1:12"},
        {1, 1, 1, Qt::Key_PageDown, Qt::ShiftModifier, "Genesis 1:22"},
        {1, 1, 1, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, "Genesis 1:12"},
        {1, 1, 12, Qt::Key_PageUp, Qt::NoModifier, "Genesis 1:1"},
        {1, 1, 5, Qt::Key_PageUp, Qt::NoModifier, "Genesis 1:1"},
        {1, 1, 5, Qt::Key_Down, Qt::NoModifier, "Genesis 1:6"},
        {1, 1, 5, Qt::Key_Up, Qt::ShiftModifier, "Genesis 1:4"},
        {1, 1, 1, Qt::Key_Up, Qt::NoModifier, "Genesis 1:1"},
        {66, 22, 21, Qt::Key_Down, Qt::NoModifier, "Genesis 1:1"},
        {1, 5, 3, Qt::Key_PageDown, Qt::ControlModifier, "Exodus 1:1"},
        {66, 22, 3, Qt::Key_PageDown, Qt::ControlModifier, "Revelation 22:3"},
        {1, 5, 3, Qt::Key_PageUp, Qt::ControlModifier, "Genesis 5:3"},
        {2, 3, 4, Qt::Key_PageUp, Qt::ControlModifier, "Genesis 1:1"},
        {1, 50, 1, Qt::Key_PageDown, Qt::AltModifier, "Genesis 50:1"},
        {2, 1, 5, Qt::Key_PageUp, Qt::AltModifier, "Exodus 1:5"},
        {1, 1, 5, Qt::Key_PageDown, Qt::AltModifier, "Genesis 2:1"},
        {1, 2, 5, Qt::Key_PageUp, Qt::AltModifier, "Genesis 1:1"},
        // Chapters and books the file lacks are passed over to the next or previous one it holds.
        {1, 2, 5, Qt::Key_PageDown, Qt::AltModifier, "Genesis 5:1"},
        {1, 50, 3, Qt::Key_PageUp, Qt::AltModifier, "Genesis 5:1"},
        {2, 1, 5, Qt::Key_PageDown, Qt::AltModifier, "Exodus 3:1"},
        {2, 3, 4, Qt::Key_PageDown, Qt::ControlModifier, "Psalms 1:1"},
        {19, 1, 3, Qt::Key_PageUp, Qt::ControlModifier, "Exodus 1:1"},
    };
    for (const auto& c : cases) {
        startAt(c.book, c.chapter, c.verse);
        ui().txtFind->setFocus();
        QTest::keyClick(ui().txtFind, c.key, c.modifiers);
        EXPECT_EQ(pageStart(), c.expected) << c.book << " " << c.chapter << ":" << c.verse << " key " << c.key;
    }
}

// Page keys in the two panes move the page once and send the focus to the find box; in the
// note pane the window had not seen the key, and the note shown is not written by it.
TEST_F(KeyboardTest, PageKeysInThePanesMoveOnePageAndGoToTheFindBox) {
    struct Case {
        bool inNote;
        Qt::Key key;
        double book, chapter, verse;
        std::string expected;
        bool previewAfter;
        std::string afterSecondPageDown;  // a further Page Down, now in the find box
    };
    const Case cases[] = {
        {false, Qt::Key_PageDown, 1, 1, 1, "Genesis 1:12", true, "Genesis 1:23"},
        {false, Qt::Key_PageUp, 1, 1, 23, "Genesis 1:12", true, "Genesis 1:23"},
        {true, Qt::Key_PageDown, 1, 1, 1, "Genesis 1:12", false, "Genesis 1:12"},
        {true, Qt::Key_PageUp, 1, 1, 23, "Genesis 1:12", false, "Genesis 1:12"},
    };
    for (const auto& c : cases) {
        QWidget* pane = c.inNote ? static_cast<QWidget*>(ui().txtNote) : ui().txtMain;
        startAt(c.book, c.chapter, c.verse);
        giveFocus(pane);
        const std::string what = pane->objectName().toStdString() + " " + std::to_string(c.key);
        pressKey(c.key);
        EXPECT_EQ(shownVerse(), c.expected) << what;
        EXPECT_EQ(QApplication::focusWidget(), ui().txtFind) << what;
        EXPECT_EQ(ui().KeyPreview, c.previewAfter) << what;
        for (const int id : {1, 12, 23}) EXPECT_EQ(storedNote(id), std::nullopt) << what << " note " << id;
        pressKey(Qt::Key_PageDown);
        EXPECT_EQ(shownVerse(), c.afterSecondPageDown) << what;
    }
}

TEST_F(KeyboardTest, ArrowsInTheNotePaneMoveTheCaretNotThePage) {
    startAt(1, 1, 5);
    ui().txtNote->setPlainText("first line\nsecond line");
    giveFocus(ui().txtNote);
    ui().txtNote->moveCursor(QTextCursor::Start);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(ui().txtNote->textCursor().blockNumber(), 1);
    pressKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(ui().txtNote->textCursor().blockNumber(), 0);
    EXPECT_EQ(shownVerse(), "Genesis 1:5");
    EXPECT_EQ(QApplication::focusWidget(), ui().txtNote);
    EXPECT_FALSE(ui().KeyPreview);

    // Coming back to the window turns key preview on, and the note pane, given the focus again,
    // turns it off.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QApplication::focusWidget(), ui().txtNote);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(shownVerse(), "Genesis 1:5");
    EXPECT_FALSE(ui().KeyPreview);
}

// A box chosen with the mouse keeps the focus; the moving keys must move the page there and
// not also step the box's selection.
TEST_F(KeyboardTest, AfterABookIsChosenWithTheMouseTheKeysMoveThePage) {
    QComboBox* books = ui().cboBook;
    QTest::mouseClick(books, Qt::LeftButton);
    QAbstractItemView* list = books->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list ignores a release that comes as quickly as a double click's.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex proverbs = books->model()->index(books->findText("Proverbs"), 0);
    list->scrollTo(proverbs);
    const QPoint at = list->visualRect(proverbs).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    for (int i = 0; i < 100 && list->isVisible(); ++i) QTest::qWait(20);
    ASSERT_FALSE(list->isVisible());
    ASSERT_EQ(shownVerse(), "Proverbs 1:1");
    ASSERT_EQ(QApplication::focusWidget(), books);

    const std::pair<Qt::Key, std::string> keys[] = {
        {Qt::Key_PageDown, "Proverbs 1:12"},
        {Qt::Key_Down, "Proverbs 1:13"},
        {Qt::Key_Up, "Proverbs 1:12"},
        {Qt::Key_PageUp, "Proverbs 1:1"},
    };
    for (const auto& [key, expected] : keys) {
        pressKey(key);
        EXPECT_EQ(shownVerse(), expected) << key;
        EXPECT_EQ(books->currentText(), "Proverbs") << key;
        EXPECT_EQ(QApplication::focusWidget(), books) << key;
    }
    // Alt+Down moves no page: it still opens the box's list.
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(list->isVisible());
    books->hidePopup();
}

// Once the user types into a box, the box's own keys work its list, although its handler turns
// key preview on again; when the focus comes back, the keys move the page again.
TEST_F(KeyboardTest, AfterTypingInABoxItsKeysAreItsOwnUntilTheFocusLeaves) {
    struct Case {
        QComboBox* ReadingWindowParts::*box;
        const char* typed;
        QString afterTyping, afterDown;
        // Down chose the box's next entry: Leviticus and Genesis 6, which the file lacks, show the
        // verse before them, and the box names it.
        std::string pageAfterDown;
        QString afterComingBack;  // in line with the page, Genesis 1:6, not stepped by the box
    };
    const Case cases[] = {
        {&ReadingWindowParts::cboBook, "E", "Exodus", "Exodus", "Exodus 3:22", "Genesis"},
        {&ReadingWindowParts::cboChapter, "5", "5", "5", "Genesis 5:32", "1"},
        {&ReadingWindowParts::cboVerse, "3", "3", "4", "Genesis 1:4", "6"},
    };
    for (const auto& c : cases) {
        QComboBox* box = ui().*c.box;
        const std::string what = box->objectName().toStdString();
        startAt(1, 1, 1);
        giveFocus(box);
        for (const char* ch = c.typed; *ch; ++ch) QTest::keyClick(window->windowHandle(), *ch);
        EXPECT_EQ(box->currentText(), c.afterTyping) << what;
        pressKey(Qt::Key_Down);
        EXPECT_EQ(box->currentText(), c.afterDown) << what;
        EXPECT_EQ(shownVerse(), c.pageAfterDown) << what;

        giveFocus(ui().txtFind);
        startAt(1, 1, 5);
        giveFocus(box);
        pressKey(Qt::Key_Down);
        EXPECT_EQ(shownVerse(), "Genesis 1:6") << what;
        EXPECT_EQ(box->currentText(), c.afterComingBack) << what;
    }
}

TEST_F(KeyboardTest, InAQueryOnlyPlainAndShiftPageKeysStepThroughTheMatches) {
    Program& p = *t.program;
    // Verse 1 of every chapter but Genesis 1: ten matching verses.
    p.MainRecordset = p.MainDatabase.openDynaset("SELECT * FROM tblMain WHERE body like '*:1 text*'");
    p.QueryActive = true;
    p.VersesPerPage = 2;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string expected;  // empty: the key is ignored, the page is not even drawn again
    };
    const Case cases[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, ""},
        {Qt::Key_PageUp, Qt::ControlModifier, ""},
        {Qt::Key_PageDown, Qt::AltModifier, ""},
        {Qt::Key_PageUp, Qt::AltModifier, ""},
        {Qt::Key_Down, Qt::AltModifier, ""},
        {Qt::Key_PageDown, Qt::NoModifier, "Exodus 1:1"},
        {Qt::Key_PageDown, Qt::ShiftModifier, "Psalms 1:1"},
        {Qt::Key_Down, Qt::NoModifier, "Genesis 5:1"},
    };
    for (const auto& c : cases) {
        p.MainRecordset.moveFirst();
        window->UpDateBibleText();
        ASSERT_EQ(shownVerse(), "Genesis 2:1");
        giveFocus(ui().txtFind);
        window->setWindowTitle("untouched");
        pressKey(c.key, c.modifiers);
        if (c.expected.empty()) {
            EXPECT_EQ(window->windowTitle(), "untouched") << c.key << " " << c.modifiers;
            EXPECT_EQ(shownVerse(), "Genesis 2:1");
        } else {
            EXPECT_EQ(shownVerse(), c.expected) << c.key << " " << c.modifiers;
        }
    }
    p.QueryActive = false;
}

TEST_F(KeyboardTest, PagingFromPsalmsIntoProverbsRefillsTheChapterBox) {
    startAt(19, 150, 1);
    ASSERT_EQ(ui().cboChapter->count(), 150);
    giveFocus(ui().txtFind);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(shownVerse(), "Proverbs 1:6");
    EXPECT_EQ(ui().cboBook->currentText(), "Proverbs");
    EXPECT_EQ(ui().cboChapter->count(), 31);
    EXPECT_EQ(ui().cboChapter->currentText(), "1");
    EXPECT_EQ(ui().cboVerse->currentText(), "6");
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(shownVerse(), "Psalms 150:1");
    EXPECT_EQ(ui().cboChapter->count(), 150);
}

}  // namespace
}  // namespace quillora::test
