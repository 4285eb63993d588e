// SPDX-License-Identifier: GPL-2.0-or-later
#include "written_over.h"

#include <map>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace quillora {

namespace {

sqlite3_file* mainFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

// The log's shared index: two copies of its 48-byte header, the salts at bytes 32 and 36 of
// each, then the checkpoint record, whose first word counts the frames copied into the file.
// Its pages are 32 KiB, the size every connection maps them in.
constexpr int IndexPageBytes = 32768;
constexpr int SaltWords = 32 / 4;
constexpr int BackfillWord = 96 / 4;

// Asked of connections in log mode only, whose index is mapped (or, in this process, shared with
// another connection's): for any other, mapping it would make the index file.
std::optional<std::array<std::uint32_t, 3>> checkpointRecord(sqlite3_file* file) {
    if (file->pMethods->iVersion < 2 || !file->pMethods->xShmMap) return std::nullopt;
    volatile void* region = nullptr;
    if (file->pMethods->xShmMap(file, 0, IndexPageBytes, 0, &region) != SQLITE_OK || !region) return std::nullopt;
    const auto* words = static_cast<const volatile std::uint32_t*>(region);
    return std::array<std::uint32_t, 3>{words[BackfillWord], words[SaltWords], words[SaltWords + 1]};
}

// The watches of the files open in this process, by device and inode.
struct Watches {
    std::mutex mutex;
    std::map<std::pair<dev_t, ino_t>, std::weak_ptr<WrittenOverWatch>> byInode;
};

Watches& watches() {
    static Watches all;
    return all;
}

}  // namespace

FileMarks readFileMarks(sqlite3* db) {
    FileMarks marks;
    const char* name = sqlite3_db_filename(db, "main");
    struct stat st {};
    if (name && ::stat(name, &st) == 0) {
        marks.dev = st.st_dev;
        marks.ino = st.st_ino;
        marks.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
    }
    sqlite3_file* file = mainFile(db);
    if (!file) return marks;
    sqlite3_int64 size = -1;
    if (file->pMethods->xFileSize(file, &size) == SQLITE_OK) marks.size = size;
    // A header that cannot be read whole (a file cut shorter) counts as zeros.
    if ((file->pMethods->xRead(file, marks.header.data(), static_cast<int>(marks.header.size()), 0) & 0xff) !=
        SQLITE_OK)
        marks.header.fill(0);
    marks.checkpoints = checkpointRecord(file);
    return marks;
}

bool writtenOverPastTheLog(const FileMarks& before, const FileMarks& now) {
    if (before.dev != now.dev || before.ino != now.ino) return false;
    if (before.header == now.header && before.size == now.size && before.modifiedNs == now.modifiedNs) return false;
    return !before.checkpoints || !now.checkpoints || *before.checkpoints == *now.checkpoints;
}

std::shared_ptr<WrittenOverWatch> WrittenOverWatch::of(sqlite3* db) {
    const FileMarks marks = readFileMarks(db);
    Watches& all = watches();
    const std::lock_guard<std::mutex> lock(all.mutex);
    std::erase_if(all.byInode, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<WrittenOverWatch>& slot = all.byInode[{marks.dev, marks.ino}];
    std::shared_ptr<WrittenOverWatch> watch = slot.lock();
    if (!watch) {
        watch = std::make_shared<WrittenOverWatch>(marks);
        slot = watch;
    }
    return watch;
}

std::shared_ptr<WrittenOverWatch> WrittenOverWatch::existing(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    struct stat st {};
    if (!name || ::stat(name, &st) != 0) return nullptr;
    Watches& all = watches();
    const std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.byInode.find({st.st_dev, st.st_ino});
    return found == all.byInode.end() ? nullptr : found->second.lock();
}

bool WrittenOverWatch::writtenOver(sqlite3* db) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (writtenOver_) return true;
    const FileMarks now = readFileMarks(db);
    if (now.dev != marks_.dev || now.ino != marks_.ino) return false;  // another file took the name
    writtenOver_ = writtenOverPastTheLog(marks_, now);
    if (!writtenOver_) marks_ = now;
    return writtenOver_;
}

bool removeLogOfWrittenOverFile(sqlite3* db) {
    sqlite3_file* file = mainFile(db);
    const char* name = sqlite3_db_filename(db, "main");
    if (!file || !name || !*name) return false;
    // The lock SQLite takes to tell the last connection at its close: refused at once while any
    // other connection, of this process or another, has the file.
    file->pMethods->xLock(file, SQLITE_LOCK_SHARED);
    const bool alone = file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK;
    if (alone) {
        ::unlink(sqlite3_filename_wal(name));
        ::unlink((std::string(name) + "-shm").c_str());
    }
    file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
    return alone;
}

}  // namespace quillora
