// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The quick-key listing: the reading window's keys, as text.
#include <QDialog>
#include <array>

#include "quick_keys.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quillora {

class Program;

class frmQuick : public QDialog {
    Q_OBJECT
public:
    frmQuick(Program& program, QWidget* main);

    QFrame* fraQuick;
    std::array<QLabel*, QuickKeyCount> lblQuick{};
    QPushButton* cmdOk;

};

}  // namespace quillora
