// SPDX-License-Identifier: GPL-2.0-or-later
// Ctrl+A in the boxes the user types in selects all, as Ctrl+X cuts there; in the page it ends
// the query, as "Show All Adjacent Pages" does.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "frm_query.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

class SelectAllKeysTest : public ReadingWindowTest {
protected:
    // Keys through the window system to the window's focused control.
    static void type(QWidget* window, const QString& text) {
        for (const QChar c : text) QTest::keyClick(window->windowHandle(), c.toLatin1());
    }
    static void selectAll(QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier); }

    void startQuery() {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        ui().queryForm->txtQuery[0]->setText("light");
        ui().queryForm->cmdQuery[0]->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.program->QueryActive);
    }
};

TEST_F(SelectAllKeysTest, TypingAfterCtrlAReplacesTheTextOfTheBoxAndTheQueryStays) {
    open();
    startQuery();
    struct Case {
        const char* what;
        std::function<QWidget*()> box;  // gets the focus; the window the keys go to
        std::function<QString()> text;
    };
    const Case cases[] = {
        {"find box",
         [&] {
             giveFocus(ui().txtFind);
             return window.get();
         },
         [&] { return ui().txtFind->text(); }},
        {"note pane",
         [&] {
             giveFocus(ui().txtNote);
             return window.get();
         },
         [&] { return ui().txtNote->toPlainText(); }},
        {"query dialog box",
         [&] {
             ui().cmdMain[5]->click();
             QCoreApplication::processEvents();
             frmQuery* dialog = ui().queryForm;
             QApplication::setActiveWindow(dialog);
             dialog->txtQuery[1]->setFocus();
             QCoreApplication::processEvents();
             EXPECT_EQ(QApplication::focusWidget(), dialog->txtQuery[1]);
             return static_cast<QWidget*>(dialog);
         },
         [&] { return ui().queryForm->txtQuery[1]->text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* target = c.box();
        type(target, "hello");
        selectAll(target);
        type(target, "x");
        EXPECT_EQ(c.text(), "x");
        EXPECT_TRUE(t.program->QueryActive);
    }
}

TEST_F(SelectAllKeysTest, CtrlAInThePageEndsTheQuery) {
    open();
    startQuery();
    QApplication::setActiveWindow(window.get());
    giveFocus(ui().txtMain);
    selectAll(window.get());
    EXPECT_FALSE(t.program->QueryActive);
}

}  // namespace
}  // namespace quillora::test
