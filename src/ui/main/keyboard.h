// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Key preview: the window sees every key before the control that has the focus, and moves a
// verse, a page, two pages, a chapter or a book.
#include <QObject>
#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace quillora {

class Program;
class PageView;
class Navigation;

// The controls whose keys the window treats apart.
struct KeyboardControls {
    QWidget& window;
    QTextEdit& page;
    QPlainTextEdit& note;
    QLineEdit& findBox;
    std::array<QComboBox*, 4> navigationBoxes;
};

class Keyboard : public QObject {
    Q_OBJECT
public:
    // keyPreview is the window's key preview.
    Keyboard(Program& program, const KeyboardControls& controls, bool& keyPreview, PageView& page,
             Navigation& navigation);

    // The window's key handling for a Qt key and its modifiers.
    void windowKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Watches every control of the window; called again for controls created later.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    KeyboardControls c_;
    bool& keyPreview_;
    PageView& page_;
    Navigation& navigation_;
};

int modifierBits(Qt::KeyboardModifiers modifiers);

}  // namespace quillora
