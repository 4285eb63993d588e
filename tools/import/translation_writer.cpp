// SPDX-License-Identifier: GPL-2.0-or-later
#include "translation_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <tuple>

#include "files.h"
#include "notes_out.h"
#include "sqlite_handle.h"

namespace quillora {

namespace {

// Builds a new SQLite translation file so that its final name appears only once the content is
// complete. Arguments, size, name values and duplicate verses are checked first, before anything
// touches the disk. The database is then filled and read back under a temporary name in the
// target's folder, renamed without replacing anything, and the folder is synced. A failure before
// the rename unwinds through the temporary file's destructor, which deletes it. Failures reach the
// caller as ImportError, with system error text added where a system call failed.
std::string systemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// A temporary file next to the final one, removed again unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& finalPath) {
        const size_t slash = finalPath.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
        for (int attempt = 0;; ++attempt) {
            // For "/x/john.db" in process 412 the first try is "/x/.john.db.part-412-0"; a name
            // already taken moves on to "-1".
            path_ = folder + "." + base + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            // 0666 under the umask: the finished file gets the modes a new file would get.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            // Only the reserved name is needed, because SQLite opens the file again by its path.
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            // Only a taken name is worth another try; any other error would come back for each
            // name.
            if (errno != EEXIST || attempt > 100) {
                // Saved first, since later calls may change errno.
                const int error = errno;
                path_.clear();
                throw ImportError(systemError("cannot create a file in the folder of " + finalPath, error));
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
    void keep() { path_.clear(); }

private:
    // Empty means there is nothing to remove.
    std::string path_;
};

// Writes everything in one transaction, then reads it back through the same connection. That
// connection is local, so its life ends before the caller renames the file.
void fillDatabase(const std::string& path, const std::vector<TranslationVerse>& verses, const TranslationInfo& info,
                  const std::function<void(double)>& progress) {
    // The temporary file exists already (made empty with O_EXCL); SQLite takes an empty file as a new database.
    const sql::Connection db = sql::Connection::open(path, SQLITE_OPEN_READWRITE);
    // The file is thrown away on any failure, so a journal on disk would buy nothing.
    db.exec("PRAGMA journal_mode=MEMORY");
    sql::Transaction transaction(db);
    db.exec("CREATE TABLE tblMain (ID INTEGER PRIMARY KEY, book INTEGER, chapter INTEGER, verse INTEGER, "
            "body TEXT, note TEXT)");
    {
        sql::Statement insert = db.prepare("INSERT INTO tblMain VALUES (?, ?, ?, ?, ?, ?)");
        long long id = 0;
        // 250 verses give a step of 2, so progress is told at 0, 2, 4 and so on; below 100 verses
        // the floor of 1 avoids a modulo by zero.
        const size_t step = std::max<size_t>(1, verses.size() / 100);
        for (const auto& v : verses) {
            if (progress && id % static_cast<long long>(step) == 0) progress(static_cast<double>(id) / static_cast<double>(verses.size()));
            // Incremented before binding, so the first record gets ID 1.
            insert.bind(1, ++id);
            insert.bind(2, v.book);
            insert.bind(3, v.chapter);
            insert.bind(4, v.verse);
            insert.bind(5, std::string_view(v.body));
            insert.bind(6, v.note);
            insert.step();
            // SQLite refuses new bindings on a stepped statement until it is reset.
            insert.reset();
        }
    }
    // Built after the rows, in one pass instead of an update for each insert.
    db.exec("CREATE UNIQUE INDEX VerseIndex ON tblMain (book, chapter, verse)");
    writeTranslationInfo(db, info);
    transaction.commit();

    sql::Statement integrity = db.prepare("PRAGMA integrity_check");
    const std::string verdict = integrity.step() ? std::string(integrity.text(0)) : "no answer";
    if (verdict != "ok") throw ImportError("the new file failed its check: " + verdict);
    // max(ID) is null on an empty table, hence the coalesce to 0. With 3 verses both values must
    // be 3, which shows that the numbering has no gaps.
    sql::Statement count = db.prepare("SELECT count(*), coalesce(max(ID), 0) FROM tblMain");
    const auto expected = static_cast<long long>(verses.size());
    if (!count.step() || count.integer(0) != expected || count.integer(1) != expected) {
        throw ImportError("the new file does not hold the verses written to it");
    }
    if (readTranslationInfo(db) != info) throw ImportError("the new file does not hold the name written to it");
    if (progress) progress(1.0);
}

// Renames without ever replacing an entry that appeared meanwhile.
void moveIntoPlace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // File systems without the no-replace rename: a hard link is just as exclusive.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return;
        }
        // From here the link's error counts, so a name taken meanwhile is reported the same way on
        // both routes.
        error = errno;
    }
    // The entry may have vanished again since, in which case the requested path is named.
    if (error == EEXIST) throw ImportError(alreadyExistsMessage(existingEntry(to).value_or(to)));
    throw ImportError(systemError("cannot put the new file in place as " + to, error));
}

