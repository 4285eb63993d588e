/*
 * Builds a new translation file from a list of verses and never replaces an existing one. The
 * name, the number of verses and duplicates are checked before anything is written; then a
 * temporary file in the target's folder is filled, verified and renamed. The final name is taken
 * last, so a failure before that leaves no half-written translation under it, and TemporaryFile
 * clears away the partial one.
 */
#include "translation_writer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>

#include "canon.h"
#include "files.h"

namespace quillora {

namespace {

// sqlite3_close refuses while a statement is still open, so statement handles must be declared
// after the database handle and thus go first.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string systemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Also accepts ROW and DONE because it judges steps too. Without a db the text comes from rc
// alone.
void check(int rc, sqlite3* db, const std::string& what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    throw TranslationWriteError(what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

void execute(sqlite3* db, const char* sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql); }

StatementHandle prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // SQLite leaves raw null when it fails, so nothing leaks if check throws before the handle
    // exists.
    check(sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), db, sql);
    return StatementHandle(raw);
}

std::string verseName(const TranslationVerse& v) {
    const char* name = bookName(v.book);
    std::string place = std::to_string(v.chapter) + ":" + std::to_string(v.verse);
    // A book without a name is given by number, as in "book 99 3:16".
    return name ? std::string(name) + " " + place : "book " + std::to_string(v.book) + " " + place;
}

// A temporary file next to the final one, removed again unless kept.
class TemporaryFile {
public:
    // Stays in the target's folder so that the later rename never crosses file systems. For
    // "/a/web.mdb" and process 4711 the first name tried is "/a/.web.mdb.part-4711-0".
    explicit TemporaryFile(const std::string& finalPath) {
        const size_t slash = finalPath.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
        for (int attempt = 0;; ++attempt) {
            path_ = folder + "." + base + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            // 0666 under the umask: the finished file gets the modes a new file would get.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            // O_EXCL reports a name already taken as EEXIST, and the next number is tried; any
            // other error ends the search at once.
            if (errno != EEXIST || attempt > 100) {
                // Saved first, as later calls may change errno.
                const int error = errno;
                path_.clear();
                throw TranslationWriteError(systemError("cannot create a file in the folder of " + finalPath, error));
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (path_.empty()) return;
        ::unlink(path_.c_str());
        ::unlink((path_ + "-journal").c_str());
    }

    const std::string& path() const { return path_; }
    // An empty path tells the destructor that there is nothing left to remove.
    void keep() { path_.clear(); }

private:
    std::string path_;
};

void fillDatabase(const std::string& path, const std::vector<TranslationVerse>& verses) {
    sqlite3* raw = nullptr;
    // No create flag is needed: TemporaryFile has already made the file, and SQLite takes an empty
    // one as a new database.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before rc is checked, because a failed open can still return a handle that must be
    // closed.
    DbHandle db(raw);
    check(rc, db.get(), "cannot open " + path);
    // The file is thrown away on any failure, so a journal on disk would buy nothing.
    execute(db.get(), "PRAGMA journal_mode=MEMORY");
    // One transaction for all rows; otherwise each insert would be committed by itself, which is
    // far slower.
    execute(db.get(), "BEGIN");
    execute(db.get(),
            "CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, "
            "body TEXT, note TEXT)");
    {
        StatementHandle insert = prepare(db.get(), "INSERT INTO tblMain VALUES (?, ?, ?, ?, ?, ?)");
        long long id = 0;
        for (const auto& v : verses) {
            sqlite3_stmt* s = insert.get();
            // IDs run from 1 without gaps, which the check of max(ID) below depends on.
            sqlite3_bind_int64(s, 1, ++id);
            sqlite3_bind_int64(s, 2, v.book);
            sqlite3_bind_int64(s, 3, v.chapter);
            sqlite3_bind_int64(s, 4, v.verse);
            // SQLITE_STATIC spares a copy; the verses outlive the statement, so the pointers stay
            // valid.
            sqlite3_bind_text(s, 5, v.body.data(), static_cast<int>(v.body.size()), SQLITE_STATIC);
            if (v.note) {
                sqlite3_bind_text(s, 6, v.note->data(), static_cast<int>(v.note->size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_null(s, 6);
            }
            check(sqlite3_step(s), db.get(), "cannot write " + verseName(v));
            check(sqlite3_reset(s), db.get(), "cannot write " + verseName(v));
        }
    }
    // Built once over the full table, which costs less than updating it with each insert.
    execute(db.get(), "CREATE UNIQUE INDEX VerseIndex ON tblMain (book, chapter, verse)");
    execute(db.get(), "COMMIT");

    StatementHandle integrity = prepare(db.get(), "PRAGMA integrity_check");
    check(sqlite3_step(integrity.get()), db.get(), "cannot check " + path);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(integrity.get(), 0));
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem and goes into the error.
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
        throw TranslationWriteError("the new file failed its check: " + std::string(verdict ? verdict : "no answer"));
    }
    // Finalizes the statement, as the one below is too, because the close at the end fails while
    // any is open.
    integrity.reset();
    StatementHandle count = prepare(db.get(), "SELECT count(*), coalesce(max(ID), 0) FROM tblMain");
    check(sqlite3_step(count.get()), db.get(), "cannot check " + path);
    const auto expected = static_cast<sqlite3_int64>(verses.size());
    // Three verses must give a count of 3 and a highest ID of 3. For an empty list coalesce turns
    // the missing maximum into 0, so that passes as well.
    if (sqlite3_column_int64(count.get(), 0) != expected || sqlite3_column_int64(count.get(), 1) != expected) {
        throw TranslationWriteError("the new file does not hold the verses written to it");
    }
    count.reset();
    // Closed by hand, since the handle's own closer would swallow an error. The database pointer
    // is no longer ours to ask, hence the null.
    check(sqlite3_close(db.release()), nullptr, "cannot close " + path);
}

// Renames without ever replacing an entry that appeared meanwhile.
void moveIntoPlace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    // These codes mean that the flag or the call is not supported, not that the target exists, so
    // another way is worth trying.
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // File systems without the no-replace rename: a hard link is just as exclusive.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return;
        }
        error = errno;
    }
    // Reached when the entry appeared after the first check in writeTranslationFile; the message
    // is the same in both cases.
    if (error == EEXIST) throw TranslationWriteError(alreadyExistsMessage(existingEntry(to).value_or(to)));
    throw TranslationWriteError(systemError("cannot put the new file in place as " + to, error));
}

