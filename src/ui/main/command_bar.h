// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command-bar buttons with their hints, and the Search and Tools menus.
#include <QObject>
#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class PageView;
class Finder;

// The buttons and menus of the bar, and the text controls that know some of its keys.
struct CommandBarControls {
    QWidget& window;  // its caption shows the hints
    const std::array<QToolButton*, 11>& buttons;
    QMenu& searchMenu;
    std::array<QAction*, 6>& searchEntries;
    QMenu& toolMenu;
    std::array<QAction*, 2>& toolEntries;
    QLineEdit& findBox;
    QTextEdit& page;
    QPlainTextEdit& note;
};

class CommandBar : public QObject {
    Q_OBJECT
public:
    CommandBar(const CommandBarControls& controls, PageView& page, Finder& finder);

    // "Quillora <translation> [<reference>]: <hint>" while the mouse is over button n.
    void showHint(int button);

    // The Search menu's last entry, which presses the advanced search button.
    QAction* advancedSearchEntry = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();

    CommandBarControls c_;
    PageView& page_;
};

}  // namespace quillora
