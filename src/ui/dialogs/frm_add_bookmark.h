// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The dialog that adds a bookmark for the reading window's current verse.
#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillora {

class Program;
class ReadingWindow;

class frmAddBookMark : public QDialog {
    Q_OBJECT
public:
    frmAddBookMark(Program& program, ReadingWindow& window);

    // Centred, its caption naming the current verse.
    void load();
    void ok();
    void cancel();

    QGroupBox* fraDescribe;
    QLineEdit* txtAddBookMark;
    std::array<QPushButton*, 2> cmdAddBookMark{};  // 0 Ok, 1 Cancel

protected:
    // Esc and the window manager's close button act as Cancel.
    void reject() override;
    // Back from the reading window, the caption names the verse Ok will take now.
    void changeEvent(QEvent* event) override;

private:
    void nameCurrentVerse();

    Program& program_;
    ReadingWindow& window_;
};

}  // namespace quillora
