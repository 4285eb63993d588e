// SPDX-License-Identifier: GPL-2.0-or-later
#include "help_menu.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "frm_about.h"
#include "frm_help.h"
#include "reading_window.h"
#include "frm_quick.h"
#include "help_file.h"
#include "show_window.h"

namespace quillora {

// Fills the Help menu and ties its entries and the command bar's button to the windows they open.
// Contents calls ShowHelpContents directly; the other entries go through showWindow with a
// QPointer member and a function that makes the window, and that pointer turns null once the
// window is destroyed. As a child of the window's widget, this object is deleted with it, which
// also ends its connections.
HelpMenu::HelpMenu(Program& program, ReadingWindow& window, QMenu& menu, QToolButton& helpButton)
    : QObject(&window.widget()), program_(program), window_(window) {
    mnuHelp[0] = menu.addAction(tr("&Contents"));
    mnuHelp[0]->setShortcut(QKeySequence(Qt::Key_F1));
    // With Qt's default context, F1 would not work while another top-level window of the program
    // is active.
    mnuHelp[0]->setShortcutContext(Qt::ApplicationShortcut);
    connect(mnuHelp[0], &QAction::triggered, this, [this] { ShowHelpContents(program_); });
    mnuHelp[1] = menu.addAction(tr("&Quick Key Listing"));
    connect(mnuHelp[1], &QAction::triggered, this, &HelpMenu::showQuickKeys);
    // Quick help has the command bar's Help button besides, which the keyboard reaches only
    // backwards from the find box.
    mnuQuickHelp = menu.addAction(tr("Quick &Help"));
    mnuQuickHelp->setObjectName("mnuQuickHelp");
    connect(mnuQuickHelp, &QAction::triggered, this, &HelpMenu::showQuickHelp);
    mnuHelp[2] = menu.addSeparator();
    mnuHelp[3] = menu.addAction(tr("&About"));
    connect(mnuHelp[3], &QAction::triggered, this, &HelpMenu::showAbout);
    // Runs once all four slots are filled, since it dereferences each; Contents becomes
    // "mnuHelp(0)".
    for (size_t i = 0; i < mnuHelp.size(); ++i) mnuHelp[i]->setObjectName(QString("mnuHelp(%1)").arg(i));

    connect(&helpButton, &QToolButton::clicked, this, &HelpMenu::showQuickHelp);
}

void HelpMenu::showQuickHelp() {
    showWindow(quickHelp, [this] { return new frmHelp(program_, window_); });
}

void HelpMenu::showQuickKeys() {
    showWindow(quickKeys, [this] { return new frmQuick(program_, &window_.widget()); });
}

void HelpMenu::showAbout() {
    showWindow(about, [this] { return new frmAbout(program_, &window_.widget()); });
}

}  // namespace quillora
