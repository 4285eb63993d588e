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

signals:
    void spinUp();
    void spinDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace quillora
