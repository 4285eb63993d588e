// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-screenshot OUTPUT.png: runs Quillora as it starts for a user, puts the reading window
// into query mode with two texts, and saves a picture of the window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "frm_main.h"
#include "frm_query.h"
#include "run_program.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillora-screenshot OUTPUT.png\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillora");
    QApplication::setOrganizationName("Velquin");
    int status = 0;
    const int ran = quillora::runProgram(app, [&](quillora::frmMain& window) {
        window.resize(1024, 768);
        // The query a user would type: verses on faith that also speak of love.
        window.showQueryForm();
        quillora::frmQuery& query = *window.findChild<quillora::frmQuery*>();
        query.txtQuery[0]->setText("faith");
        query.cboAndOr[0]->setCurrentText("AND");
        query.txtQuery[1]->setText("love");
        query.cmdQuery[0]->click();
        // Once the window has painted the result.
        QTimer::singleShot(1500, &window, [&] {
            window.findChild<QTextEdit*>("txtMain")->verticalScrollBar()->setValue(0);
            if (!window.grab().save(output, "PNG", 9)) {
                std::fprintf(stderr, "quillora-screenshot: cannot write %s\n", argv[1]);
                status = 1;
            }
            window.close();
        });
    });
    return ran != 0 ? ran : status;
}
