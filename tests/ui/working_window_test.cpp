// The progress window as the main window loads: what it shows at each paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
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

class QueryProgressTest : public ReadingWindowTest {
protected:
    // The steps painted while OK in the query dialog runs a query for text.
    std::vector<std::pair<std::string, int>> stepsOfAQuery(const QString& text) {
        window->cmdMain[5]->click();
        QCoreApplication::processEvents();
        window->queryForm->txtQuery[0]->setText(text);
        PaintedSteps painted;
        qApp->installEventFilter(&painted);
        window->queryForm->cmdQuery[0]->click();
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
    UnQuery(*window);
    EXPECT_EQ(stepsOfAQuery("the"), (std::vector<std::pair<std::string, int>>{}));
}

}  // namespace
}  // namespace quillora::test
