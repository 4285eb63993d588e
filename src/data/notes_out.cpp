// SPDX-License-Identifier: GPL-2.0-or-later
#include "notes_out.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "canon.h"
#include "engine.h"
#include "message.h"

namespace quillora {

namespace {

// Turns a database's notes into a text or CSV file. writeNotesFile gathers entries in a buffer and
// passes it, whenever it has grown to a mebibyte, to a FileBeside, which writes a hidden file next
// to the target. Only putInPlace gives that file its final name, so it must come after the last
// write; when something throws before that, the destructor removes the unfinished file. System
// errors reach the user as Failure, with the reason from strerror behind what was tried.
Failure systemError(Message what, int error) {
    return Failure(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1: %2"),
                           {std::move(what), std::string(std::strerror(error))}));
}

// The line breaks of a note (LF, CR LF or CR) as CR LF.
void appendWithCrLf(std::string& out, const std::string& note) {
    for (size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r') {
            out += "\r\n";
            // The LF of a CR LF pair is skipped here, or it would count as a second line break.
            if (i + 1 < note.size() && note[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
}

// The field say "hi" comes out as "say ""hi""", while one without a comma, quote or line break is
// written bare.
void appendCsvField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendEntry(std::string& out, const VerseNote& n, NotesFormat format) {
    const std::string reference = verseReference(n.book, n.chapter, n.verse);
    if (format == NotesFormat::Text) {
        out += reference;
        out += "\r\n";
        appendWithCrLf(out, n.note);
        out += "\r\n\r\n";
        return;
    }
    appendCsvField(out, reference);
    out += ',' + std::to_string(n.book) + ',' + std::to_string(n.chapter) + ',' + std::to_string(n.verse) + ',';
    appendCsvField(out, n.note);
    out += "\r\n";
}

// A new file beside the final one, written whole and renamed into place; removed again unless
// put in place.
class FileBeside {
public:
    explicit FileBeside(const std::string& finalPath) : final_(finalPath) {
        const size_t slash = finalPath.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
        for (int attempt = 0;; ++attempt) {
            // For /a/notes.txt in process 42 the first name tried is /a/.notes.txt.part-42-0. It
            // lies in the target's own folder because a rename cannot cross file systems.
            path_ = folder + "." + base + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            if (errno != EEXIST || attempt > 100) {
                const int error = errno;
                path_.clear();
                throw systemError(
                    Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Cannot make a file in the folder of %1"),
                            {finalPath}),
                    error);
            }
        }
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    void write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take only part of the bytes, so the loop goes on from done. A result of
            // zero sets no errno and is told as a full disk, which also keeps the loop from
            // spinning.
            const ssize_t part = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (part < 0 && errno == EINTR) continue;
            if (part <= 0) fail(cannotWrite(), part < 0 ? errno : ENOSPC);
            done += static_cast<size_t>(part);
        }
    }

    void putInPlace(bool replace) {
        // The bytes are forced to disk before the rename, so that after a crash the final name
        // does not stand for a file whose content was never stored.
        if (::fsync(fd_) != 0) fail(cannotWrite(), errno);
        // fd_ is given up before the result of close() is looked at, so the destructor does not
        // close the same number again when this fails.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) fail(cannotWrite(), errno);
        if (replace) {
            if (::rename(path_.c_str(), final_.c_str()) != 0) fail(cannotPutInPlace(), errno);
        } else if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, final_.c_str(), RENAME_NOREPLACE) != 0) {
            int error = errno;
            // File systems without the no-replace rename: a hard link is just as exclusive.
            if ((error == EINVAL || error == ENOSYS || error == ENOTSUP) && ::link(path_.c_str(), final_.c_str()) == 0) {
                ::unlink(path_.c_str());
                // An empty path_ tells the destructor that there is nothing left to remove.
                path_.clear();
                return;
            }
            // The link was tried and failed too, so errno now holds its reason, which may be
            // EEXIST just as with the rename.
            if (error == EINVAL || error == ENOSYS || error == ENOTSUP) error = errno;
            if (error == EEXIST) throw Failure(alreadyThere(final_));
            fail(cannotPutInPlace(), error);
        }
        path_.clear();
    }

    static Message alreadyThere(const std::string& path) {
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1 already exists; it is not overwritten."), {path});
    }

private:
    [[noreturn]] static void fail(Message what, int error) { throw systemError(std::move(what), error); }
    Message cannotWrite() const {
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Cannot write %1"), {final_});
    }
    Message cannotPutInPlace() const {
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Cannot put the file in place as %1"), {final_});
    }

    std::string final_, path_;
    int fd_ = -1;
};

// Written out once this much has gathered: few system calls, and memory stays flat.
constexpr size_t WriteChunk = 1 << 20;

}  // namespace

std::string verseReference(long long book, long long chapter, long long verse) {
    const char* name = bookName(book);
    const std::string place = std::to_string(chapter) + ":" + std::to_string(verse);
    return name ? std::string(name) + " " + place : "book " + std::to_string(book) + " " + place;
}

size_t writeNotesFile(const Database& db, const std::string& outputPath, NotesFormat format, bool replace) {
    if (outputPath.empty() || outputPath.back() == '/')
        throw Failure(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "\"%1\" is not a file name."), {outputPath}));
    struct stat st {};
    // lstat also sees a symbolic link whose target is missing. This check only spares the work; a
    // file that appears later is still refused by putInPlace.
    if (!replace && ::lstat(outputPath.c_str(), &st) == 0) throw Failure(FileBeside::alreadyThere(outputPath));
    FileBeside file(outputPath);
    std::string chunk;
    // The size is checked after a whole entry, so the buffer may pass the mark; the extra quarter
    // takes entries of up to 256 KiB without moving it.
    chunk.reserve(WriteChunk + WriteChunk / 4);
    if (format == NotesFormat::Csv) chunk += "reference,book,chapter,verse,note\r\n";
    size_t count = 0;
    db.forEachNote([&](const VerseNote& n) {
        appendEntry(chunk, n, format);
        ++count;
        if (chunk.size() >= WriteChunk) {
            file.write(chunk);
            chunk.clear();
        }
    });
    file.write(chunk);
    file.putInPlace(replace);
    return count;
}

}  // namespace quillora
