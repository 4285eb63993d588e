// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The index window: one line for each of the verses that follow the verse being read (in query
// mode the matching ones), a preview of the chosen one, and a jump to it. The reading window is
// hidden while it is open.
#include <QDialog>
#include <array>

#include "index_entries.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace quillora {

class Program;
class ReadingWindow;

class frmIndex : public QDialog {
    Q_OBJECT
public:
    frmIndex(Program& program, ReadingWindow& window);

    // Hides the reading window, builds the index and opens maximised.
    void load();
    void GetData();
    void goToChosen();
    void exit();

    QListWidget* lstIndex;
    QPlainTextEdit* txtIndex;
    std::array<QPushButton*, 2> CmdIndex{};  // 0 Exit, 1 Go To 'This' Verse
    QStatusBar* statHelp;

    // Entry k belongs to line k of the list.
    std::vector<IndexEntry> IndexEntries;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Esc presses Exit.
    void reject() override;
    // The window manager's close button acts as Exit.
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void showChosenLine();
    void closeWindow();
    // Go To could not go to the chosen entry: the reason, told with the window left open.
    void tellGoToFailure(const QString& why);

    Program& program_;
    ReadingWindow& window_;
    bool closing_ = false;
    bool closeQueued_ = false;
    bool wentToEntry_ = false;
};

}  // namespace quillora
