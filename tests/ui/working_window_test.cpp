// SPDX-License-Identifier: GPL-2.0-or-later
// The progress window as the main window loads: what it shows at each paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "fake_program.h"
#include "frm_main.h"
#include "frm_query.h"
#include "frm_working.h"
#include "progress_when_slow.h"
#include "query_mode.h"
#include "reading_window.h"
#include "startup.h"

namespace quillora::test {
namespace {

// The label's text and the bar's value each time the bar is painted.
class PaintedSteps : public QObject {
public:
    std::vector<std::pair<std::string, int>> steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == "pbWorking") {
            const auto* bar = static_cast<QProgressBar*>(watched);
            const auto* label = bar->parentWidget()->findChild<QLabel*>("lblWorking");
            const std::pair<std::string, int> step{label ? label->text().toStdString() : std::string(), bar->value()};
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        return false;
    }
};

// A load slower than the window's threshold paints every step; a quick one shows no window.
TEST(WorkingWindow, EachStepOfASlowLoadIsPaintedWithItsTextAndPercentage) {
    using Steps = std::vector<std::pair<std::string, int>>;
    // Never a bar ahead of its text.
    const Steps everyStep = {{"One Moment Please...", 0},
                             {"Assigning Settings", 30},
                             {"Loading Databases", 65},
                             {"Assigning Values", 70},
                             {"Creating Screen", 80}};
    const std::vector<std::pair<std::chrono::milliseconds, Steps>> cases = {
        {std::chrono::milliseconds(0), everyStep}, {std::chrono::hours(1), {}}};
    for (const auto& [showAfter, expected] : cases) {
        TestProgram t;
        t.addTranslation(t.userFolder, "KJV.MDB");
        StartProgram(*t.program);
        frmMain window(*t.program);
        window.progressAfter = showAfter;
        PaintedSteps painted;
        qApp->installEventFilter(&painted);
        ASSERT_TRUE(window.load());
        qApp->removeEventFilter(&painted);
        EXPECT_EQ(painted.steps, expected) << "shown after " << showAfter.count() << " ms";
    }
}

// The window comes at the first step after the threshold, with that step's text, and stays.
TEST(WorkingWindow, ShownFromTheStepThatPassesTheThreshold) {
    FakeScreen screen;
    auto now = ProgressWhenSlow::Clock::time_point();
    ProgressWhenSlow progress(screen, std::chrono::milliseconds(150), [&now] { return now; });
    PaintedSteps painted;
    qApp->installEventFilter(&painted);
    progress.step("Assigning Settings", 30);
    now += std::chrono::milliseconds(149);
    progress.step("Loading Databases", 65);
    EXPECT_EQ(progress.window(), nullptr);
    now += std::chrono::milliseconds(1);
    progress.step("Assigning Values", 70);
    ASSERT_NE(progress.window(), nullptr);
    EXPECT_TRUE(progress.window()->isVisible());
    progress.step("Creating Screen", 80);
    qApp->removeEventFilter(&painted);
    EXPECT_EQ(painted.steps, (std::vector<std::pair<std::string, int>>{
                                 {"One Moment Please...", 0}, {"Assigning Values", 70}, {"Creating Screen", 80}}));
}

class QueryProgressTest : public ReadingWindowTest {
protected:
    // The steps painted while OK in the query dialog runs a query for text.
    std::vector<std::pair<std::string, int>> stepsOfAQuery(const QString& text) {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        ui().queryForm->txtQuery[0]->setText(text);
        PaintedSteps painted;
        qApp->installEventFilter(&painted);
        ui().queryForm->cmdQuery[0]->click();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&painted);
        EXPECT_TRUE(t.program->QueryActive) << text.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmWorking*>(top), nullptr);
        return painted.steps;
    }
};

TEST_F(QueryProgressTest, ShownWhileTheQueryReadsTheTextFromTheFileAndNotOverTheTextHeld) {
    open();
    const std::vector<std::pair<std::string, int>> reading = {{"One Moment Please...", 0},
                                                          {"Setting up Query", 20},
                                                          {"Doing the Search", 30},
                                                          {"Finished", 90}};
    EXPECT_EQ(stepsOfAQuery("the"), reading);
    // The text is held from the first query on: the next ones end before a window could be seen.
    EXPECT_EQ(stepsOfAQuery("God"), (std::vector<std::pair<std::string, int>>{}));
    UnQuery(*t.program, *window);
    EXPECT_EQ(stepsOfAQuery("the"), (std::vector<std::pair<std::string, int>>{}));
}

}  // namespace
}  // namespace quillora::test
