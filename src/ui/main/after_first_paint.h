// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QObject>
#include <functional>

class QWidget;

namespace quillora {

// Runs work once, from the event loop after the first paint of widget has returned: for what
// the program does once its first page is seen. Owned by the widget.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> work_;
};

}  // namespace quillora
