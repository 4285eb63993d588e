#pragma once
// The command-bar buttons with their hints, and the Search and Tools menus.
#include <QObject>

namespace quillora {

class Program;
class frmMain;

class CommandBar : public QObject {
    Q_OBJECT
public:
    CommandBar(Program& program, frmMain& window);

    // "Quillora <translation> [<reference>]: <hint>" while the mouse is over button n.
    void showHint(int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();

    Program& program_;
    frmMain& window_;
};

}  // namespace quillora
