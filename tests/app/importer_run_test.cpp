// SPDX-License-Identifier: GPL-2.0-or-later
// What a run of the importer tells when it fails without words of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "importer_run.h"

namespace quillora::test {
namespace {

// The program's name is shown as it is, even where it holds what looks like a place for the status.
TEST(ImporterRunTest, AFailedRunNamesTheProgramAndItsStatus) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("import%2er");
    ASSERT_TRUE(QFile::link("/bin/sh", program));
    ImporterRun run;
    QSignalSpy finished(&run, &ImporterRun::finished);
    run.start(program, {"-c", "exit 3"});
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(finished[0][1].toString().toStdString(), (program + " ended with status 3.").toStdString());
}

}  // namespace
}  // namespace quillora::test
