// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import sword --archive: a module archive made in the test from an installed module,
// imported whole, and hostile or unclear archives refused without a file or an unpacked entry
// left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture_translation.h"
#include "import_report.h"
#include "module_archive.h"

extern char** environ;

namespace quillora {
namespace {

using test::queryFile;
using test::runProgram;
using test::TempFolder;
namespace fs = std::filesystem;

const std::string Importer = QUILLORA_IMPORT_TOOL;
const std::string SystemModules = "/usr/share/sword";
const std::string SpanishModule = "spaRV1909eb";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct ArchiveEntry {
    std::string name;
    std::string content;   // ignored for folders and links
    bool link = false;     // a symbolic link to content
};

// An archive at path holding entries in this order.
void makeArchive(const std::string& path, const std::vector<ArchiveEntry>& entries) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    ASSERT_NE(zip, nullptr) << error;
    for (const auto& e : entries) {
        zip_int64_t index = -1;
        if (!e.link && !e.name.empty() && e.name.back() == '/') {
            index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
            ASSERT_NE(source, nullptr);
            index = zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(zip);
        if (e.link) {
            const zip_uint32_t mode = S_IFLNK | 0777;
            ASSERT_EQ(zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16), 0);
        }
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// An entry of zero bytes that is never held in memory whole.
struct Zeros {
    zip_uint64_t size;
    zip_uint64_t given = 0;
};

zip_int64_t zerosSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* zeros = static_cast<Zeros*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: zeros->given = 0; return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min(length, zeros->size - zeros->given);
            std::memset(data, 0, n);
            zeros->given += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = zeros->size;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_FREE, ZIP_SOURCE_ERROR, -1);
        default: return -1;
    }
}

// An archive with one entry of size zero bytes beside a module's .conf.
void makeZerosArchive(const std::string& path, zip_uint64_t size) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr) << error;
    Zeros zeros{size};
    zip_source_t* source = zip_source_function(zip, zerosSource, &zeros);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(zip, "modules/texts/rawtext/big/ot", source, 0);
    ASSERT_GE(index, 0) << zip_strerror(zip);
    ASSERT_EQ(zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1), 0);
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files of an installed module as an archive lays them out, under another name when renamed.
std::vector<ArchiveEntry> moduleEntries(const std::string& installed, const std::string& renamed = "") {
    const std::string name = renamed.empty() ? installed : renamed;
    std::vector<ArchiveEntry> entries = {{"mods.d/", ""}};
    std::string conf = readAll(SystemModules + "/mods.d/" + installed + ".conf");
    if (!renamed.empty()) {
        conf.replace(conf.find("[" + installed + "]"), installed.size() + 2, "[" + name + "]");
        const std::string dataPath = "DataPath=./modules/texts/ztext/" + installed + "/";
        conf.replace(conf.find(dataPath), dataPath.size(), "DataPath=./modules/texts/ztext/" + name + "/");
        const std::string description = "Description=Reina Valera 1909";
        conf.replace(conf.find(description), description.size(), "Description=Reina Valera, " + name);
    }
    entries.push_back({"mods.d/" + name + ".conf", conf});
    entries.push_back({"modules/texts/ztext/" + name + "/", ""});
    for (const auto& file : fs::directory_iterator(SystemModules + "/modules/texts/ztext/" + installed)) {
        entries.push_back({"modules/texts/ztext/" + name + "/" + file.path().filename().string(), readAll(file.path())});
    }
    return entries;
}

// Where the importer unpacks: a temporary folder of its own under $TMPDIR.
struct Run {
    test::ProgramRun run;
    std::vector<std::string> leftInTemporary;
};

Run importArchive(const TempFolder& tmp, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"/usr/bin/env", "TMPDIR=" + tmp.path(), Importer, "sword"};
    argv.insert(argv.end(), args.begin(), args.end());
    Run r{runProgram(argv), {}};
    for (const auto& e : fs::directory_iterator(tmp.path())) r.leftInTemporary.push_back(e.path().filename().string());
    return r;
}

