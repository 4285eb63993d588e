// SPDX-License-Identifier: GPL-2.0-or-later
// The input helpers fail a test whose control is deleted while its own key is delivered, let one
// go that goes once the key has returned, and refuse a click on a control another is drawn over.
#include <gtest/gtest-spi.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "user_input.h"

namespace quillora::test {
namespace {

// A box that ends itself on Enter: at once, inside its own key press, or once the key has returned.
class EndsOnEnter : public QLineEdit {
public:
    EndsOnEnter(bool atOnce, QWidget* parent) : QLineEdit(parent), atOnce_(atOnce) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
        if (atOnce_) delete this;
        else deleteLater();
    }

private:
    bool atOnce_;
};

// The failures the helpers report while `gesture` runs, joined.
template <typename Gesture>
std::string failuresOf(Gesture gesture) {
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        gesture();
    }
    std::string failures;
    for (int i = 0; i < results.size(); ++i) failures += results.GetTestPartResult(i).message();
    return failures;
}

TEST(UserInput, AControlDeletedInsideItsOwnKeyPressFailsTheTestOneDeletedAfterItDoesNot) {
    const struct {
        bool atOnce;
        const char* failure;  // empty: none
    } cases[] = {
        {true, "deleted while its key press was delivered"},
        {false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atOnce ? "at once" : "after the key");
        QWidget window;
        window.resize(200, 80);
        QPointer<QLineEdit> box = new EndsOnEnter(c.atOnce, &window);
        window.show();
        ASSERT_TRUE(activate(window));
        box->setFocus();
        const std::string failures = failuresOf([&] { pressKeyIn(window, Qt::Key_Return); });
        if (*c.failure) EXPECT_NE(failures.find(c.failure), std::string::npos) << failures;
        else EXPECT_EQ(failures, "");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(box);
    }
}

TEST(UserInput, AClickOnAControlAnotherIsDrawnOverReachesNeither) {
    QWidget window;
    window.resize(200, 80);
    auto* under = new QPushButton("Under", &window);
    auto* over = new QPushButton("Over", &window);
    under->setObjectName("under");
    over->setObjectName("over");
    under->setGeometry(10, 10, 100, 30);
    over->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    for (QPushButton* button : {under, over}) QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::string failures = failuresOf([&] { clickOn(*under); });
    EXPECT_NE(failures.find("over is drawn where under is meant"), std::string::npos) << failures;
    EXPECT_EQ(clicks, 0);
    clickOn(*over);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quillora::test
