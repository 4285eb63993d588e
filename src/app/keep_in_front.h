// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A dialog that, while shown, comes back in front whenever another window of the program
// becomes active, so that it keeps the user's attention until it is closed.
#include <QObject>
#include <functional>

class QWidget;

namespace quillora {

class KeepInFront : public QObject {
    Q_OBJECT
public:
    enum class Focus { Take, Leave };
    struct Rule {
        // Whether the dialog wants to come back now (another dialog may have the program's
        // attention by rule).
        std::function<bool()> wanted;
        // Runs just before the dialog comes back.
        std::function<void()> beforeComingBack;
        // Leave: in front, but the keys stay with the window the user works in.
        Focus focus = Focus::Take;
    };

    // The dialog owns this object; it is marked so that other such windows leave it alone.
    KeepInFront(QWidget& dialog, Rule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void comeBackIfLeftForTheProgram();

    QWidget& dialog_;
    Rule rule_;
};

// A window shown again after it was hidden comes up above the dialogs it owns, which would then
// peep out from under it. Once it is active again, those still open come back in front of it;
// the keys stay with the window.
void raiseDialogsOnceActive(QWidget& window);

}  // namespace quillora