TEST(ModuleArchive, ImportsTheBibleItHoldsUnderItsOwnName) {
    TempFolder folder, tmp;
    const std::string archive = folder.file("spaRV1909eb.zip");
    makeArchive(archive, moduleEntries(SpanishModule));
    const std::string output = folder.file("RV.MDB");
    const auto r = importArchive(tmp, {"--progress", "--archive", archive, output});
    ASSERT_EQ(r.run.exitCode, 0) << r.run.err;
    EXPECT_TRUE(r.leftInTemporary.empty());
    EXPECT_TRUE(r.run.out.starts_with("progress 0\n")) << r.run.out.substr(0, 80);
    EXPECT_TRUE(contains(r.run.out, "progress 100\nWrote ")) << r.run.out;
    EXPECT_TRUE(contains(r.run.out, "verses in 66 books to " + output)) << r.run.out;
    EXPECT_EQ(queryFile(output, "SELECT key, value FROM tblInfo ORDER BY key"),
              (std::vector<test::SqlRow>{{"abbreviation", "RV1909"}, {"name", "Reina Valera 1909"}}));
    // The same text as the installed module gives.
    TempFolder other;
    const auto installed = runProgram({Importer, "sword", SpanishModule, other.file("RV.MDB")});
    ASSERT_EQ(installed.exitCode, 0) << installed.err;
    const char* const verses = "SELECT ID, book, chapter, verse, body FROM tblMain ORDER BY ID";
    EXPECT_EQ(queryFile(output, verses), queryFile(other.file("RV.MDB"), verses));
}

TEST(ModuleArchive, TakesOneOfSeveralByName) {
    TempFolder folder, tmp;
    const std::string archive = folder.file("two.zip");
    auto entries = moduleEntries(SpanishModule, "RVOne");
    auto second = moduleEntries(SpanishModule, "RVTwo");
    entries.insert(entries.end(), second.begin() + 1, second.end());  // one mods.d/ entry
    makeArchive(archive, entries);

    const auto unclear = importArchive(tmp, {"--archive", archive, folder.file("RV.MDB")});
    EXPECT_EQ(unclear.run.exitCode, 1);
    EXPECT_TRUE(contains(unclear.run.err, "holds 2 Bible modules: RVOne (Reina Valera, RVOne), RVTwo (Reina Valera, "
                                          "RVTwo); choose one with --module NAME"))
        << unclear.run.err;
    const auto unknown = importArchive(tmp, {"--archive", archive, "--module", "RVThree", folder.file("RV.MDB")});
    EXPECT_TRUE(contains(unknown.run.err, "holds no Bible module named \"RVThree\"; it holds RVOne")) << unknown.run.err;
    EXPECT_FALSE(fs::exists(folder.file("RV.MDB")));

    const auto chosen = importArchive(tmp, {"--archive", archive, "--module", "rvtwo", folder.file("RV.MDB")});
    ASSERT_EQ(chosen.run.exitCode, 0) << chosen.run.err;
    EXPECT_EQ(queryFile(folder.file("RV.MDB"), "SELECT value FROM tblInfo WHERE key = 'name'"),
              (std::vector<test::SqlRow>{{"Reina Valera, RVTwo"}}));
    EXPECT_TRUE(unclear.leftInTemporary.empty() && unknown.leftInTemporary.empty() && chosen.leftInTemporary.empty());
}

// A parent that ends the import when it has shown a fifth of it, as a cancelled progress bar does.
TEST(ModuleArchive, AStopSignalMidwayLeavesNeitherTheUnpackedFolderNorAHalfFile) {
    TempFolder folder, tmp;
    const std::string archive = folder.file("rv.zip");
    makeArchive(archive, moduleEntries(SpanishModule));
    const std::string output = folder.file("RV.MDB"), errors = folder.file("errors.txt");

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {"/usr/bin/env", "TMPDIR=" + tmp.path(), Importer, "--progress", "sword",
                                     "--archive", archive, output};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string seen, line;
    bool stopped = false;
    for (char c; ::read(out[0], &c, 1) == 1;) {
        seen += c;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!stopped && line == "progress 20") {
            EXPECT_FALSE(fs::is_empty(tmp.path()));  // the archive is unpacked by now
            ::kill(child, SIGTERM);
            stopped = true;
        }
        line.clear();
    }
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(stopped) << seen;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not on its own";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string told = test::readWholeFile(errors).value_or("");
    EXPECT_TRUE(contains(told, "stopped by signal 15; nothing was written")) << told;
    EXPECT_FALSE(contains(seen, "Wrote ")) << seen;
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"errors.txt", "rv.zip"}));
}

