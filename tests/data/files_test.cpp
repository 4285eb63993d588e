// SPDX-License-Identifier: GPL-2.0-or-later
// File names that ignore letter case, and where translation files are looked for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "environment_value.h"
#include "files.h"
#include "fixture_translation.h"
#include "translation_files.h"

namespace quillora {
namespace {

using test::EnvironmentValue;
using test::TempFolder;
namespace fs = std::filesystem;

// Makes the missing parent folders first, because an ofstream does not create them. The stream is
// a temporary, so the one-byte file is written and closed when the statement ends. One byte is
// enough, since the tests here look only at names and readability.
void touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
}

// Works byte by byte. The lambda takes unsigned char because toupper is undefined for negative
// values, which bytes above 0x7F would be where char is signed. In the default C locale only ASCII
// letters change.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Gives each test a fresh tree, since gtest builds a new fixture object for each one. Twin.txt and
// twin.txt must exist side by side, so the temporary folder has to be on a file system that keeps
// letter case apart.
class CaseFreeNames : public ::testing::Test {
protected:
    void SetUp() override {
        // Also creates the folder Sub, whose capital S the lookups have to recover from "sub" or
        // "SUB".
        touch(root.file("Sub/KJV.MDB"));
        touch(root.file("Twin.txt"));
        touch(root.file("twin.txt"));
        touch(root.file("\xC3\x84rger.mdb"));  // Ärger.mdb
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the "e" would be read as part of \x9F.
        touch(root.file("Stra\xC3\x9F" "e.mdb"));  // Straße.mdb
    }
    TempFolder root;
};

// The answer is spelled as the entries on disk are, not as the caller wrote it, and a name with
// one component that matches nothing gives no path.
TEST_F(CaseFreeNames, ResolvesEveryComponentAgainstTheRealEntries) {
    struct Case {
        // A std::string and not a C string, so that a name with a zero byte inside can be given
        // with its length.
        std::string given;
        std::optional<std::string> expected;
    };
    // In "./sub/../SUB/kjv.mdb" the dot components stay and each "sub" takes its real spelling; a
    // doubled separator shrinks to one. "TWIN.TXT" matches both twins exactly in neither case, and
    // "T" (0x54) sorts before "t" (0x74), so Twin.txt is taken. The length 13 covers the 11
    // characters of "sub/kjv.mdb", the zero byte and the "x"; such a name must not be cut short at
    // the zero byte and then found.
    const Case cases[] = {
        {"Sub/KJV.MDB", "Sub/KJV.MDB"},
        {"sub/kjv.mdb", "Sub/KJV.MDB"},  // a relative name stays relative
        {"SUB//Kjv.Mdb", "Sub/KJV.MDB"},
        {"./sub/../SUB/kjv.mdb", "./Sub/../Sub/KJV.MDB"},
        {"sub/", "Sub/"},
        {"twin.txt", "twin.txt"},  // the exact name first
        {"Twin.txt", "Twin.txt"},
        {"TWIN.TXT", "Twin.txt"},  // else the first in byte order
        {"\xC3\xA4rger.MDB", "\xC3\x84rger.mdb"},  // ärger.MDB: letters beyond ASCII too
        {"strasse.mdb", std::nullopt},  // but no full folding of ß
        {"sub/none.mdb", std::nullopt},
        {"nosuch/kjv.mdb", std::nullopt},
        {"sub/kjv.mdb/x", std::nullopt},  // a file is no folder
        {"", std::nullopt},
        {std::string("sub/kjv.mdb\0x", 13), std::nullopt},
        {"\xFF\xFE.mdb", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolvePath(c.given, root.path()), c.expected) << c.given;
    }
}

// The folder argument "/nowhere" does not exist, so these calls succeed only if an absolute path
// leaves it out of account.
TEST_F(CaseFreeNames, ResolvesAbsolutePathsFromTheRootDown) {
    // Every component of the temporary folder's own path is matched without regard to case too.
    EXPECT_EQ(resolvePath(upper(root.file("sub/kjv.mdb")), "/nowhere"), root.file("Sub/KJV.MDB"));
    // The folders above resolve, but the last component has no match, so there is no partial
    // answer.
    EXPECT_EQ(resolvePath(upper(root.file("Sub/missing")), "/nowhere"), std::nullopt);
}

// The result stays relative to the folder passed in: "KJV.MDB" comes back without "Sub" in front,
// so a caller needs that same folder to open it.
TEST_F(CaseFreeNames, RelativeNamesAreTakenInTheGivenFolder) {
    // An empty folder as the counterpart: the same name must fail there, which shows that the
    // folder argument decides and not the process's current folder.
    const TempFolder elsewhere;
    EXPECT_EQ(resolvePath("kjv.mdb", root.file("Sub")), "KJV.MDB");
    EXPECT_EQ(resolvePath("kjv.mdb", elsewhere.path()), std::nullopt);
    EXPECT_TRUE(FileExists("kjv.mdb", root.file("Sub")));
    EXPECT_FALSE(FileExists("kjv.mdb", elsewhere.path()));
}

// Unlike resolvePath, which also accepts folders, this asks for something that can be opened and
// read as a file. A link counts as what it points to.
TEST_F(CaseFreeNames, FileExistsOnlyForReadableRegularFiles) {
    fs::create_directory(root.file("Folder.mdb"));
    // Asserted, because without the pipe its case would pass merely as a missing file. Opening a
    // pipe for reading normally waits for a writer, so a plain blocking open would stop the test
    // here.
    ASSERT_EQ(::mkfifo(root.file("pipe.mdb").c_str(), 0600), 0);
    fs::create_symlink(root.file("Sub/KJV.MDB"), root.file("link.mdb"));
    // A link may be made to a target that does not exist; gone.mdb is never created, so the link's
    // own entry is found but leads to nothing.
    fs::create_symlink(root.file("gone.mdb"), root.file("dangling.mdb"));
    struct Case {
        std::string name;
        bool exists;
    };
    // The name of 9 bytes is "twin.txt" plus a zero byte. It must be refused although twin.txt
    // exists, just as a trailing separator refuses a regular file.
    const Case cases[] = {
        {"sub/kjv.mdb", true},
        {root.file("SUB/KJV.mdb"), true},
        {"LINK.MDB", true},
        {"dangling.mdb", false},
        {"folder.mdb", false},
        {"sub", false},
        {"pipe.mdb", false},  // and the open does not hang on it
        {"sub/kjv.mdb/", false},
        {"missing.mdb", false},
        {"", false},
        {std::string("twin.txt\0", 9), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.name, root.path()), c.exists) << c.name;
    }
}

