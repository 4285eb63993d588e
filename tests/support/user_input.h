// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Input as a user gives it, through the window system to the real widgets: a click lands on what is
// drawn under the pointer, a double click on a line of a list, the mouse moved over a control, keys
// to the control that has the focus in a window, through its shortcuts and mnemonics first. The
// control an event goes to must outlive its delivery: a handler that deletes its window while its own
// event is delivered fails the test here instead of crashing it later. A window that closes itself
// once the event has returned (a deferred deletion) meets these as it meets a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quillora::test {

namespace input_detail {

inline std::string nameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return (name.isEmpty() ? QString(widget.metaObject()->className()) : name).toStdString();
}

// Where `inside` of `control` is in its window; its middle when none is given.
inline QPoint pointInWindow(const QWidget& control, std::optional<QPoint> inside) {
    return control.mapTo(control.window(), inside.value_or(control.rect().center()));
}

// The pointer at `at` in the window is over `control` or a part of it, with nothing drawn above.
inline ::testing::AssertionResult underThePointer(const QWidget& control, QPoint at) {
    if (!control.isVisible()) return ::testing::AssertionFailure() << nameOf(control) << " is not shown";
    const QWidget* top = control.window();
    const QWidget* hit = top->childAt(at);
    if (!hit) hit = top;
    if (hit == &control || control.isAncestorOf(hit)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nameOf(*hit) << " is drawn where " << nameOf(control) << " is meant";
}

// Where a key typed in `window` goes: the widget that grabs the keyboard, an open menu, or the
// control of the window that has the focus.
inline QWidget& keyReceiverIn(QWidget& window) {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return *grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? *popup->focusWidget() : *popup;
    QWidget* top = window.window();
    return top->focusWidget() ? *top->focusWidget() : *top;
}

// Watches the control an event goes to while the event is delivered. Its deletion then is a fault,
// unless it came from a deferred deletion of the control or of a widget holding it: that runs only
// once the event has returned, as the window system's turn of the event loop ends.
class DeliveryWatch : public QObject {
public:
    explicit DeliveryWatch(QWidget& control) : control_(&control) {
        for (const QObject* holder = &control; holder; holder = holder->parent()) holders_.push_back(holder);
        QCoreApplication::instance()->installEventFilter(this);
    }

    ::testing::AssertionResult survived(const char* event) const {
        if (control_ || deferred_) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "deleted while " << event << " was delivered";
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete &&
            std::find(holders_.begin(), holders_.end(), receiver) != holders_.end())
            deferred_ = true;
        return false;
    }

private:
    QPointer<QWidget> control_;
    std::vector<const QObject*> holders_;
    bool deferred_ = false;
};

}  // namespace input_detail

// A press and a release of the left button over the middle of a control, or at `inside` it.
inline void clickOn(QWidget& control, std::optional<QPoint> inside = std::nullopt) {
    const QPoint at = input_detail::pointInWindow(control, inside);
    ASSERT_TRUE(input_detail::underThePointer(control, at));
    const input_detail::DeliveryWatch watch(control);
    const QPointer<QWindow> window(control.window()->windowHandle());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(watch.survived("its press"));
    if (window) QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(watch.survived("its release"));
}

// A double click as the window system gives it: press, release, and a second press that the
// application takes for a double click, then its release, with no turn of the event loop between
// them. What the control closes goes after the gesture; the control itself must outlive it.
inline void doubleClickOn(QWidget& control, std::optional<QPoint> inside = std::nullopt) {
    const QPoint at = input_detail::pointInWindow(control, inside);
    ASSERT_TRUE(input_detail::underThePointer(control, at));
    const input_detail::DeliveryWatch watch(control);
    QTest::mouseDClick(control.window()->windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(watch.survived("its double click"));
}

// The middle of line `row` of a list or tree, in its viewport, once the line is scrolled into sight.
inline QPoint rowCentre(QAbstractItemView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0, list.rootIndex());
    list.scrollTo(index);
    return list.visualRect(index).center();
}

