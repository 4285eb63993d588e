// SPDX-License-Identifier: GPL-2.0-or-later
// The test runner of the Qt layers: one offscreen QApplication for the whole process, made and
// destroyed in main so that it goes before Qt's own statics do.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
