// SPDX-License-Identifier: GPL-2.0-or-later
// What the program does once its first page is seen runs once, after that paint has returned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

#include "after_first_paint.h"

namespace quillora {
namespace {

class Page : public QWidget {
public:
    int paints = 0;  // returned

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintHasReturned) {
    Page page;
    page.resize(200, 100);
    int runs = 0;
    int paintsBeforeRun = 0;
    new AfterFirstPaint(page, [&] {
        ++runs;
        paintsBeforeRun = page.paints;
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "before the widget was shown";
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.repaint();
    for (QDeadlineTimer deadline(2000); runs == 0 && !deadline.hasExpired();) QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsBeforeRun, 1);
    page.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "a later paint";
}

}  // namespace
}  // namespace quillora
