// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The about box: the program's picture, its version, its licence and where to find its makers.
#include <QDialog>

class QLabel;
class QPushButton;

namespace quillora {

class Program;

// "Version 3.0": the version of this program.
QString versionCaption();
// The support address, three blanks and the download site.
QString contactLine(const Program& program);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Program& program, QWidget* main);

    QLabel* picAbout;
    QLabel* lblVersion;
    QLabel* lblLicence;
    QLabel* lblContact;
    QPushButton* cmdOk;
};

}  // namespace quillora
