// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The quick help window: sample controls of the reading window that explain themselves.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace quillora {

class Program;
class ReadingWindow;
class SpinButton;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    frmHelp(Program& program, ReadingWindow& window);

    QGroupBox* fraHelp;
    std::array<QToolButton*, 10> cmdMain{};  // the command bar's numbers; 1 and 2 are not used
    SpinButton* SpinQuery;
    std::array<QComboBox*, 4> Combo1{};
    QLabel* lblHelp;
    QPushButton* cmdClose;
    QPushButton* cmdMoreHelp;

    // The order of the picture buttons, from the left.
    static constexpr std::array<int, 8> ButtonOrder{0, 3, 4, 5, 6, 9, 7, 8};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void createControls();
    void fitEverySentence(int width);
    void explain(const QString& control);
    void moreHelp();

    ReadingWindow& window_;
    Program& program_;
};

}  // namespace quillora
