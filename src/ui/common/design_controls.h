// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What every window of fixed places needs when it makes its controls.
#include <QApplication>
#include <QFont>
#include <QLabel>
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

// A screen reader names a drop-down list by its value ("Genesis") and takes what the value means
// from the label whose buddy it is. Where the window has no room to show such a label, a hidden
// one still names the box.
inline QLabel* hiddenLabelFor(QWidget* box, const QString& text) {
    auto* label = new QLabel(text, box->parentWidget());
    label->setObjectName("lbl" + box->objectName());
    label->setBuddy(box);
    label->hide();
    return label;
}

// The fixed places were made for an 8-point font: a bigger desktop font would clip the boxes, so
// such panels and dialogs keep to 8 points at most.
inline QFont designFont() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 8) font.setPointSizeF(8);
    return font;
}

}  // namespace quillora
