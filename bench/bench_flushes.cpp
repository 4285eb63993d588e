// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench_flushes.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>

namespace quillora::bench {

namespace {

// SQLite calls in through two tables of function pointers: the file system's entries forward to
// inner, the file entries to the real file kept behind each CountedFile. Both kinds add to this
// one counter, atomic because connections on several threads may sync at once. It is never reset,
// so a measurement is the difference of two readings.
std::atomic<long long> flushes{0};
sqlite3_vfs* inner = nullptr;
// Static because SQLite keeps the registered pointer itself, not a copy. Members that countFlushes
// leaves unset stay zero.
sqlite3_vfs counting{};

// Our file, with the default file system's own right behind it.
struct CountedFile {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and the casts need
    // both types to start at the same address.
    sqlite3_file base;
    // Points into the same block that SQLite allocated for this file, so it is not freed
    // separately.
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<CountedFile*>(f)->real; }

// The real file closes first, while its methods can still be reached. The null pMethods then marks
// ours as not open, whatever code the close gave.
int fileClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods->xClose(real(f));
    f->pMethods = nullptr;
    return rc;
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
// Counted before the call is passed on, so a sync that fails counts too, and the flags make no
// difference to the count.
int fileSync(sqlite3_file* f, int flags) {
    ++flushes;
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 announces the shared
// memory entries, which the write-ahead log uses, and the fetch entries for memory-mapped reads;
// the forwarders rely on the real file having them as well.
const sqlite3_io_methods countedMethods = {
    3,           fileClose,     fileRead,        fileWrite,      fileTruncate,   fileSync,
    fileSize,    fileLock,      fileUnlock,      fileCheckReservedLock,          fileControl,
    fileSectorSize,             fileDeviceCharacteristics,       fileShmMap,     fileShmLock,
    fileShmBarrier,             fileShmUnmap,    fileFetch,      fileUnfetch,
};

// The default file system's file sits after ours, aligned as SQLite aligns its own.
constexpr size_t RealOffset = (sizeof(CountedFile) + 7) & ~size_t{7};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<CountedFile*>(f);
    // On a 64-bit build CountedFile is two pointers, 16 bytes, and (16 + 7) & ~7 is 16, so the
    // real file starts at byte 16 of the block.
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + RealOffset);
    // The inner file system is handed its own pointer and its own file, never ours, because it
    // keeps its private data in both.
    const int rc = inner->xOpen(inner, name, file->real, flags, outFlags);
    // Only a file the default file system opened is ours to close.
    file->base.pMethods = file->real->pMethods ? &countedMethods : nullptr;
    return rc;
}
// The inner file system syncs the folder by itself, without passing through fileSync, so that
// flush has to be counted here.
int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (syncFolder) ++flushes;
    return inner->xDelete(inner, name, syncFolder);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return inner->xAccess(inner, name, flags, out); }
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return inner->xFullPathname(inner, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return inner->xDlOpen(inner, name); }
void vfsDlError(sqlite3_vfs*, int size, char* out) { inner->xDlError(inner, size, out); }
void (*vfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) { return inner->xDlSym(inner, library, symbol); }
void vfsDlClose(sqlite3_vfs*, void* library) { inner->xDlClose(inner, library); }
int vfsRandomness(sqlite3_vfs*, int size, char* out) { return inner->xRandomness(inner, size, out); }
int vfsSleep(sqlite3_vfs*, int micros) { return inner->xSleep(inner, micros); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return inner->xCurrentTime(inner, out); }
int vfsGetLastError(sqlite3_vfs*, int size, char* out) { return inner->xGetLastError(inner, size, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return inner->xCurrentTimeInt64(inner, out); }

}  // namespace

void countFlushes() {
    // Without this check a second call would find the counting file system as the default, take it
    // as its own inner, and every call would recurse without end.
    if (inner) return;
    inner = sqlite3_vfs_find(nullptr);
    counting.iVersion = 2;
    // SQLite allocates this many bytes for each file it opens: our part up to RealOffset, then all
    // that the inner file system needs.
    counting.szOsFile = static_cast<int>(RealOffset) + inner->szOsFile;
    counting.mxPathname = inner->mxPathname;
    counting.zName = "quillora-flush-count";
    counting.xOpen = vfsOpen;
    counting.xDelete = vfsDelete;
    counting.xAccess = vfsAccess;
    counting.xFullPathname = vfsFullPathname;
    counting.xDlOpen = vfsDlOpen;
    counting.xDlError = vfsDlError;
    counting.xDlSym = vfsDlSym;
    counting.xDlClose = vfsDlClose;
    counting.xRandomness = vfsRandomness;
    counting.xSleep = vfsSleep;
    counting.xCurrentTime = vfsCurrentTime;
    counting.xGetLastError = vfsGetLastError;
    counting.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes it the default. Connections already open keep the file system they were opened
    // with.
    sqlite3_vfs_register(&counting, 1);
}

long long flushesSoFar() { return flushes.load(); }

}  // namespace quillora::bench