void syncFolder(const std::string& file) {
    const size_t slash = file.rfind('/');
    // "web.mdb" gives ".", "/web.mdb" gives "/", and "/a/web.mdb" gives "/a".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not an error: the file is already in place, and the sync only helps its new name survive a
    // power cut.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The path with its folder written as it really is, since names ignore letter case.
std::string withRealFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    const auto folder = resolvePath(path.substr(0, slash), "");
    // A folder that cannot be resolved leaves the path as given, and creating the temporary file
    // then reports the problem.
    return folder ? *folder + path.substr(slash) : path;
}

}  // namespace

std::string alreadyExistsMessage(const std::string& existing) {
    return existing + " already exists; a translation file holds your notes, so it is never overwritten";
}

std::optional<std::string> existingEntry(const std::string& path) { return resolvePath(path, ""); }

void writeTranslationFile(const std::string& path, const std::vector<TranslationVerse>& verses) {
    if (path.empty() || path.back() == '/') throw TranslationWriteError("\"" + path + "\" is not a file name");
    // The system calls would stop at the NUL and use a shorter name than the one asked for.
    if (path.find('\0') != std::string::npos) throw TranslationWriteError("the file name holds a NUL character");
    const std::string target = withRealFolder(path);
    // Fails early, before the work of filling a file; moveIntoPlace still guards against an entry
    // made in the meantime.
    if (auto existing = existingEntry(target)) throw TranslationWriteError(alreadyExistsMessage(*existing));
    if (verses.size() > MaxTranslationVerses) {
        throw TranslationWriteError(std::to_string(verses.size()) + " verses are more than a translation file can hold (" +
                                    std::to_string(MaxTranslationVerses) + ")");
    }
    std::set<std::tuple<long long, long long, long long>> seen;
    for (const auto& v : verses) {
        // The unique index would also refuse a duplicate, but only after all rows were written and
        // without this clear name of the verse.
        if (!seen.emplace(v.book, v.chapter, v.verse).second) {
            throw TranslationWriteError(verseName(v) + " is given twice");
        }
    }

    TemporaryFile temporary(target);
    fillDatabase(temporary.path(), verses);
    moveIntoPlace(temporary.path(), target);
    // Only after the move succeeded: if it throws, the destructor must still delete the temporary
    // file.
    temporary.keep();
    syncFolder(target);
}

}  // namespace quillora
