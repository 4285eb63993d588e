#pragma once
// A dialog that, while shown, comes back in front whenever another window of the program
// becomes active, so that it keeps the user's attention until it is closed.
#include <QObject>

class QWidget;

namespace quillora {

class Program;

class KeepInFront : public QObject {
    Q_OBJECT
public:
    // The dialog owns this object; it is marked so that other such windows leave it alone.
    KeepInFront(QWidget& dialog, const Program& program);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void comeBackIfLeftForTheProgram();

    QWidget& dialog_;
    const Program& program_;
};

}  // namespace quillora
