// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench_kjv.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>

extern char** environ;

namespace quillora::bench {

namespace fs = std::filesystem;

namespace {
// Follows symbolic links. A path that cannot be examined, a missing one included, gives false just
// as a folder does.
bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

// Throws when the pipe or the start fails, but does not report how the child ended: a caller has
// to check for the result it wanted.
std::string runCapturing(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
    // The strings are copied because argv needs writable pointers. Each store is filled completely
    // before pointers into it are taken, since growing it would move the strings.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The additions go ahead of the inherited variables, so that a lookup stopping at the first
    // match finds the added value when a name occurs twice.
    std::vector<std::string> envStore(environment);
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    const int rc = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (rc != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(rc));
    }
    std::string out;
    char buffer[4096];
    // Ends at end of file, which comes only when no write end is left open; hence the parent
    // closed its own first. Waiting for the child before reading could hang, as a child with a
    // full pipe blocks until someone reads.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // Collects the child so that no zombie stays behind, trying again when a signal interrupts the
    // wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return out;
}

// Worked out on the first call and then kept. If that throws, nothing is kept and the next call
// tries again.
const std::string& kjvPath() {
    static const std::string path = [] {
        // An empty variable counts as unset. A given path is returned without checking that the
        // file exists.
        if (const char* given = std::getenv("QUILLORA_KJV"); given && *given) return std::string(given);
        const std::string made = (fs::read_symlink("/proc/self/exe").parent_path() / "KJV.MDB").string();
        if (!isFile(made)) runCapturing(QUILLORA_IMPORT_TOOL, {"kjv", made}, {});
        if (!isFile(made)) throw std::runtime_error("quillora-import did not make " + made);
        return made;
    }();
    return path;
}

// mkdtemp replaces the six X's in place, so pattern itself becomes the folder's name.
std::string scratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void copyKjvWithANoteOnEveryVerse(const std::string& path, const std::string& phrase, size_t bytes) {
    std::filesystem::copy_file(kjvPath(), path);
    std::string note;
    while (note.size() < bytes) note += phrase;
    // The loop may overshoot: a phrase of 7 bytes with bytes at 20 grows to 21 and is cut to 20
    // here. The phrase must not be empty.
    note.resize(bytes);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // One statement is one transaction, so all the notes cost a single commit.
    sqlite3_prepare_v2(db, "UPDATE tblMain SET note = ?1 || ' ' || ID", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, note.c_str(), static_cast<int>(note.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Thrown only after the statement and the connection are released.
    if (rc != SQLITE_DONE) throw std::runtime_error("could not write the notes");
}

}  // namespace quillora::bench
