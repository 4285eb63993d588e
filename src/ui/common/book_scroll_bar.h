// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window's book scroll bar. A step taken by a held mouse button repeats until the
// button is let go; a handler that answers the step with a message box stops that repeat, or
// the box would come back once for every repeated step behind it.
#include <QScrollBar>

namespace quillora {

class BookScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit BookScrollBar(QWidget* parent = nullptr);

    // A mouse button that works the bar is down on it.
    bool held() const { return held_; }
    // Ends the repeating of the step the held button took; the value keeps that step.
    void stopRepeating();

signals:
    // The button that held the bar went up, after the bar took the release.
    void letGo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool held_ = false;
};

}  // namespace quillora
