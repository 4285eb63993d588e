// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "caption.h"
#include "command_icons.h"
#include "finder.h"
#include "page_view.h"

namespace quillora {

CommandBar::CommandBar(const CommandBarControls& controls, PageView& page, Finder& finder)
    : c_(controls), page_(page) {
    for (size_t n = 0; n < c_.buttons.size(); ++n) {
        QToolButton* button = c_.buttons[n];
        if (!button) continue;
        button->setIcon(commandIcon(static_cast<int>(n)));
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    connect(c_.buttons[7], &QToolButton::clicked, &finder, &Finder::findPreviousCommand);
    connect(c_.buttons[8], &QToolButton::clicked, &finder, &Finder::findNextCommand);
    createMenus();
    // The text controls know some of the menus' keys for themselves: the menus come first.
    for (QWidget* control : std::initializer_list<QWidget*>{&c_.findBox, &c_.page, &c_.note})
        control->installEventFilter(this);
}

void CommandBar::createMenus() {
    struct Entry {
        const char* caption;
        const char* shortcut;
        int button;  // -1: separator
    };
    const Entry searchEntries[] = {{QT_TRANSLATE_NOOP("quillora::CommandBar", "&Search (Query) for many pages..."), "Ctrl+S", 5},
                                   {QT_TRANSLATE_NOOP("quillora::CommandBar", "Find P&revious"), "Ctrl+R", 7},
                                   {QT_TRANSLATE_NOOP("quillora::CommandBar", "Find &Next"), "Ctrl+N", 8},
                                   {QT_TRANSLATE_NOOP("quillora::CommandBar", "Show &All Adjacent Pages"), "Ctrl+A", 6},
                                   {"-", "", -1},
                                   {QT_TRANSLATE_NOOP("quillora::CommandBar", "Find text in your &notes..."), "Ctrl+Y", 3}};
    size_t index = 0;
    for (const Entry& entry : searchEntries) {
        QAction* action = nullptr;
        if (entry.button < 0) {
            action = c_.searchMenu.addSeparator();
        } else {
            action = c_.searchMenu.addAction(tr(entry.caption));
            action->setShortcut(QKeySequence(entry.shortcut));
            QToolButton* button = c_.buttons[static_cast<size_t>(entry.button)];
            action->setEnabled(button->isEnabled());
            connect(action, &QAction::triggered, button, &QToolButton::click);
            action->setProperty("button", entry.button);
        }
        action->setObjectName(QString("mnuSearch(%1)").arg(index));
        c_.searchEntries[index++] = action;
    }
    // The advanced find has only its button, which the keyboard reaches only backwards from the
    // find box (forwards, the note pane keeps Tab for itself): an entry makes it Alt+S, D.
    advancedSearchEntry = c_.searchMenu.addAction(tr("A&dvanced Search..."));
    advancedSearchEntry->setObjectName("mnuAdvancedSearch");
    advancedSearchEntry->setProperty("button", 4);
    advancedSearchEntry->setEnabled(c_.buttons[4]->isEnabled());
    connect(advancedSearchEntry, &QAction::triggered, c_.buttons[4], &QToolButton::click);

    const Entry toolEntries[] = {{QT_TRANSLATE_NOOP("quillora::CommandBar", "Make &Index..."), "Ctrl+I", -1},
                                 {QT_TRANSLATE_NOOP("quillora::CommandBar", "Compare Two &Bibles"), "Ctrl+T", -1}};
    index = 0;
    for (const Entry& entry : toolEntries) {
        QAction* action = c_.toolMenu.addAction(tr(entry.caption));
        action->setShortcut(QKeySequence(entry.shortcut));
        action->setObjectName(QString("mnuTool(%1)").arg(index));
        c_.toolEntries[index++] = action;
    }
}

void CommandBar::showHint(int button) {
    const QString hint = c_.buttons[static_cast<size_t>(button)]->property("tag").toString();
    const QString caption = page_.captionBase() + ": " + hint;
    setCaption(c_.window, caption);
}

namespace {
bool isEditableText(const QObject* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return !line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control)) return !rich->isReadOnly();
    return false;
}
}  // namespace

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Left unaccepted, the key goes to the menu's shortcut instead of the control.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A box the user types in selects all with Ctrl+A, as it cuts with Ctrl+X; in the page,
        // which takes no typing, Ctrl+A is the menu's UnQuery, as Ctrl+X is Exit.
        if (key->matches(QKeySequence::SelectAll) && isEditableText(watched))
            return QObject::eventFilter(watched, event);
        const QKeySequence keys(key->keyCombination());
        for (const QMenu* menu : {&c_.searchMenu, &c_.toolMenu})
            for (const QAction* action : menu->actions())
                if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    }
    // A menu entry is enabled with the button it stands for.
    if (event->type() == QEvent::EnabledChange) {
        for (QAction* action : c_.searchMenu.actions()) {
            const QVariant button = action->property("button");
            if (button.isValid() && c_.buttons[static_cast<size_t>(button.toInt())] == watched)
                action->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        }
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (size_t n = 0; n < c_.buttons.size(); ++n)
            if (c_.buttons[n] == watched) showHint(static_cast<int>(n));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
