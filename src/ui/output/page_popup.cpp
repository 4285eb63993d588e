// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_popup.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "clipboard.h"

namespace quillora {

// Builds the page's pop-up menu once and shows it when the right button is let go over the page or
// the menu key is pressed. An entry calls the clipboard commands, clicks a button of the window or
// runs a function handed in. The menu and its entries are stored through references, so the
// caller's own variables hold them as well.
PagePopup::PagePopup(const PagePopupControls& controls, PagePopupActions actions, ClipboardCommands& clipboard)
    : c_(controls), actions_(std::move(actions)) {
    c_.popup = new QMenu("PopText", &c_.window);
    c_.popup->setObjectName("mnuPopText");
    QMenu& menu = *c_.popup;
    auto& e = c_.entries;
    e[0] = menu.addAction(tr("Copy"), &clipboard, &ClipboardCommands::PopupCopy);
    // Clicking the button keeps one path for menu and button. A disabled button ignores click(),
    // which is why showAt() greys the entry too.
    e[1] = menu.addAction(tr("Change How All Texts Look..."), &c_.optionsButton, &QToolButton::click);
    e[2] = menu.addSeparator();
    // The function is looked up when the entry is chosen. It must be set by then, as calling an
    // empty std::function throws.
    e[3] = menu.addAction(tr("&Search (Query) for many verses..."), this, [this] { actions_.showQuery(); });
    e[4] = menu.addSeparator();
    e[5] = menu.addAction(tr("&Find text (Advanced)..."), this, [this] { actions_.showAdvancedFind(); });
    e[6] = menu.addAction(tr("Find text in your &notes..."), &c_.noteSearchButton, &QToolButton::click);
    // Separators are named too, so that the number in a name is the place in the array: mnuText(2)
    // is the first separator.
    for (size_t i = 0; i < e.size(); ++i) e[i]->setObjectName(QString("mnuText(%1)").arg(i));

    // The menu comes when the right button is let go, not with the press, and never the text
    // box's own menu.
    c_.page.setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events go to the viewport and key events to the text box itself, so both need the
    // filter.
    c_.page.viewport()->installEventFilter(this);
    c_.page.installEventFilter(this);
}

void PagePopup::showAt(const QPoint& globalPosition) {
    // Entry 0 stays enabled, as copying with nothing selected gives a message; 2 and 4 are
    // separators.
    c_.entries[1]->setEnabled(c_.optionsButton.isEnabled());
    c_.entries[3]->setEnabled(c_.queryButton.isEnabled());
    c_.entries[5]->setEnabled(c_.advancedFindButton.isEnabled());
    c_.entries[6]->setEnabled(c_.noteSearchButton.isEnabled());
    c_.popup->popup(globalPosition);
}

bool PagePopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.page.viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            showAt(mouse->globalPosition().toPoint());
            return true;
        }
    }
    // From the keyboard, the menu key opens it at the caret.
    if (watched == &c_.page && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift must be the only modifier: Ctrl+Shift+F10 goes on to the text box.
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            // cursorRect() is in the viewport's coordinates, so the viewport has to map it to the
            // screen.
            showAt(c_.page.viewport()->mapToGlobal(c_.page.cursorRect().bottomLeft()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