// Makes the rename itself last through a power cut. Errors are ignored because the finished file
// is already in place.
void syncFolder(const std::string& file) {
    const size_t slash = file.rfind('/');
    // "a.db" gives ".", "/a.db" gives "/", and "/x/a.db" gives "/x".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The path with its folder written as it really is, since names ignore letter case.
std::string withRealFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    const auto folder = resolvePath(path.substr(0, slash), "");
    return folder ? *folder + path.substr(slash) : path;
}

}  // namespace

std::string alreadyExistsMessage(const std::string& existing) {
    return existing + " already exists; a translation file holds your notes, so it is never overwritten";
}

std::optional<std::string> existingEntry(const std::string& path) { return resolvePath(path, ""); }

void writeTranslationFile(const std::string& path, const std::vector<TranslationVerse>& verses,
                          const TranslationInfo& info, const std::function<void(double)>& progress) {
    if (path.empty() || path.back() == '/') throw ImportError("\"" + path + "\" is not a file name");
    // A std::string can hold a NUL, but the system calls take c_str() and would stop there, using
    // a shorter name.
    if (path.find('\0') != std::string::npos) throw ImportError("the file name holds a NUL character");
    const std::string target = withRealFolder(path);
    // An early refusal that saves the work; the exclusive rename still catches an entry made after
    // this point.
    if (auto existing = existingEntry(target)) throw ImportError(alreadyExistsMessage(*existing));
    if (verses.size() > MaxTranslationVerses) {
        throw ImportError(std::to_string(verses.size()) + " verses are more than a translation file can hold (" +
                                    std::to_string(MaxTranslationVerses) + ")");
    }
    // Values left unset are skipped; only a given one must fit.
    for (const auto& [what, value] : {std::pair{"name", &info.name}, std::pair{"abbreviation", &info.abbreviation}}) {
        if (value->has_value() && !fitTranslationInfo(**value)) {
            throw ImportError(std::string("the translation's ") + what + " must be 1 to " +
                              std::to_string(MaxTranslationInfoBytes) +
                              " bytes of UTF-8 text without control characters, not \"" + **value + "\"");
        }
    }
    // Checked before writing so that the message can name the verse, which a failure of the unique
    // index would not do.
    std::set<std::tuple<long long, long long, long long>> seen;
    for (const auto& v : verses) {
        if (!seen.emplace(v.book, v.chapter, v.verse).second) {
            throw ImportError(verseReference(v.book, v.chapter, v.verse) + " is given twice");
        }
    }

    // Placed beside the target because a rename cannot cross file systems.
    TemporaryFile temporary(target);
    try {
        fillDatabase(temporary.path(), verses, info, progress);
    } catch (const DbError& e) {
        throw ImportError("cannot write " + target + ": " + e.what());
    }
    moveIntoPlace(temporary.path(), target);
    // Only after the move has succeeded; if it throws, the destructor still removes the temporary
    // file.
    temporary.keep();
    syncFolder(target);
}

}  // namespace quillora
