#include "command_bar.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "command_icons.h"
#include "finder.h"
#include "frm_main.h"
#include "page_view.h"
#include "program.h"

namespace quillora {

CommandBar::CommandBar(Program& program, frmMain& window) : QObject(&window), program_(program), window_(window) {
    for (size_t n = 0; n < window_.cmdMain.size(); ++n) {
        QToolButton* button = window_.cmdMain[n];
        if (!button) continue;
        button->setIcon(commandIcon(static_cast<int>(n)));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // The windows these buttons open come with their own work; until then they say so by
        // being disabled rather than by doing nothing.
        button->setEnabled(n == 7 || n == 8);
    }
    connect(window_.cmdMain[7], &QToolButton::clicked, window_.finder, &Finder::findPreviousCommand);
    connect(window_.cmdMain[8], &QToolButton::clicked, window_.finder, &Finder::findNextCommand);
    createMenus();
    // The text controls know some of the menus' keys for themselves (Ctrl+A selects all).
    for (QWidget* control : std::initializer_list<QWidget*>{window_.txtFind, window_.txtMain, window_.txtNote})
        control->installEventFilter(this);
}

void CommandBar::createMenus() {
    struct Entry {
        const char* caption;
        const char* shortcut;
        int button;  // -1: separator
    };
    const Entry searchEntries[] = {{"&Search (Query) for many pages...", "Ctrl+S", 5},
                                   {"Find P&revious", "Ctrl+R", 7},
                                   {"Find &Next", "Ctrl+N", 8},
                                   {"Show &All Adjacent Pages", "Ctrl+A", 6},
                                   {"-", "", -1},
                                   {"Find text in your &notes...", "Ctrl+Y", 3}};
    size_t index = 0;
    for (const Entry& entry : searchEntries) {
        QAction* action = nullptr;
        if (entry.button < 0) {
            action = window_.mnuSearchMenu->addSeparator();
        } else {
            action = window_.mnuSearchMenu->addAction(entry.caption);
            action->setShortcut(QKeySequence(entry.shortcut));
            QToolButton* button = window_.cmdMain[static_cast<size_t>(entry.button)];
            action->setEnabled(button->isEnabled());
            connect(action, &QAction::triggered, button, &QToolButton::click);
        }
        action->setObjectName(QString("mnuSearch(%1)").arg(index));
        window_.mnuSearch[index++] = action;
    }

    const Entry toolEntries[] = {{"Make &Index...", "Ctrl+I", -1}, {"Compare Two &Bibles", "Ctrl+T", -1}};
    index = 0;
    for (const Entry& entry : toolEntries) {
        QAction* action = window_.mnuToolMenu->addAction(entry.caption);
        action->setShortcut(QKeySequence(entry.shortcut));
        action->setObjectName(QString("mnuTool(%1)").arg(index));
        // The index and compare windows come with their own work.
        action->setEnabled(false);
        window_.mnuTool[index++] = action;
    }
}

void CommandBar::showHint(int button) {
    const QString hint = window_.cmdMain[static_cast<size_t>(button)]->property("tag").toString();
    const QString caption = window_.pageView->captionBase() + ": " + hint;
    if (window_.windowTitle() != caption) window_.setWindowTitle(caption);
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Left unaccepted, the key goes to the menu's shortcut instead of the control.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QMenu* menu : {window_.mnuSearchMenu, window_.mnuToolMenu})
            for (const QAction* action : menu->actions())
                if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (size_t n = 0; n < window_.cmdMain.size(); ++n)
            if (window_.cmdMain[n] == watched) showHint(static_cast<int>(n));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
