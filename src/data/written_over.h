// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A file written over in place while a connection has it open in write-ahead-log mode: another
// program copies a file onto it, or cuts it short, and the inode stays the same. The log does
// not notice: the connection goes on reading a mixture of old and new pages, and copying the log
// into the file (a checkpoint, or the close) would put pages of the old content into the new.
//
// The file's marks (its first 100 bytes, size and modification time) change at every checkpoint
// as well. The log's shared index counts what the checkpoints of every connection copied, so a
// change of the file that no checkpoint accounts for was made past the log.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/types.h>

#include <sqlite3.h>

namespace quillora {

struct FileMarks {
    dev_t dev = 0;
    ino_t ino = 0;
    std::array<unsigned char, 100> header{};
    long long size = -1;
    long long modifiedNs = -1;
    // Frames copied into the file and the log's two salts, as the shared index holds them;
    // nothing where the connection has no index mapped.
    std::optional<std::array<std::uint32_t, 3>> checkpoints;
};

// The marks of db's main file, which is in log mode and has been read: bytes and size through the
// connection's own file handle (a handle of our own on it, once closed, would drop the
// connection's locks), the inode and time from its name.
FileMarks readFileMarks(sqlite3* db);

// The file at the same inode changed between the two readings without a checkpoint to account
// for it. A file of another inode under the name is not this one's change (the name was taken).
bool writtenOverPastTheLog(const FileMarks& before, const FileMarks& now);

// What the connections of this process to one file know of it: its marks as the first of them
// read them, brought up to date at every look that finds no writing over, and kept while any of
// them is open. A find opens the file again before it closes
// the connection it replaces, and the new connection, reading the log of the old content, must
// still tell that the file was written over.
class WrittenOverWatch {
public:
    // The watch of the file db has open (in log mode, read once), shared with every other
    // connection of this process to the same inode.
    static std::shared_ptr<WrittenOverWatch> of(sqlite3* db);

    // The watch of the connections of this process to the file db has open, if one has it.
    static std::shared_ptr<WrittenOverWatch> existing(sqlite3* db);

    // The file was written over past the log since the watch began; once so, for good.
    bool writtenOver(sqlite3* db);

    explicit WrittenOverWatch(const FileMarks& marks) : marks_(marks) {}

private:
    std::mutex mutex_;
    FileMarks marks_;
    bool writtenOver_ = false;
};

// Removes the log and its index beside db's main file when no other connection has it open: they
// hold the old content, and the next connection to open the file would read them into the new.
// Called just before db closes without a checkpoint. Gives whether they were removed.
bool removeLogOfWrittenOverFile(sqlite3* db);

}  // namespace quillora
