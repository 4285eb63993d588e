// The progress window as the main window loads: what it shows at each paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <string>
#include <utility>
#include <vector>

#include "fake_program.h"
#include "frm_main.h"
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

TEST(WorkingWindow, EachStepOfTheLoadIsPaintedWithItsTextAndPercentage) {
    TestProgram t;
    t.addTranslation(t.userFolder, "KJV.MDB");
    StartProgram(*t.program);
    frmMain window(*t.program);
    PaintedSteps painted;
    qApp->installEventFilter(&painted);
    ASSERT_TRUE(window.load());
    qApp->removeEventFilter(&painted);
    // Never a bar ahead of its text.
    const std::vector<std::pair<std::string, int>> expected = {{"One Moment Please...", 0},
                                                           {"Assigning Settings", 30},
                                                           {"Loading Databases", 65},
                                                           {"Assigning Values", 70},
                                                           {"Creating Screen", 80}};
    EXPECT_EQ(painted.steps, expected);
}

}  // namespace
}  // namespace quillora::test
