// SPDX-License-Identifier: GPL-2.0-or-later
#include "module_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "case_fold.h"
#include "import_report.h"
#include "installed_bibles.h"
#include "translation_writer.h"

namespace quillora {

namespace {

namespace fs = std::filesystem;

// Imports a SWORD Bible from a .zip archive by unpacking it into a temporary folder and running
// the ordinary module import on that. The order matters: checkedEntries judges the whole directory
// of the archive first, and only when every entry has passed is the folder made and anything
// written. UnpackedArchive owns the folder from then on and removes it when it is destroyed or its
// constructor fails. importSwordArchive keeps it alive while it picks a Bible and reads it. The
// archive is only read, so it is closed by discarding instead of saving.
struct ZipCloser {
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};
// unique_ptr calls a deleter only for a pointer that is not null, so an entry that failed to open
// is not closed. In unpackFile the handle goes before the archive it belongs to, which the
// constructor of UnpackedArchive still holds.
struct ZipFileCloser {
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// What is kept of an entry that passed the checks. The index opens it again later, and the size is
// the limit unpackFile holds its data to.
struct Entry {
    zip_uint64_t index;
    std::string name;
    bool folder;
    zip_uint64_t size;
};

// Closes a file descriptor on every way out, exceptions included. It may hold a negative one from
// a failed open, which the caller tests through get(). Copies are forbidden because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Quotes an entry's name for a message, with control characters as "?", so that a line break in a
// name cannot split the message. The cast keeps bytes from 0x80 up out of the test, so UTF-8
// letters stay whole.
std::string shown(const std::string& name) {
    std::string text;
    for (const char c : name) text += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return "\"" + text + "\"";
}

// Why an entry's name could reach outside the folder it is unpacked into, or nothing.
std::optional<std::string> unsafeName(const std::string& name) {
    if (name.empty()) return "has no name";
    if (name.front() == '/') return "is an absolute path";
    if (name.find('\\') != std::string::npos) return "holds a backslash";
    // Refuses "C:x", and with it any name whose second character is a colon.
    if (name.size() >= 2 && name[1] == ':') return "names a drive";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    // Goes through the parts between slashes. In "a/../b" they are "a", ".." and "b", and the
    // second is refused; "a..b" and "..." are parts of their own and pass.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return "leads out of its folder with \"..\"";
        start = end + 1;
    }
    return std::nullopt;
}

// Throws at the first entry that fails and writes nothing itself, which is what makes "nothing was
// unpacked" true in its messages. The entries come back in the archive's order.
std::vector<Entry> checkedEntries(zip_t* archive, const std::string& path) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    if (count < 0 || static_cast<zip_uint64_t>(count) > MaxArchiveEntries) {
        throw ImportError(path + " holds more than " + withThousands(MaxArchiveEntries) +
                          " entries; no module archive does");
    }
    std::vector<Entry> entries;
    unsigned long long total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Name and size must both be marked as present, since the checks below rest on them.
        // Messages count the entries from 1.
        if (zip_stat_index(archive, i, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            throw ImportError(path + " is damaged: entry " + std::to_string(i + 1) + " cannot be read");
        }
        const std::string name = st.name;
        auto refuse = [&](const std::string& why) {
            throw ImportError(path + " is refused: its entry " + shown(name) + " " + why + "; nothing was unpacked");
        };
        // Comes before the other uses of the name: it also refuses an empty one, on which
        // name.back() further down would be undefined.
        if (const auto why = unsafeName(name)) refuse(*why);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifted by 16
        // is octal 120777, a symbolic link. A mode without type bits is let through, as it says
        // nothing about the kind.
        if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            const auto mode = static_cast<mode_t>(attributes >> 16);
            if (S_ISLNK(mode)) refuse("is a symbolic link");
            if ((mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode)) refuse("is no file or folder");
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) refuse("is encrypted");
        const bool folder = name.back() == '/';
        // Each size is held to its own limit before it is added, so one absurd figure cannot make
        // the running total wrap round and pass.
        if (st.size > MaxArchiveEntryBytes) {
            refuse("would unpack to " + withThousands(st.size) + " bytes, more than any module file has");
        }
        total += st.size;
        if (total > MaxArchiveBytes) {
            throw ImportError(path + " would unpack to more than " + withThousands(MaxArchiveBytes) +
                              " bytes, more than any module has; nothing was unpacked");
        }
        entries.push_back({i, name, folder, st.size});
    }
    return entries;
}

// Makes each folder of relative (a path inside root) that is missing; a part that is there must
// be a real folder, never a link.
void makeFolders(const std::string& root, const std::string& relative) {
    // The root must end in "/", as temporaryRoot gives it, because parts are appended directly.
    // From "/tmp/x/" and "a//b/" come "/tmp/x/a/" and "/tmp/x/a/b/"; empty parts and "." are
    // skipped.
    std::string at = root;
    size_t start = 0;
    while (start < relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        at += part + "/";
        // A folder that is there already is normal, since many entries share one. The same errno
        // also comes when a file has the name, so what is there is looked at next.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
            throw ImportError("cannot make the folder " + at + ": " + std::strerror(errno));
        }
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            throw ImportError("the archive names " + at + " both as a file and as a folder");
        }
    }
}

