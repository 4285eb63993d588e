// SPDX-License-Identifier: GPL-2.0-or-later
// Enter in the search windows: from a text box or a list it presses the default button; on a
// button that has the focus it presses that button, as a keyboard user expects.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "frm_holy_text_find.h"
#include "frm_index.h"
#include "frm_query.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

// Presses Return on single controls of the query, advanced find and index windows and checks which
// action follows. Each test opens a window by its helper, hands a control to pressEnterOn, then
// reads the effect from shownVerse, QueryActive and the window pointers in ui(). The verses are
// the small sample set, opened in SetUp.
class SearchDialogKeysTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    static void pressEnterOn(QWidget* control) {
        // The control's own window must be active, because focusWidget reports only the focus of
        // the active window.
        QApplication::setActiveWindow(control->window());
        control->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
        QTest::keyClick(control, Qt::Key_Return);
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deferred deletions. With them done here, a window
        // that deletes itself on closing is gone on return, so control and its dialog may no
        // longer be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmQuery* openQuery(const QString& text) {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        ui().queryForm->txtQuery[0]->setText(text);
        return ui().queryForm;
    }

    frmHolyTextFind* openFind(const QString& text) {
        ui().cmdMain[4]->click();
        // The pointer is read straight after the click, with no events handled between, so the
        // click itself must create the window.
        ui().advancedFind->txtFind[0]->setText(text);
        return ui().advancedFind;
    }

    frmIndex* openIndex() {
        ui().mnuTool[0]->trigger();
        QCoreApplication::processEvents();
        return ui().indexWindow;
    }
};

TEST_F(SearchDialogKeysTest, TheQueryDialogsButtonsTakeEnterWhenFocused) {
    startAt(1, 1, 1);
    frmQuery* dialog = openQuery("light");
    // Had Enter gone to the default button instead, the query for "light" would have run and
    // QueryActive would be true.
    pressEnterOn(dialog->cmdQuery[1]);  // Clear Form
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->txtQuery[0]->text().isEmpty());
    EXPECT_FALSE(t.program->QueryActive);

    // Filled again so that Cancel has a query to discard.
    dialog->txtQuery[0]->setText("light");
    pressEnterOn(dialog->cmdQuery[2]);  // Cancel
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(t.program->QueryActive);
    EXPECT_EQ(shownVerse(), "Genesis 1:1");

    dialog = openQuery("light");
    pressEnterOn(dialog->txtQuery[0]);
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(SearchDialogKeysTest, TheAdvancedFindsButtonsTakeEnterWhenFocused) {
    startAt(1, 1, 4);
    frmHolyTextFind* dialog = openFind("light");
    pressEnterOn(dialog->cmdHolyTextFind[frmHolyTextFind::FindNext]);
    EXPECT_EQ(shownVerse(), "Genesis 1:5");
    pressEnterOn(dialog->cmdHolyTextFind[frmHolyTextFind::FindPrevious]);
    EXPECT_EQ(shownVerse(), "Genesis 1:4");
    // Enter in the text box goes backward here, from 1:4 to 1:3, as the press of Find Previous did
    // just before.
    pressEnterOn(dialog->txtFind[0]);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    pressEnterOn(dialog->cmdHolyTextFind[frmHolyTextFind::Close]);
    EXPECT_FALSE(ui().advancedFind);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(SearchDialogKeysTest, TheIndexWindowsExitTakesEnterWhenFocused) {
    // Must be set before the index opens: ten items from Genesis 1:1 on make the building stop at
    // 1:10.
    t.program->prefs.NumIndexItems = 10;
    startAt(1, 1, 1);
    frmIndex* index = openIndex();
    ASSERT_TRUE(index);
    // With row 2 selected, an Enter taken as a choice from the list would show 1:3, not the 1:10
    // expected of Exit.
    index->lstIndex->setCurrentRow(2);
    pressEnterOn(index->CmdIndex[0]);  // Exit: the page where the building stopped
    EXPECT_FALSE(ui().indexWindow);
    EXPECT_EQ(shownVerse(), "Genesis 1:10");
    EXPECT_TRUE(t.messageTexts().empty());

    // Exit left the page at 1:10, so the second round goes back to the start. Rows count from 0,
    // so row 2 is the third verse, 1:3.
    startAt(1, 1, 1);
    index = openIndex();
    ASSERT_TRUE(index);
    index->lstIndex->setCurrentRow(2);
    pressEnterOn(index->lstIndex);
    EXPECT_FALSE(ui().indexWindow);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
}

}  // namespace
}  // namespace quillora::test
