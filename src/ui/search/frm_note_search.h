// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The "Search Notes" dialog: Find First / Next / Previous over the study notes, at the top right
// of the screen, not modal. It keeps nothing between clicks: each works from the current verse.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillora {

class Program;
class ReadingWindow;

class frmNoteSearch : public QDialog {
    Q_OBJECT
public:
    // The reading window owns the dialog; note is its note pane, where the text found is
    // selected; the navigation boxes follow the page.
    frmNoteSearch(Program& program, ReadingWindow& window, QPlainTextEdit& note);

    // Shows the dialog without blocking the main window, placed at the top right corner of the
    // screen when it is first shown.
    void showDialog();

    QLabel* lblNoteSearch;
    QLineEdit* txtNoteSearch;
    std::array<QPushButton*, 4> cmdNoteSearch{};  // 0 Find First, 1 Close, 2 Find Next, 3 Find Previous

    void cmdNoteSearch_Click(int index);

public slots:
    // Esc, and a close from the window manager, press Close.
    void reject() override;

private:
    void closeDialog();
    void tellFailure(const QString& error);
    void selectInNote(const QString& text);

    Program& program_;
    ReadingWindow& window_;
    QPlainTextEdit& note_;
    bool placed_ = false;
};

}  // namespace quillora
