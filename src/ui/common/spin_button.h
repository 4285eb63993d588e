// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A spin button: an up arrow and a down arrow, one above the other.
#include <QWidget>

class QToolButton;

namespace quillora {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* upArrow;
    QToolButton* downArrow;

    // Ends the repeating of a held arrow's step, before a message box: the box would come back
    // once for every step repeated behind it. The step already taken stands.
    void stopRepeating();

signals:
    void spinUp();
    void spinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace quillora
