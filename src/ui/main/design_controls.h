#pragma once
// What every window of fixed design places needs when it makes its controls.
#include <QApplication>
#include <QFont>
#include <QString>
#include <QWidget>

namespace quillora {

// Names a control for the tests (its object name) and for a screen reader.
template <typename T>
T* named(T* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// The fixed places were made for an 8-point font: a bigger desktop font would clip the boxes, so
// such panels and dialogs keep to 8 points at most.
inline QFont designFont() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 8) font.setPointSizeF(8);
    return font;
}

}  // namespace quillora