void unpackFile(zip_t* archive, const Entry& entry, const std::string& root, const std::string& path) {
    const size_t slash = entry.name.rfind('/');
    // An archive need not list its folders, or may list them after their files, so each file makes
    // its own.
    if (slash != std::string::npos) makeFolders(root, entry.name.substr(0, slash));
    const std::string target = root + entry.name;
    ZipFile in(zip_fopen_index(archive, entry.index, 0));
    if (!in) throw ImportError(path + ": cannot read its entry " + shown(entry.name) + ": " + zip_strerror(archive));
    // O_EXCL makes the open fail when the target exists. The folder was new and empty, so such a
    // file can only have come from an earlier entry, hence the message about holding it twice.
    const Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0) {
        throw ImportError(path + ": cannot unpack " + shown(entry.name) +
                          (errno == EEXIST ? std::string(": the archive holds it twice") : ": " + std::string(std::strerror(errno))));
    }
    std::vector<char> buffer(1 << 16);
    unsigned long long written = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
        if (got < 0) throw ImportError(path + ": its entry " + shown(entry.name) + " is damaged: " + zip_file_strerror(in.get()));
        if (got == 0) break;
        written += static_cast<unsigned long long>(got);
        // The size in the directory is what was checked; an entry never gives more.
        if (written > entry.size) throw ImportError(path + ": its entry " + shown(entry.name) + " is longer than it says");
        // write may take less than it was offered: of 65,536 bytes it might take 40,000, and the
        // next round offers the other 25,536. An interrupted call is repeated with done unchanged.
        for (zip_int64_t done = 0; done < got;) {
            const ssize_t put = ::write(out.get(), buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                throw ImportError("cannot unpack " + shown(entry.name) + ": " + std::strerror(errno));
            }
            done += put;
        }
    }
}

// An empty TMPDIR counts as unset. The path comes back with a slash at its end, on which
// makeFolders and unpackFile rely.
std::string temporaryRoot() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    if (base.back() != '/') base += '/';
    std::string pattern = base + "quillora-archive-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer;
    // the folder it makes is open to its owner only.
    if (!::mkdtemp(pattern.data())) {
        throw ImportError("cannot make a temporary folder in " + base + ": " + std::strerror(errno));
    }
    return pattern + "/";
}

std::string namesOf(const std::vector<InstalledBible>& bibles) {
    std::string text;
    for (const auto& b : bibles) text += (text.empty() ? "" : ", ") + b.module + " (" + b.description + ")";
    return text;
}

}  // namespace

UnpackedArchive::UnpackedArchive(const std::string& archive, const StageProgress& progress) {
    int error = 0;
    Zip zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        // Copied into a string first, because zip_error_fini releases what the message may point
        // to.
        const std::string text = zip_error_strerror(&why);
        zip_error_fini(&why);
        throw ImportError("cannot read the archive " + archive + ": " + text);
    }
    // Runs before the folder is made, so a refused archive leaves nothing to remove.
    const auto entries = checkedEntries(zip.get(), archive);
    folder_ = temporaryRoot();
    try {
        unsigned long long total = 0, done = 0;
        // Progress goes by bytes, not by entries: files of 300 and 100 bytes report 0.75 and then
        // 1. The test for a total above zero avoids a division by zero when every entry is empty.
        for (const auto& e : entries) total += e.size;
        for (const auto& e : entries) {
            if (e.folder) {
                makeFolders(folder_, e.name);
            } else {
                unpackFile(zip.get(), e, folder_, archive);
            }
            done += e.size;
            if (progress && total > 0) progress(static_cast<double>(done) / static_cast<double>(total));
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the folder is
        // removed here. With the error code, a failed removal raises nothing that would take the
        // place of the first error.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

UnpackedArchive::~UnpackedArchive() {
    // An exception leaving a destructor would end the program, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

SwordBible importSwordArchive(const std::string& archive, const std::optional<std::string>& module,
                              const std::string& output, ProgressReport* progress) {
    // Looked at first, so that a large archive is not unpacked for an OUTPUT that is already
    // there.
    if (auto existing = existingEntry(output)) throw ImportError(alreadyExistsMessage(*existing));
    if (progress) progress->reach(0);
    // Must outlive the library and the import below, which read their files from its folder; being
    // declared earlier, it is destroyed after them. Unpacking is given the stage from 0 to 10.
    const UnpackedArchive unpacked(archive, stageOf(progress, 0, 10));
    const auto bibles = swordBiblesIn({unpacked.folder()});
    if (bibles.empty()) throw ImportError(archive + " holds no SWORD Bible module (no mods.d/ with a Bible's .conf file)");
    std::string chosen;
    if (module) {
        const auto found = std::find_if(bibles.begin(), bibles.end(),
                                        [&](const auto& b) { return equalsIgnoringAsciiCase(b.module, *module); });
        if (found == bibles.end()) {
            throw ImportError(archive + " holds no Bible module named \"" + *module + "\"; it holds " + namesOf(bibles));
        }
        // The module's own spelling is taken, as the name the user typed was matched without
        // regard to the case of ASCII letters.
        chosen = found->module;
    } else if (bibles.size() > 1) {
        throw ImportError(archive + " holds " + withThousands(bibles.size()) + " Bible modules: " + namesOf(bibles) +
                          "; choose one with --module NAME");
    } else {
        chosen = bibles.front().module;
    }
    const SwordLibrary library({unpacked.folder()});
    // The 10 takes up the progress where the unpacking stage above ended, so the two figures have
    // to change together.
    return importSword(library, chosen, output, progress, 10);
}

}  // namespace quillora
