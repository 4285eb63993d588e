// SPDX-License-Identifier: GPL-2.0-or-later
#include "spin_button.h"

#include <QToolButton>

namespace quillora {

// Stacks two auto-repeating tool buttons in one widget and passes their clicks on as its own
// signals, so a held arrow emits its step again and again until it is released or stopRepeating
// lifts it. resizeEvent shares the height between them.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    upArrow = new QToolButton(this);
    upArrow->setObjectName("SpinQueryUp");
    upArrow->setArrowType(Qt::UpArrow);
    upArrow->setAccessibleName(tr("Previous verse"));
    upArrow->setToolTip(tr("Previous verse"));
    upArrow->setAutoRepeat(true);
    downArrow = new QToolButton(this);
    downArrow->setObjectName("SpinQueryDown");
    downArrow->setArrowType(Qt::DownArrow);
    downArrow->setAccessibleName(tr("Next verse"));
    downArrow->setToolTip(tr("Next verse"));
    downArrow->setAutoRepeat(true);
    connect(upArrow, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(downArrow, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::stopRepeating() {
    for (QToolButton* arrow : {upArrow, downArrow}) {
        // Lifting the arrow in code stops its repeat timer without emitting another click.
        if (arrow->isDown()) arrow->setDown(false);
    }
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    upArrow->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: of a height of 25 it gets 13, the upper one 12.
    downArrow->setGeometry(0, half, width(), height() - half);
}

}  // namespace quillora
