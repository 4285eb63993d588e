#include <QApplication>

#include "ui/main/run_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillora");
    QApplication::setOrganizationName("Velquin");
    return quillora::runProgram(app);
}
