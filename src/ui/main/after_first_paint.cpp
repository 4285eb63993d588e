// SPDX-License-Identifier: GPL-2.0-or-later
#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillora {

// Filters the widget's events until its first paint, then hands the work to the event loop and
// deletes itself.
AfterFirstPaint::AfterFirstPaint(QWidget& widget, std::function<void()> work)
    : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The filter runs before the widget handles the paint, hence the timer; with this as its
        // context, the work is dropped if the widget dies first.
        QTimer::singleShot(0, this, [this] {
            work_();
            deleteLater();
        });
    }
    return false;
}

}  // namespace quillora
