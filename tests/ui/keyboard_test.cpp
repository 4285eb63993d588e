// The window's keys, seen before the control with the focus.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "fake_program.h"
#include "frm_main.h"
#include "keyboard.h"
#include "navigation.h"
#include "page_view.h"
#include "reference.h"
#include "startup.h"

namespace quillora::test {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.addTranslation(t.userFolder, "KJV.MDB");
        StartProgram(*t.program);
        window = std::make_unique<frmMain>(*t.program);
        ASSERT_TRUE(window->load());
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void startAt(double book, double chapter, double verse) {
        t.program->MainRecordset.seek("=", book, chapter, verse);
        window->UpDateBibleText();
        window->SyncNavigationBoxes();
    }
    std::string pageStart() {
        const QString title = window->windowTitle();
        const auto open = title.indexOf('['), close = title.indexOf(']');
        return title.mid(open + 1, close - open - 1).toStdString();
    }
    TestProgram t;
    std::unique_ptr<frmMain> window;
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
    };
    for (const auto& c : cases) {
        startAt(c.book, c.chapter, c.verse);
        window->txtFind->setFocus();
        QTest::keyClick(window->txtFind, c.key, c.modifiers);
        EXPECT_EQ(pageStart(), c.expected) << c.book << " " << c.chapter << ":" << c.verse << " key " << c.key;
    }
}

}  // namespace
}  // namespace quillora::test