inline void clickRow(QAbstractItemView& list, int row) {
    ASSERT_LT(row, list.model()->rowCount(list.rootIndex())) << "no such line";
    clickOn(*list.viewport(), rowCentre(list, row));
}

inline void doubleClickRow(QAbstractItemView& list, int row) {
    ASSERT_LT(row, list.model()->rowCount(list.rootIndex())) << "no such line";
    doubleClickOn(*list.viewport(), rowCentre(list, row));
}

// The mouse moved, no button held, to the middle of a control or to `inside` it.
inline void moveMouseOver(QWidget& control, std::optional<QPoint> inside = std::nullopt) {
    const QPoint at = input_detail::pointInWindow(control, inside);
    ASSERT_TRUE(input_detail::underThePointer(control, at));
    QTest::mouseMove(control.window()->windowHandle(), at);
}

// A key pressed and released in a window: it goes through the window's shortcuts and mnemonics to
// the control with the focus, as a key of the keyboard does. That control must live until its key
// press has been delivered.
inline void pressKeyIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointer<QWindow> handle(window.window()->windowHandle());
    ASSERT_TRUE(handle && window.isVisible()) << input_detail::nameOf(window) << " is not shown";
    const input_detail::DeliveryWatch watch(input_detail::keyReceiverIn(window));
    QTest::keyPress(handle, key, modifiers);
    ASSERT_TRUE(watch.survived("its key press"));
    if (handle) QTest::keyRelease(handle, key, modifiers);
}

// Alt and a button's underlined letter. The button shows itself pressed for a moment and is
// clicked after it, as on the screen: this waits for that click.
inline void pressMnemonicIn(QWidget& window, Qt::Key letter) {
    const QPointer<QWidget> top(window.window());
    pressKeyIn(window, letter, Qt::AltModifier);
    const auto aButtonIsDown = [&top] {
        if (!top) return false;
        const auto buttons = top->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aButtonIsDown(); }, 2000)) << "the button stays down";
    // The event loop's turn after the click, as after every other event here: what the click
    // asked of the window system (another window active, the focus there) has then happened.
    QCoreApplication::processEvents();
}

// Text typed key by key into the control of the window that has the focus.
inline void typeTextIn(QWidget& window, const QString& text) {
    const QPointer<QWindow> handle(window.window()->windowHandle());
    ASSERT_TRUE(handle && window.isVisible()) << input_detail::nameOf(window) << " is not shown";
    for (const QChar letter : text) {
        ASSERT_TRUE(handle) << "the window went while the text was typed";
        const input_detail::DeliveryWatch watch(input_detail::keyReceiverIn(window));
        QTest::keyClick(handle, letter.toLatin1());
        ASSERT_TRUE(watch.survived("a typed key"));
    }
}

// Makes the window of `widget` the active one with the input focus, as the window manager does
// when it comes up or is clicked; fails, naming the window that is active instead, when it never
// becomes so. What the program does once it is active (a dialog that keeps itself in front taking
// the activation back) is left for the test to see.
[[nodiscard]] inline ::testing::AssertionResult activate(QWidget& widget) {
    QWidget* top = widget.window();
    if (!top->isVisible() || !top->windowHandle())
        return ::testing::AssertionFailure() << input_detail::nameOf(*top) << " is not shown";
    bool reached = false;
    const auto check = [top, &reached] {
        reached = reached || (QApplication::activeWindow() == top &&
                              QGuiApplication::focusWindow() == top->windowHandle());
        return reached;
    };
    const QMetaObject::Connection onFocus =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [&check] { check(); });
    top->activateWindow();
    QApplication::setActiveWindow(top);
    const bool active = QTest::qWaitFor(check);
    QObject::disconnect(onFocus);
    if (active) return ::testing::AssertionSuccess();
    const QWidget* instead = QApplication::activeWindow();
    const QWindow* focused = QGuiApplication::focusWindow();
    return ::testing::AssertionFailure() << input_detail::nameOf(*top) << " is not active: "
                                         << (instead ? input_detail::nameOf(*instead) : std::string("no window"))
                                         << " is, with the focus in "
                                         << (focused ? focused->objectName().toStdString() : std::string("none"));
}

}  // namespace quillora::test