TEST_F(CaseFreeNames, FileExistsIsFalseForAFileThatCannotBeRead) {
    const std::string locked = root.file("locked.mdb");
    touch(locked);
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    // Root reads files whatever their mode bits say, so under such a user the file stays readable
    // and the check below would have no meaning.
    if (::access(locked.c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads files without read permission";
    EXPECT_FALSE(FileExists(locked, ""));
}

// An empty folder adds no separator: "KJV.MDB" must stay a relative name and not turn into
// "/KJV.MDB" in the root folder.
TEST(PathJoining, AddsOneSeparatorWhereNeeded) {
    EXPECT_EQ(joinPath("/a/b", "KJV.MDB"), "/a/b/KJV.MDB");
    EXPECT_EQ(joinPath("/a/b/", "KJV.MDB"), "/a/b/KJV.MDB");
    EXPECT_EQ(joinPath("", "KJV.MDB"), "KJV.MDB");
    EXPECT_EQ(withTrailingSeparator("/a/b"), "/a/b/");
    EXPECT_EQ(withTrailingSeparator("/a/b/"), "/a/b/");
}

// The user's folder is worked out from XDG_DATA_HOME first and from HOME only when that is of no
// use. Both variables are set here so that the values of the machine running the test do not
// matter.
TEST(PlacesFromEnvironment, FollowTheXdgDataFolders) {
    const EnvironmentValue dataHome("XDG_DATA_HOME");
    const EnvironmentValue home("HOME");
    home.set("/home/reader");

    // With both variables set, XDG_DATA_HOME wins and HOME is not consulted for the user's folder.
    dataHome.set("/data/reader");
    Places places = Places::fromEnvironment();
    EXPECT_EQ(places.userFolder, "/data/reader/quillora");
    // The system's folder is the install's share/quillora beside the program's bin folder.
    EXPECT_EQ(places.systemFolder, (fs::path(places.programFolder).parent_path() / "share/quillora").string());
    EXPECT_EQ(places.currentFolder, fs::current_path().string());

    dataHome.unset();
    EXPECT_EQ(Places::fromEnvironment().userFolder, "/home/reader/.local/share/quillora");
    dataHome.set("relative/data");  // ignored, as the XDG rules say
    EXPECT_EQ(Places::fromEnvironment().userFolder, "/home/reader/.local/share/quillora");
}

// Copies of translation files in the current folder ("cur"), the user's folder ("user"), the
// system's folder ("sys"), a stored Path ("path") and elsewhere ("other"); "{root}" in a
// written name stands for the temporary folder that holds them.
struct Layout {
    // Creates all five folders even when a case puts no file in them, so a failed lookup means a
    // missing file and not a missing folder. The three search folders are passed by position:
    // current, user, system.
    explicit Layout(const std::vector<std::string>& files = {}) {
        places = Places{root.folder("cur"), root.folder("user"), root.folder("sys")};
        root.folder("path");
        root.folder("other");
        for (const auto& f : files) touch(root.file(f));
    }
    // Replaces the first "{root}" only, 6 being its length: "{root}/sys/KJV.MDB" becomes the
    // temporary path followed by "/sys/KJV.MDB". Text without the mark, such as a bare "KJV.MDB",
    // comes back unchanged.
    std::string expand(std::string text) const {
        if (const size_t at = text.find("{root}"); at != std::string::npos) text.replace(at, 6, root.path());
        return text;
    }
    // Empty text: nothing found.
    std::optional<std::string> expected(const std::string& text) const {
        // The second branch names the optional type because the conditional operator finds no
        // common type for nullopt and a plain string.
        return text.empty() ? std::nullopt : std::optional<std::string>(expand(text));
    }

    TempFolder root;
    Places places;
};

// The order at start-up is the current folder, the stored Path, the user's folder, then the
// system's folder, and the first hit ends the search. A FileName that is a full path is looked up
// only as given.
TEST(TranslationSearch, StartupTakesTheFirstCandidateThatExists) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::string fileName;
        std::string path;
        std::string expected;
    };
    // The literal join means that Path "{root}/path" and "KJV.MDB" give "{root}/pathKJV.MDB", so a
    // Path needs its own trailing separator to name a folder. A full FileName that is gone is not
    // searched for by its last part, even with sys/KJV.MDB present.
    const Case cases[] = {
        {"only the system folder", {"sys/KJV.MDB"}, "KJV.MDB", "", "{root}/sys/KJV.MDB"},
        {"user folder before system folder", {"sys/KJV.MDB", "user/KJV.MDB"}, "KJV.MDB", "", "{root}/user/KJV.MDB"},
        {"a bare name in the current folder stays bare",
         {"cur/KJV.MDB", "user/KJV.MDB", "sys/KJV.MDB"}, "KJV.MDB", "{root}/path/", "KJV.MDB"},
        {"the current folder in another letter case", {"cur/kjv.mdb", "user/KJV.MDB"}, "KJV.MDB", "", "kjv.mdb"},
        {"Path before the fixed folders", {"path/Kjv.Mdb", "user/KJV.MDB"}, "KJV.MDB", "{root}/path/",
         "{root}/path/Kjv.Mdb"},
        {"Path is joined literally", {"pathKJV.MDB", "user/KJV.MDB"}, "KJV.MDB", "{root}/path", "{root}/pathKJV.MDB"},
        {"a full FileName first", {"other/KJV.MDB", "cur/KJV.MDB"}, "{root}/other/KJV.MDB", "",
         "{root}/other/KJV.MDB"},
        {"a full FileName that is gone", {"sys/KJV.MDB"}, "{root}/other/KJV.MDB", "", ""},
        {"nowhere", {"other/KJV.MDB"}, "KJV.MDB", "{root}/path/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new temporary tree for each case, so that a file left from one case cannot satisfy the
        // next.
        const Layout layout(c.files);
        const TranslationEntry entry{layout.expand(c.fileName), "King James"};
        EXPECT_EQ(locateAtStartup(entry, layout.expand(c.path), layout.places), layout.expected(c.expected));
    }
}

// The precedence is the reverse of start-up: system, user, then current folder. A hit in the
// current folder is also returned by its full path here, where start-up keeps the bare name.
TEST(TranslationSearch, ModeSwitchesTakeTheLastCandidateThatExists) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int entry;
        std::string expected;
    };
    // The name is settled before the folder: for entry 0, MODERN.MDB in the current folder beats
    // NIV.MDB in the system's folder, although that folder ranks higher. The indexes -1 and 5 lie
    // just outside the table's 0 to 4 and find nothing, even with a file of entry 0 in place.
    const Case cases[] = {
        {"system folder over all", {"cur/KJV.MDB", "user/KJV.MDB", "sys/kjv.mdb"}, 1, "{root}/sys/kjv.mdb"},
        {"user folder over the current one", {"cur/KJV.MDB", "user/Kjv.mdb"}, 1, "{root}/user/Kjv.mdb"},
        {"the current folder by its full path", {"cur/kjv.MDB"}, 1, "{root}/cur/kjv.MDB"},
        {"nothing", {"other/KJV.MDB"}, 1, ""},
        {"entry 0 falls back to NIV.MDB", {"user/NIV.MDB"}, 0, "{root}/user/NIV.MDB"},
        {"MODERN.MDB wins over the fallback", {"cur/MODERN.MDB", "sys/NIV.MDB"}, 0, "{root}/cur/MODERN.MDB"},
        {"no fallback for other entries", {"sys/NIV.MDB"}, 2, ""},
        {"entry 0 without either file", {"sys/KJV.MDB"}, 0, ""},
        {"entry 4 is NIV.MDB itself", {"sys/niv.mdb"}, 4, "{root}/sys/niv.mdb"},
        {"no entry -1", {"sys/MODERN.MDB"}, -1, ""},
        {"no entry 5", {"sys/MODERN.MDB"}, 5, ""},
    };
    const auto table = initialTranslationTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Layout layout(c.files);
        EXPECT_EQ(FindTranslationFile(table, c.entry, layout.places), layout.expected(c.expected));
    }
}

