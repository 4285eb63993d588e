#pragma once
// The input a user gives a window: mouse buttons on the widget under the pointer, keys to the
// control with the focus, each event delivered through the application as the window system's
// are. The control an event goes to must outlive its delivery: a handler that deletes its window
// while its own event is delivered is caught here, not left to crash the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quillora::test {

// A press and a release of the left button over the middle of the widget (or at `at`).
inline void clickOn(QWidget* widget, QPoint at = {}) {
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted by the press";
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted while its release was delivered";
}

// A double click as the window system delivers it: press, release, press, double click,
// release. The widget must live until its events are delivered; what it closes goes later.
inline void doubleClickOn(QWidget* widget, QPoint at) {
    ASSERT_TRUE(widget);
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted by the first press";
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted by the first release";
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted by the second press";
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted while its double click was delivered";
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(alive) << "deleted while the last release was delivered";
}

// The middle of a line of a list or tree, in its viewport.
inline QPoint lineCentre(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    view->scrollTo(index);
    return view->visualRect(index).center();
}

inline void clickLine(QAbstractItemView* view, int row) {
    ASSERT_TRUE(view);
    clickOn(view->viewport(), lineCentre(view, row));
}

inline void doubleClickLine(QAbstractItemView* view, int row) {
    ASSERT_TRUE(view);
    doubleClickOn(view->viewport(), lineCentre(view, row));
}

// The control of the window that has the focus, where a key of the keyboard goes.
inline QWidget* focusIn(QWidget* window) {
    QWidget* top = window->window();
    return top->focusWidget() ? top->focusWidget() : top;
}

// A key pressed and released: it goes to the control with the focus, and shortcuts and mnemonics
// see it first, as they do for a key of the keyboard. The control must live until its key press
// has been delivered.
inline void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_TRUE(window);
    QWidget* target = focusIn(window);
    const QPointer<QWidget> alive(target);
    QTest::keyPress(target, key, modifiers);
    ASSERT_TRUE(alive) << "deleted while its key press was delivered";
    QTest::keyRelease(target, key, modifiers);
}

// Alt and a button's underlined letter. The button shows itself pressed for a moment and is
// clicked after it, as on the screen: this waits for that click.
inline void typeMnemonic(QWidget* window, Qt::Key letter) {
    ASSERT_TRUE(window);
    const QPointer<QWidget> top(window->window());
    typeKey(window, letter, Qt::AltModifier);
    const auto pressed = [&top] {
        if (!top) return false;
        const auto buttons = top->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed(); }, 2000)) << "the button stays down";
}

inline void typeText(QWidget* window, const QString& text) {
    ASSERT_TRUE(window);
    QTest::keyClicks(focusIn(window), text);
}

// Makes the window the active one, as the window manager does when it comes up or is clicked.
inline void activate(QWidget* window) {
    ASSERT_TRUE(window);
    window->show();
    window->window()->activateWindow();
    QApplication::setActiveWindow(window->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window(), 1000)) << window->objectName().toStdString();
}

}  // namespace quillora::test
