// SPDX-License-Identifier: GPL-2.0-or-later
// The advanced find on a reading window that only records what it is asked: the dialog needs
// nothing of the window but its interface, and tells the window each verse it finds.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "fake_program.h"
#include "fake_reading_window.h"
#include "frm_holy_text_find.h"
#include "startup.h"
#include "user_input.h"

namespace quillora::test {
namespace {

TEST(AdvancedFindOnTheInterface, TellsTheWindowEachVerseFoundAndRedrawsItOnClose) {
    TestProgram t;
    t.addTranslation(t.userFolder, "KJV.MDB",
                     {{1, 1, 1, "In the beginning God created the heaven and the earth.", {}},
                      {1, 1, 3, "And God said, Let there be light: and there was light.", {}},
                      {40, 5, 14, "Ye are the light of the world.", {}}});
    StartProgram(*t.program);
    ASSERT_TRUE(LoadDatabases(*t.program, {}));
    FakeReadingWindow reading;
    reading.window.show();
    reading.page.setPlainText("Genesis 1:3 And God said, Let there be light: and there was light.");

    QPointer<frmHolyTextFind> find = new frmHolyTextFind(*t.program, reading);
    find->load();
    find->show();
    QApplication::setActiveWindow(find);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    find->txtFind[0]->setFocus();
    typeTextIn(*find, "light");
    pressKeyIn(*find, Qt::Key_Return);

    const std::vector<VersePlace> first{{1, 1, 3}};
    EXPECT_EQ(reading.placesShown, first);
    EXPECT_NE(std::find(reading.calls.begin(), reading.calls.end(), "UpDateBibleText(colour)"), reading.calls.end());
    // The colouring step coloured the found text on the window's page.
    QTextCursor word(reading.page.document());
    word.setPosition(static_cast<int>(reading.page.toPlainText().indexOf("light")) + 1);
    EXPECT_NE(word.charFormat().foreground().color(), reading.page.palette().text().color());

    pressMnemonicIn(*find, Qt::Key_N);  // Find Next
    const std::vector<VersePlace> both{{1, 1, 3}, {40, 5, 14}};
    EXPECT_EQ(reading.placesShown, both);

    reading.calls.clear();
    pressKeyIn(*find, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(find.isNull()) << "the dialog is gone after its close";
    const std::vector<std::string> closing{"SyncNavigationBoxes", "UpDateBibleText"};
    EXPECT_EQ(reading.calls, closing);
}

}  // namespace
}  // namespace quillora::test
