// SPDX-License-Identifier: GPL-2.0-or-later
// Notes carried into another file go by book, chapter and verse, never by ID: a verse the target
// lacks gives its note to the verse before with its reference, a target's own note is kept, a
// window that has the target open loses nothing, and a damaged target is not touched.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine.h"
#include "fixture_translation.h"
#include "notes_carry.h"
#include "verse_text_cache.h"

using namespace quillora;
using quillora::test::TempFolder;
using quillora::test::queryFile;

namespace {

std::optional<std::string> noteAt(const std::string& path, int book, int chapter, int verse) {
    return queryFile(path, "SELECT note FROM tblMain WHERE book=" + std::to_string(book) + " AND chapter=" +
                               std::to_string(chapter) + " AND verse=" + std::to_string(verse))[0][0];
}

class NotesCarry : public ::testing::Test {
protected:
    void SetUp() override {
        from = folder.file("OLD.MDB");
        to = folder.file("NEW.MDB");
        // The source numbers its verses in another order than the target, and holds verses the
        // target lacks: John 3:16, and Genesis 1:1 where the target starts later.
        test::writeFixtureTranslation(from, {
                                                {43, 3, 16, "For God", std::string("loved")},
                                                {1, 1, 1, "In the beginning", std::string("first")},
                                                {1, 1, 2, "And the earth", std::string("deep")},
                                                {43, 3, 15, "That whosoever", std::string(" ")},
                                                {43, 3, 17, "For God sent", std::string("sent")},
                                                {19, 23, 1, "The LORD", std::string("shepherd")},
                                            });
        test::writeFixtureTranslation(to, {
                                              {1, 1, 2, "earth", std::nullopt},
                                              {19, 23, 1, "LORD", std::string("mine")},
                                              {43, 3, 15, "whosoever", std::nullopt},
                                              {43, 3, 17, "sent", std::string(" ")},
                                          });
    }
    TempFolder folder;
    std::string from, to;
};

TEST_F(NotesCarry, NotesGoByReferenceAndAMissingVerseGoesToTheOneBefore) {
    const CarriedNotes carried = carryNotes(from, to);
    EXPECT_EQ(carried.carried, 5u);
    EXPECT_EQ(carried.moved, (std::vector<std::string>{"Genesis 1:1 -> Genesis 1:2", "John 3:16 -> John 3:15"}));
    const struct {
        int book, chapter, verse;
        const char* note;
    } expected[] = {
        {1, 1, 2, "Genesis 1:1: first\ndeep"},
        {19, 23, 1, "mine\nshepherd"},
        {43, 3, 15, "John 3:16: loved"},
        {43, 3, 17, "sent"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.book) + " " + std::to_string(e.chapter) + ":" + std::to_string(e.verse));
        EXPECT_EQ(noteAt(to, e.book, e.chapter, e.verse), std::optional<std::string>(e.note));
    }
    // Made again, the carry finds its notes there and adds none.
    const CarriedNotes again = carryNotes(from, to);
    EXPECT_EQ(again.carried, 0u);
    EXPECT_EQ(again.alreadyThere, 5u);
    EXPECT_EQ(noteAt(to, 19, 23, 1), std::optional<std::string>("mine\nshepherd"));
}

// A window shows the target's note and keeps the file open, and another reader holds a read;
// the carry goes in, and the window's next write, which expects the note it showed, does not
// write over the carried one.
TEST_F(NotesCarry, AWindowThatHasTheTargetOpenLosesNothing) {
    VerseTextCache cache;
    Database window = Database::open(to, &cache);
    Recordset page = window.openTable();
    page.setIndex("VerseIndex");
    page.seek("=", 19, 23, 1);
    const long long id = page.field(FieldID).toInteger();
    const std::optional<std::string> shown = page.field(FieldNote).toOptionalText();
    ASSERT_TRUE(page.updateNoteIf(id, shown, std::string("mine, typed")).stored);

    // Another reader stands in the middle of a read the whole time.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(to.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT note FROM tblMain", -1, &reading, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);

    carryNotes(from, to);
    sqlite3_finalize(reading);
    sqlite3_close(reader);
    const NoteWrite typed = page.updateNoteIf(id, std::string("mine, typed"), std::string("mine, typed on"));
    EXPECT_FALSE(typed.stored);
    EXPECT_EQ(typed.current, std::optional<std::string>("mine, typed\nshepherd"));
    EXPECT_EQ(page.noteOf(id), typed.current);
}

// Another writer holds the file for a moment: the carry waits for it and then goes in whole.
TEST_F(NotesCarry, AWriteLockHeldForAMomentIsWaitedFor) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(to.c_str(), &other), SQLITE_OK);
    // Its commit waits for the carry's reads, as a reading window's write does.
    sqlite3_busy_timeout(other, 5000);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_NO_THROW(carryNotes(from, to));
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(noteAt(to, 43, 3, 15), std::optional<std::string>("John 3:16: loved"));
}

TEST_F(NotesCarry, ADamagedTargetOrTheSourceItselfIsRefusedUntouched) {
    const auto sound = test::readWholeFile(to);
    ASSERT_TRUE(sound);
    const struct {
        const char* kind;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"its header gives more pages", [](std::string& b) { b[31] = static_cast<char>(b[31] + 5); }},
        {"its last page overwritten", [](std::string& b) {
             for (size_t i = b.size() - 4096; i < b.size(); ++i) b[i] = '\xab';
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string damaged = *sound;
        c.damage(damaged);
        const std::string target = folder.file(std::string("broken, ") + c.kind + ".MDB");
        std::ofstream(target, std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
        try {
            carryNotes(from, target);
            ADD_FAILURE() << "carried";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
        }
        EXPECT_EQ(test::readWholeFile(target), damaged);
    }
    const auto before = test::readWholeFile(from);
    EXPECT_THROW(carryNotes(from, from), DbError);
    EXPECT_EQ(test::readWholeFile(from), before);
}

}  // namespace
