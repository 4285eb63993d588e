#pragma once
// Lays out the reading window on every resize and moves the splitter between page and note.
#include <QObject>

namespace quillora {

class Program;
class frmMain;
struct TwipRect;

class MainLayout : public QObject {
    Q_OBJECT
public:
    MainLayout(Program& program, frmMain& window);

    void MainFormResize();
    // The window's resize handling: never smaller than 1000 x 1000 twips.
    void windowResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* widget, const TwipRect& rect);
    void placeToolPanel();

    Program& program_;
    frmMain& window_;
};

}  // namespace quillora
