// SPDX-License-Identifier: GPL-2.0-or-later
// Export onto a disk that fills part way, and onto a device: the failure is told with the
// system's own reason and no file is left behind, an old one is kept, a device stays a device.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "output_window.h"

namespace quillora::test {
namespace {

// Files of this process may grow to `bytes` only, as on a disk that is full after them; a write
// past it fails with the system's "File too large" instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

class ExportFullDiskTest : public OutputWindowTest {
protected:
    void SetUp() override {
        open();
        t.program->VersesPerPage = 30;  // a page of some kilobytes
        startAt(1, 1, 1);
    }
    void exportTo(const std::string& path) {
        t.dialogs.saveFiles.push_back(QString::fromStdString(path));
        exportPage();
    }
    std::vector<std::string> filesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(ExportFullDiskTest, AWriteThatFailsPartWayIsToldAndLeavesNoFileAndTheOldOneAsItWas) {
    const std::string folder = t.root.folder("out");
    const std::string old = folder + "/old.txt";
    std::ofstream(old) << "kept";
    for (const std::string& path : {folder + "/new.txt", old}) {
        SCOPED_TRACE(path);
        t.messages.shown.clear();
        {
            const FileSizeLimit full(1000);
            exportTo(path);
        }
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].first,
                  "Error in Exporting Text: \n\nCannot write " +
                      QDir::toNativeSeparators(QString::fromStdString(path)) + ": " +
                      QString::fromLocal8Bit(strerror(EFBIG)));
        EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{"old.txt"});
        EXPECT_EQ(readWholeFile(old), "kept");
    }
}

// The full device takes nothing: a file put in its place would hide the failure and the device.
TEST_F(ExportFullDiskTest, ADeviceIsWrittenInPlaceAndAFullOneIsTold) {
    std::string full = t.root.file("full");
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // Only the superuser makes devices; anyone else cannot put a file over /dev/full.
        if (access("/dev", W_OK) == 0) GTEST_SKIP() << "no device of our own to write";
        full = "/dev/full";
    }
    exportTo(full);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "Error in Exporting Text: \n\nCannot write " +
                                             QString::fromStdString(full) + ": " +
                                             QString::fromLocal8Bit(strerror(ENOSPC)));
    struct stat status {};
    ASSERT_EQ(stat(full.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

}  // namespace
}  // namespace quillora::test
