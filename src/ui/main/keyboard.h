#pragma once
// Key preview: the window sees every key before the control that has the focus, and moves a
// verse, a page, two pages, a chapter or a book.
#include <QObject>

namespace quillora {

class Program;
class frmMain;

class Keyboard : public QObject {
    Q_OBJECT
public:
    Keyboard(Program& program, frmMain& window);

    // The window's key handling for a Qt key and its modifiers.
    void windowKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Watches every control of the window; called again for controls created later.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    frmMain& window_;
};

int modifierBits(Qt::KeyboardModifiers modifiers);

}  // namespace quillora
