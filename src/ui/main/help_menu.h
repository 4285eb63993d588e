// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The "&Help" menu and the command bar's Help button, with the windows they open.
#include <QObject>
#include <QPointer>
#include <array>

class QAction;
class QMenu;
class QToolButton;

namespace quillora {

class Program;
class ReadingWindow;
class frmAbout;
class frmHelp;
class frmQuick;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // Fills the menu and gives the button its window.
    HelpMenu(Program& program, ReadingWindow& window, QMenu& menu, QToolButton& helpButton);

    std::array<QAction*, 4> mnuHelp{};  // Contents, Quick Key Listing, separator, About
    QAction* mnuQuickHelp = nullptr;    // after the Quick Key Listing

    // Each opens its window, or brings it to the front when it is open already.
    void showQuickHelp();
    void showQuickKeys();
    void showAbout();

    QPointer<frmHelp> quickHelp;
    QPointer<frmQuick> quickKeys;
    QPointer<frmAbout> about;

private:
    Program& program_;
    ReadingWindow& window_;
};

}  // namespace quillora