TEST(ModuleArchive, RefusesHostileAndUnfitArchivesAndLeavesNothing) {
    TempFolder folder, tmp;
    const std::string outside = folder.file("x");
    const std::string conf = "[Evil]\nDataPath=./modules/texts/rawtext/evil/\nModDrv=RawText\nDescription=Evil\n";
    struct Case {
        const char* what;
        std::vector<ArchiveEntry> entries;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a name leading out", {{"mods.d/evil.conf", conf}, {"../x", "escaped"}},
         "its entry \"../x\" leads out of its folder with \"..\"; nothing was unpacked"},
        {"a deeper name leading out", {{"mods.d/../../x", "escaped"}}, "leads out of its folder"},
        {"an absolute path", {{"mods.d/evil.conf", conf}, {outside, "escaped"}},
         "its entry \"" + outside + "\" is an absolute path"},
        {"a backslash", {{"..\\x", "escaped"}}, "holds a backslash"},
        {"a symbolic link", {{"mods.d/", ""}, {"mods.d/link.conf", "/etc/passwd", true}}, "is a symbolic link"},
        {"no module", {{"readme.txt", "hello"}}, "holds no SWORD Bible module"},
        {"a file twice", {{"mods.d/evil.conf", conf}, {"mods.d/./evil.conf", conf}}, "the archive holds it twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string archive = folder.file("evil.zip");
        fs::remove(archive);
        makeArchive(archive, c.entries);
        const auto r = importArchive(tmp, {"--archive", archive, folder.file("OUT.MDB")});
        EXPECT_EQ(r.run.exitCode, 1);
        EXPECT_TRUE(contains(r.run.err, "quillora-import: ")) << r.run.err;
        EXPECT_TRUE(contains(r.run.err, c.message)) << r.run.err;
        EXPECT_EQ(r.run.out, "");
        EXPECT_TRUE(r.leftInTemporary.empty()) << r.leftInTemporary.front();
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(folder.file("OUT.MDB")));
    }

    // An entry that would fill the disk is refused before a byte of it is unpacked.
    makeZerosArchive(folder.file("big.zip"), MaxArchiveEntryBytes + 1);
    const auto big = importArchive(tmp, {"--archive", folder.file("big.zip"), folder.file("OUT.MDB")});
    EXPECT_EQ(big.run.exitCode, 1);
    EXPECT_TRUE(contains(big.run.err, "its entry \"modules/texts/rawtext/big/ot\" would unpack to " +
                                         withThousands(MaxArchiveEntryBytes + 1) + " bytes"))
        << big.run.err;
    EXPECT_TRUE(big.leftInTemporary.empty());

    std::ofstream(folder.file("notazip.zip")) << "this is no archive";
    const auto garbage = importArchive(tmp, {"--archive", folder.file("notazip.zip"), folder.file("OUT.MDB")});
    EXPECT_TRUE(contains(garbage.run.err, "cannot read the archive " + folder.file("notazip.zip") + ": ")) << garbage.run.err;
    const auto missing = importArchive(tmp, {"--archive", folder.file("none.zip"), folder.file("OUT.MDB")});
    EXPECT_TRUE(contains(missing.run.err, "cannot read the archive " + folder.file("none.zip"))) << missing.run.err;
    const auto usage = importArchive(tmp, {"--archive", folder.file("none.zip")});
    EXPECT_EQ(usage.run.exitCode, 2);
    EXPECT_TRUE(contains(usage.run.err, "sword --archive takes the FILE.zip and the OUTPUT file")) << usage.run.err;
}

}  // namespace
}  // namespace quillora
