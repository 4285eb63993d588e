#pragma once
// Input as a user gives it, through the window system to the real widgets: clicks where a control
// is drawn, a double click on a line of a list, the mouse moved over a control, keys to the widget
// that has the focus in a window. A window that closes itself meets these as it meets a user.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quillora::test {

// Where `control` is drawn in its window.
inline QPoint pointInWindow(const QWidget& control, QPoint inside) { return control.mapTo(control.window(), inside); }

// A click with the left button in the middle of a control, or at `inside` it.
inline void clickOn(QWidget& control, QPoint inside = {-1, -1}) {
    if (inside == QPoint(-1, -1)) inside = control.rect().center();
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, {}, pointInWindow(control, inside));
}

// The middle of line `row` of a list, in its viewport.
inline QPoint rowCentre(const QAbstractItemView& list, int row) {
    return list.visualRect(list.model()->index(row, 0, list.rootIndex())).center();
}

// A click on line `row` of a list.
inline void clickRow(QAbstractItemView& list, int row) { clickOn(*list.viewport(), rowCentre(list, row)); }

// A double click on line `row` of a list, as the window system gives it: press, release, and a
// second press that the application takes for a double click, then its release.
inline void doubleClickRow(QAbstractItemView& list, int row) {
    QTest::mouseDClick(list.window()->windowHandle(), Qt::LeftButton, {},
                       pointInWindow(*list.viewport(), rowCentre(list, row)));
}

// The mouse moved, no button held, to the middle of a control or to `inside` it.
inline void moveMouseOver(QWidget& control, QPoint inside = {-1, -1}) {
    if (inside == QPoint(-1, -1)) inside = control.rect().center();
    QTest::mouseMove(control.window()->windowHandle(), pointInWindow(control, inside));
}

// A key pressed and released in a window: it goes to the widget that has the focus there, and
// through the window's shortcuts and mnemonics first, as the keyboard's keys do.
inline void pressKeyIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.window()->windowHandle(), key, modifiers);
}

// Makes `window` the active one with the input focus, as a click on its frame does.
inline bool activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    window.windowHandle()->requestActivate();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

}  // namespace quillora::test
