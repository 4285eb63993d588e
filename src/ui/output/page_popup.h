// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page text's pop-up menu: copy, and the options, query, advanced find and note search
// dialogs.
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class ClipboardCommands;

struct PagePopupControls {
    QWidget& window;  // the menu's parent
    QTextEdit& page;
    QMenu*& popup;
    std::array<QAction*, 7>& entries;
    QToolButton& optionsButton;
    QToolButton& queryButton;
    QToolButton& advancedFindButton;
    QToolButton& noteSearchButton;
};

// What the menu's dialog entries open.
struct PagePopupActions {
    std::function<void()> showQuery;
    std::function<void()> showAdvancedFind;
};

class PagePopup : public QObject {
    Q_OBJECT
public:
    PagePopup(const PagePopupControls& controls, PagePopupActions actions, ClipboardCommands& clipboard);

    // Shows the menu at a place on the screen; each entry is enabled with the button that
    // stands for it.
    void showAt(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PagePopupControls c_;
    PagePopupActions actions_;
};

}  // namespace quillora
