// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Lays out the reading window on every resize and moves the splitter between page and note.
#include <QObject>
#include <QSize>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class Program;
class SpinButton;
struct TwipRect;

// The controls the layout places.
struct LayoutControls {
    QWidget& window;
    QFrame& panel;
    const std::array<QToolButton*, 11>& buttons;
    QLineEdit& findBox;
    QComboBox& testamentBox;
    QComboBox& bookBox;
    QComboBox& chapterBox;
    QComboBox& verseBox;
    QTextEdit& page;
    QPushButton& splitter;
    QLabel& noteLabel;
    QPlainTextEdit& note;
    SpinButton& spin;
    QScrollBar& bookScroll;
    QPushButton& flyOut;
};

class MainLayout : public QObject {
    Q_OBJECT
public:
    MainLayout(Program& program, const LayoutControls& controls);

    void MainFormResize();
    // The window's resize handling: never smaller than 1000 x 1000 twips.
    void windowResized();
    // The window manager gives the window its frame some time after the window is created,
    // and the layout depends on the outer size: lays out again once the frame is known.
    void frameMayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* widget, const TwipRect& rect);
    // Places the panel's controls for its width; gives the number of rows used.
    int placeToolPanel(double panelWidth);

    Program& program_;
    LayoutControls c_;
    double panelStretch_ = 1.0;
    double bookBoxExtra_ = 0.0;  // twips the book box needs beyond its fixed width
    QSize laidOutFor_;  // the outer size of the last layout
};

}  // namespace quillora
