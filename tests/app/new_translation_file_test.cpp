// SPDX-License-Identifier: GPL-2.0-or-later
// A translation file made in the program takes its entry's place only whole, and the file that
// held the place is kept under a dated name that no other file has: no note is lost, no file
// written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_program.h"
#include "new_translation_file.h"

namespace quillora::test {
namespace {

namespace fs = std::filesystem;

// Checks what name an old file is kept under, how a finished file takes its place and which entry
// is proposed for it, all with real files in temporary folders. The two helpers write and read
// whole files in binary, so a short text such as "old notes" tells which file ended up under which
// name. The first two tests make a new folder for each row, while the last keeps one program and
// empties its user folder between rows.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(NewTranslationFile, TheKeptNameCarriesTheDateAndIsTakenByNoOtherFile) {
    struct Case {
        const char* what;
        std::vector<std::string> present;  // beside RSV.MDB
        std::string kept;
    };
    // In the last row the plain dated name is taken by a file that differs only in letter case and
    // number 2 is taken as well, so the result is number 3. A plain existence check would miss the
    // first of them where file names are case-sensitive.
    const Case cases[] = {
        {"a free name", {}, "RSV 2026-12-20.MDB"},
        {"taken: the next number", {"RSV 2026-12-20.MDB"}, "RSV 2026-12-20 2.MDB"},
        {"taken in another letter case", {"rsv 2026-12-20.mdb", "RSV 2026-12-20 2.MDB"}, "RSV 2026-12-20 3.MDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeText(folder.file("RSV.MDB"), "old");
        for (const auto& name : c.present) writeText(folder.file(name), "other");
        // The date is passed in as text, so the result does not depend on the day the test runs.
        EXPECT_EQ(keptName(folder.file("RSV.MDB"), "2026-12-20"), folder.file(c.kept));
    }
}

TEST(NewTranslationFile, TheMadeFileTakesThePlaceAndTheOldOneIsKept) {
    struct Case {
        const char* what;
        bool oldThere;
        std::vector<std::string> besideOld;  // what a connection left beside the old file
        bool madeThere;
        bool placed;
    };
    const Case cases[] = {
        {"into a free place", false, {}, true, true},
        {"in place of a file", true, {}, true, true},
        {"a file whose log lies beside it stays", true, {"-wal", "-shm"}, true, false},
        {"a file with a journal beside it stays", true, {"-journal"}, true, false},
        {"no file made: the old one stays in its place", true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string target = folder.file("RSV.MDB");
        if (c.oldThere) writeText(target, "old notes");
        // The ending goes after the extension, as in "RSV.MDB-wal", which is how SQLite names the
        // files beside a database. Moving the database away from such a file could lose what is
        // written only there.
        for (const auto& side : c.besideOld) writeText(target + side, "log");
        const std::string made = temporaryNameBeside(target);
        // The same folder means the same file system, where a rename is enough to move the
        // finished file.
        EXPECT_EQ(fs::path(made).parent_path(), fs::path(target).parent_path());
        // Only a name is given and no file is made; the row without a made file depends on that.
        EXPECT_FALSE(fs::exists(made));
        if (c.madeThere) writeText(made, "new text");

        const PlacedFile placed = putInPlace(made, target, "2026-12-20");
        EXPECT_EQ(placed.error.empty(), c.placed) << placed.error;
        if (c.placed) {
            EXPECT_EQ(readText(target), "new text");
            EXPECT_FALSE(fs::exists(made));
            EXPECT_EQ(placed.keptAs.has_value(), c.oldThere);
            if (c.oldThere) {
                EXPECT_EQ(*placed.keptAs, folder.file("RSV 2026-12-20.MDB"));
                EXPECT_EQ(readText(*placed.keptAs), "old notes");
            }
        } else {
            // Both kinds of failing row start with an old file, so the old text can be checked
            // without asking. A failing row without one would need its own check.
            EXPECT_FALSE(placed.keptAs.has_value());
            EXPECT_EQ(readText(target), "old notes");
            EXPECT_FALSE(fs::exists(folder.file("RSV 2026-12-20.MDB")));
        }
    }
}

TEST(NewTranslationFile, TheEntryProposedIsKingJamesForBibleKjvElseTheFirstFree) {
    TestProgram t;
    Program& program = *t.program;
    struct Case {
        const char* what;
        std::vector<std::string> files;  // in the user's folder
        BibleSource source;
        int entry;
    };
    // Entries count from 0, and King James is entry 1. With KJV.MDB present bible-kjv falls back
    // to entry 0, and with all four taken the proposal is 0 again, so a proposed entry need not be
    // free.
    const Case cases[] = {
        {"an empty machine, a module", {}, BibleSource::SwordModule, 0},
        {"an empty machine, bible-kjv", {}, BibleSource::BibleKjv, 1},
        {"NIV.MDB takes the first entry", {"NIV.MDB"}, BibleSource::SwordModule, 1},
        {"King James taken: bible-kjv goes to the first free", {"KJV.MDB"}, BibleSource::BibleKjv, 0},
        {"all taken", {"MODERN.MDB", "KJV.MDB", "RSV.MDB", "DARBY.MDB"}, BibleSource::SwordModule, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One program serves all rows, so files left from the row before would still count as
        // taken entries.
        for (const auto& e : fs::directory_iterator(t.userFolder)) fs::remove(e.path());
        for (const auto& name : c.files) t.addTranslation(t.userFolder, name);
        const auto places = entryPlaces(program);
        EXPECT_EQ(proposedEntry(c.source, places), c.entry);
        for (const EntryPlace& place : places) {
            // A taken entry's file is replaced where it lies; a free one goes to the user's folder.
            if (place.existing) EXPECT_EQ(place.target, *place.existing);
            else EXPECT_EQ(fs::path(place.target).parent_path(), fs::path(t.userFolder));
        }
    }
}

}  // namespace
}  // namespace quillora::test
