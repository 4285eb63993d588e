// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The window's command keys that are no move of the page: Ctrl+L goes to a typed reference,
// Ctrl+F into the find box, Ctrl+Plus, Ctrl+Minus and Ctrl+0 zoom the page's and the note's text
// for this run. Each is an entry of a menu, where the reader finds it and its key.
#include <QObject>
#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;

namespace quillora {

class Program;

struct KeyboardCommandControls {
    QMenu& searchMenu;
    QMenu& optionsMenu;
    QLineEdit& findBox;
};

struct KeyboardCommandActions {
    std::function<void()> goToReference;
    // The zoom has changed: the page and the note styled again.
    std::function<void()> restyle;
};

class KeyboardCommands : public QObject {
    Q_OBJECT
public:
    KeyboardCommands(Program& program, const KeyboardCommandControls& controls, KeyboardCommandActions actions);

    // Steps of a tenth of the stored size; 0 goes back to the stored size.
    void zoom(int steps);
    void focusFindBox();

    QAction* goToEntry = nullptr;
    QAction* findEntry = nullptr;
    std::array<QAction*, 3> zoomEntries{};  // larger, smaller, stored size

private:
    Program& program_;
    KeyboardCommandControls c_;
    KeyboardCommandActions actions_;
};

}  // namespace quillora
