// SPDX-License-Identifier: GPL-2.0-or-later
#include "book_scroll_bar.h"

#include <QMouseEvent>

namespace quillora {

namespace {
// The buttons a scroll bar moves with; the right one only opens its menu.
bool worksTheBar(Qt::MouseButtons buttons) { return buttons & (Qt::LeftButton | Qt::MiddleButton); }
}  // namespace

BookScrollBar::BookScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void BookScrollBar::stopRepeating() { setRepeatAction(SliderNoAction); }

void BookScrollBar::mousePressEvent(QMouseEvent* event) {
    held_ = worksTheBar(event->buttons());
    QScrollBar::mousePressEvent(event);
}

void BookScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    const bool wasHeld = held_;
    held_ = worksTheBar(event->buttons());
    if (wasHeld && !held_) emit letGo();
}

}  // namespace quillora
