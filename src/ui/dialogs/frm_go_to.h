// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The box in which the reader types a reference to go to: "John 3:16", "jn 3 16", "Ps 23".
#include <QDialog>
#include <QPointer>
#include <functional>

#include "verse_place.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillora {

class Program;
class ReadingWindow;

// What going to a place came to: the page went there (or the going was refused and told), or
// the open file lacks that verse.
enum class GoOutcome { Done, Lacking };
using GoToPlace = std::function<GoOutcome(const VersePlace&)>;

class frmGoTo : public QDialog {
    Q_OBJECT
public:
    frmGoTo(Program& program, ReadingWindow& window, GoToPlace goToPlace);

    // Shown at the reading window with the last reference selected, to be typed over.
    void showBox();

    QLabel* lblReference;
    QLineEdit* txtReference;
    QPushButton* cmdGo;
    QPushButton* cmdCancel;

protected:
    // Enter: goes, and closes once there; a reference that names no verse of the file is told
    // and stays, selected, for the reader to mend.
    void accept() override;
    // Closed either way, the reading window is active again with the focus where it was.
    void done(int result) override;

private:
    Program& program_;
    ReadingWindow& window_;
    GoToPlace goToPlace_;
    QPointer<QWidget> cameFrom_;
};

}  // namespace quillora
