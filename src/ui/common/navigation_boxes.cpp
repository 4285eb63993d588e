// SPDX-License-Identifier: GPL-2.0-or-later
#include "navigation_boxes.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "canon.h"
#include "screen_units.h"

namespace quillora {

void selectSilently(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void showBookFlyOut(const Screen& screen, const QScrollBar& bar, QPushButton& flyOut, int value) {
    flyOut.setVisible(true);
    flyOut.raise();
    flyOut.setText(bookName(value) ? QString(bookName(value)) : QString());
    const double range = bar.maximum() - bar.minimum();
    const double share = range > 0 ? (value - bar.minimum()) / range : 0.0;
    const double barTop = toTwipsY(screen, bar.y());
    const double barHeight = toTwipsY(screen, bar.height());
    flyOut.move(flyOut.x(), toPixelsY(screen, barTop - 100 + barHeight * share * 0.94));
    // Painted now, while the thumb is held, without running the event loop inside the drag:
    // that would run the next drag step, or the release, before this one has ended.
    flyOut.repaint();
}

}  // namespace quillora