TEST(TranslationSearch, ModeSwitchesHonourAFullFileName) {
    const Layout layout({"other/KJV.MDB"});
    auto table = initialTranslationTable();
    // The baseline: "other" is not one of the searched folders, so the bare name in the table does
    // not reach the file.
    EXPECT_EQ(FindTranslationFile(table, 1, layout.places), std::nullopt);
    // Written with "OTHER" and "kjv.mdb", so the full path also has to go through the matching
    // without regard to case.
    table[1].FileName = layout.root.file("OTHER/kjv.mdb");
    EXPECT_EQ(FindTranslationFile(table, 1, layout.places), layout.root.file("other/KJV.MDB"));
}

TEST(TranslationSearch, ABareNameFoundAtStartupLeadsTheModeSwitchToTheUserFolder) {
    // Start-up finds the current folder's copy first and keeps the name bare; the first mode
    // switch then prefers the user folder's copy.
    const Layout layout({"cur/MODERN.MDB", "user/MODERN.MDB"});
    auto table = initialTranslationTable();
    // The separator is needed because Path is joined literally. Here Path is the current folder
    // itself, so the same file is reachable under two names and the bare one must win.
    const auto atStartup = locateAtStartup(table[0], withTrailingSeparator(layout.places.currentFolder), layout.places);
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_EQ(atStartup, "MODERN.MDB");
    table[0].FileName = *atStartup;
    EXPECT_EQ(FindTranslationFile(table, 0, layout.places), layout.root.file("user/MODERN.MDB"));
}

}  // namespace
}  // namespace quillora
