// SPDX-License-Identifier: GPL-2.0-or-later
#include "fixture_translation.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "canon.h"
#include "files.h"
#include "translation_writer.h"

// Gives tests their files and tools: temporary folders that vanish with their object, small
// translations with known verses, whole translations made by the importer, plain SQLite access,
// and a way to run a program and catch its output. The whole translations are costly, so they are
// kept between runs and made again only when the importer is newer. They are made through
// runProgram(), which itself keeps the output in a TempFolder. The environment is declared here to
// be passed on to the programs started.
extern char** environ;

namespace quillora::test {

namespace fs = std::filesystem;

namespace {

// A test may have taken the rights away from a folder; give them back so it can go.
void allowRemoval(const fs::path& folder) {
    std::error_code ec;
    // Comes before the listing, since a folder without read and search rights cannot be gone
    // through.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // is_directory() follows links, so links are left out: otherwise the rights of folders
        // outside the temporary one would be changed.
        if (it->is_directory(ec) && !it->is_symlink(ec)) allowRemoval(it->path());
    }
}

}  // namespace

TempFolder::TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. The name must end in XXXXXX, which mkdtemp() replaces in
    // place, so pattern holds the real path afterwards.
    std::string pattern = joinPath(tmp && *tmp ? tmp : "/tmp", "quillora-test-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code forms do not throw for file system errors, as a destructor must not. Only
    // when the first removal fails are rights given back and the removal tried once more; a second
    // failure is passed over.
    if (fs::remove_all(path_, ec) == static_cast<std::uintmax_t>(-1) || ec) {
        allowRemoval(path_);
        fs::remove_all(path_, ec);
    }
}

std::string TempFolder::file(const std::string& name) const { return joinPath(path_, name); }

// Makes missing parents too, and a folder that is already there is no error. file(), in contrast,
// creates nothing.
std::string TempFolder::folder(const std::string& name) const {
    const std::string made = joinPath(path_, name);
    fs::create_directories(made);
    return made;
}

void writeFixtureTranslation(const std::string& path, const std::vector<FixtureVerse>& verses,
                             const TranslationInfo& info) {
    std::vector<TranslationVerse> rows;
    rows.reserve(verses.size());
    for (const auto& v : verses) rows.push_back({v.book, v.chapter, v.verse, v.body, v.note});
    writeTranslationFile(path, rows, info);
}

std::string sampleText(long long book, long long chapter, long long verse) {
    return std::string(bookName(book)) + " " + std::to_string(chapter) + ":" + std::to_string(verse) + " text";
}

std::vector<FixtureVerse> sampleVerses() {
    static const std::array<const char*, 11> GenesisOpening = {
        "In the beginning God created the heaven and the earth.",
        "And the earth was without form, and void; and darkness was upon the face of the deep. And the Spirit of God "
        "moved upon the face of the waters.",
        "And God said, Let there be light: and there was light.",
        "And God saw the light, that it was good: and God divided the light from the darkness.",
        "And God called the light Day, and the darkness he called Night. And the evening and the morning were the "
        "first day.",
        "And God said, Let there be a firmament in the midst of the waters, and let it divide the waters from the "
        "waters.",
        "And God made the firmament, and divided the waters which were under the firmament from the waters which "
        "were above the firmament: and it was so.",
        "And God called the firmament Heaven. And the evening and the morning were the second day.",
        "And God said, Let the waters under the heaven be gathered together unto one place, and let the dry land "
        "appear: and it was so.",
        "And God called the dry land Earth; and the gathering together of the waters called he Seas: and God saw "
        "that it was good.",
        "And God said, Let the earth bring forth grass, the herb yielding seed, and the fruit tree yielding fruit "
        "after his kind, whose seed is in itself, upon the earth: and it was so.",
    };
    struct Chapter {
        long long book, chapter, verses;
    };
    // Book, chapter and number of verses, 249 verses in all. Most books and chapters are absent,
    // so tests can also meet gaps. The entries are in Bible order, and the rows come out in that
    // order.
    static const std::array<Chapter, 11> Chapters = {{
        {1, 1, 31}, {1, 2, 25}, {1, 5, 32}, {1, 50, 26}, {2, 1, 22}, {2, 3, 22},
        {19, 1, 6}, {19, 150, 6}, {20, 1, 33}, {40, 1, 25}, {66, 22, 21},
    }};
    std::vector<FixtureVerse> verses;
    for (const auto& c : Chapters) {
        for (long long v = 1; v <= c.verses; ++v) {
            // Only Genesis 1:1 to 1:11 have their real words. Verse 12 is past the array and gets
            // "Genesis 1:12 text" from sampleText().
            const bool opening = c.book == 1 && c.chapter == 1 && v <= static_cast<long long>(GenesisOpening.size());
            verses.push_back({c.book, c.chapter, v,
                              opening ? GenesisOpening[static_cast<size_t>(v - 1)] : sampleText(c.book, c.chapter, v),
                              std::nullopt});
        }
    }
    return verses;
}

std::vector<FixtureVerse> sampleVersesOf(const std::string& translation) {
    std::vector<FixtureVerse> verses = sampleVerses();
    // The name before each text tells translations apart: "WEB" turns Genesis 1:1 into "WEB In the
    // beginning God created...".
    for (FixtureVerse& verse : verses) verse.body = translation + " " + verse.body;
    return verses;
}

void makeGarbageFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 256; ++i) out << "This is not a database. " << i << "\n";
    // A stream that has failed stays failed, so one check after the loop covers the opening and
    // the writes.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Creates the database when the file is missing. Failures are reported with ASSERT, which ends
// this function but not the calling test.
void execFile(const std::string& path, const std::string& sqlText) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sqlText.c_str(), nullptr, nullptr, &message);
    // Copied before sqlite3_free() releases the message, and the database is closed before the
    // result is checked, so a failed statement leaves no open handle.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Throws on failure, unlike execFile(), because ASSERT cannot be used in a function that returns a
// value. The file is opened for reading only, so a missing one is an error and is not created.
std::vector<SqlRow> queryFile(const std::string& path, const std::string& sql) {
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    sqlite3* rawDb = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &rawDb, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the result is checked, because SQLite usually gives a handle even when opening
    // fails, and it must be closed. The handle is null only when there was no memory for it.
    std::unique_ptr<sqlite3, Closer> db(rawDb);
    auto fail = [&](const std::string& what) {
        return std::runtime_error(what + " " + path + ": " + (db ? sqlite3_errmsg(db.get()) : "out of memory"));
    };
    if (opened != SQLITE_OK) throw fail("cannot open");
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK) throw fail("cannot query");
    // Declared after db and so finalized before it is closed; sqlite3_close() refuses a database
    // with open statements.
    std::unique_ptr<sqlite3_stmt, Closer> statement(rawStatement);
    std::vector<SqlRow> rows;
    int rc = 0;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow row;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i));
            // NULL becomes nullopt, while an empty text stays an empty string.
            row.push_back(text ? std::optional<std::string>(text) : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error, and the rows read before it are then dropped with the
    // exception.
    if (rc != SQLITE_DONE) throw fail("cannot query");
    return rows;
}

// A file that cannot be opened gives nullopt; an empty one gives an empty string.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

ProgramRun runProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) throw std::invalid_argument("runProgram needs a program");
    // Output goes to files and not pipes, so a program that writes a lot cannot block on a full
    // pipe while it is waited for. The folder goes when this function returns, after both files
    // have been read.
    TempFolder capture;
    const std::string outFile = capture.file("out"), errFile = capture.file("err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end at once and does not wait for a keyboard.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    // Pointers are taken only once args is complete, as a growing vector could move its strings.
    // The list must end with a null pointer.
    for (auto& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    // Does not search PATH, so the first argument has to be a path to the program. The error comes
    // back as the result, not in errno.
    const int spawned = ::posix_spawn(&child, args[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(spawned));

    int status = 0;
    // A signal may interrupt the wait, which is then taken up again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readWholeFile(outFile).value_or("");
    run.err = readWholeFile(errFile).value_or("");
    return run;
}

namespace {

// A whole translation made once per build tree by quillora-import into test-data/fileName, or
// the file the environment variable names. The importer builds under a temporary name and will
// not replace a file, so when another test process wins the race, its file is the one used.
std::string importedOnce(const char* variable, const std::string& fileName, const std::vector<std::string>& source,
                         const std::string& remedy) {
    // A file named by the environment is used as it is, with no check of its age; an empty value
    // counts as unset.
    if (const char* given = std::getenv(variable); given && *given) return given;
    const fs::path folder = fs::path(QUILLORA_IMPORT_TOOL).parent_path() / "test-data";
    fs::create_directories(folder);
    const std::string path = (folder / fileName).string();
    // A file made by an older importer lacks what the present one writes: it is made again.
    std::error_code error;
    const auto made = fs::last_write_time(path, error);
    // An equal time counts as up to date. When there is no file yet, error is set and it is made
    // below.
    if (!error && made >= fs::last_write_time(QUILLORA_IMPORT_TOOL)) return path;
    // Made under a name of its own and moved into place at once, so that a test reading the old
    // file in another process keeps reading it whole.
    const std::string fresh = path + ".new" + std::to_string(::getpid());
    // Clears what an earlier process with the same number may have left, as the importer would not
    // replace it.
    fs::remove(fresh, error);
    std::vector<std::string> argv = {QUILLORA_IMPORT_TOOL};
    argv.insert(argv.end(), source.begin(), source.end());
    argv.push_back(fresh);
    const ProgramRun run = runProgram(argv);
    // Success is judged by the file being there, not by the exit code; the importer's own message
    // goes into the exception.
    if (!FileExists(fresh, "")) {
        std::string why = run.err;
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        throw std::runtime_error("cannot make " + path + " with quillora-import: " + why + remedy);
    }
    fs::rename(fresh, path);
    return path;
}

}  // namespace

std::string kjvPath() {
    // Found once per process, so later changes to the variable have no effect. If making it
    // throws, the next call tries again.
    static const std::string made = importedOnce("QUILLORA_KJV", "KJV.MDB", {"kjv"}, "");
    return made;
}

std::string webPath() {
    static const std::string made =
        importedOnce("QUILLORA_WEB", "WEB.MDB", {"sword", "engWEB2015eb"},
                     " (scripts/install-deps installs the World English Bible: the package sword-text-web)");
    return made;
}

std::string reinaValeraPath() {
    // The last text is added to the error message, so a failure for lack of the source names the
    // package to install.
    static const std::string made =
        importedOnce("QUILLORA_RV1909", "RV1909.MDB", {"sword", "spaRV1909eb"},
                     " (scripts/install-deps installs the Reina-Valera 1909: the package sword-text-sparv)");
    return made;
}

}  // namespace quillora::test
