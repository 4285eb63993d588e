// SPDX-License-Identifier: GPL-2.0-or-later
// The one find from the verse being read: where it starts and where it leaves the shared record
// set, found or not, in a query or not, and what a failure of the engine leaves behind.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fake_program.h"
#include "find_from_verse.h"
#include "find_literal.h"
#include "mode_switch.h"
#include "program.h"
#include "startup.h"
#include "verse_place.h"

namespace quillora::test {
namespace {

std::vector<FixtureVerse> verses() {
    return {
        {1, 1, 1, "In the beginning God created the heaven", {}},                // 1
        {1, 1, 2, "And the earth was without form", "The first covenant"},       // 2
        {1, 1, 3, "Let there be light: and there was light", {}},                // 3
        {1, 1, 4, "And God saw the light, that it was good", "A covenant kept"},  // 4
        {2, 3, 2, "in a flame of fire out of the midst of a bush", {}},          // 5
        {40, 5, 14, "Ye are the light of the world", {}},                        // 6
        {66, 22, 5, "they need no candle", {}},                                  // 7
    };
}

constexpr VersePlace Gen1_1{1, 1, 1}, Gen1_2{1, 1, 2}, Gen1_3{1, 1, 3}, Gen1_4{1, 1, 4}, Exo3_2{2, 3, 2},
    Mat5_14{40, 5, 14}, Rev22_5{66, 22, 5};

std::string text(const VersePlace& place) {
    return std::to_string(place.book) + " " + std::to_string(place.chapter) + ":" + std::to_string(place.verse);
}

std::string text(const std::optional<VersePlace>& place) { return place ? text(*place) : "no verse"; }

const char* text(FindOutcome outcome) {
    switch (outcome) {
    case FindOutcome::Found: return "found";
    case FindOutcome::NotFound: return "not found";
    case FindOutcome::Stopped: return "stopped";
    case FindOutcome::Failed: return "failed";
    }
    return "?";
}

const std::string light = containsCondition("light").toStdString();
const std::string fire = containsCondition("fire").toStdString();
const std::string refused = "body like 'light";  // a literal left open

class FindFromVerseTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = t.addTranslation(t.currentFolder, "KJV.MDB", verses());
        StartProgram(*t.program);
        ASSERT_TRUE(LoadDatabases(*t.program, nullptr));
    }

    Recordset& records() { return t.program->MainRecordset; }
    // Where the record set stands; after a seek that missed, nowhere.
    std::string standsAt() { return records().hasCurrent() ? text(placeOf(records())) : text(std::nullopt); }

    void readAt(const VersePlace& place) {
        seekPlace(records(), place);
        ASSERT_FALSE(records().noMatch()) << text(place);
    }

    // The query's verses in place of the whole text, as a query leaves them.
    void enterQuery(const std::string& condition) {
        records() = t.program->MainDatabase.openDynaset("SELECT * FROM tblMain WHERE " + condition);
        t.program->QueryActive = true;
    }

    void renameTable(const char* from, const char* to) {
        execFile(file, std::string("ALTER TABLE ") + from + " RENAME TO " + to);
    }

    TestProgram t;
    std::string file;
};

TEST_F(FindFromVerseTest, MovesToTheNearestMatchOnEitherSideOrStaysAndLeavesTheTable) {
    const struct {
        VersePlace from;
        FindStep step;
        std::string criterion;
        FindOutcome outcome;
        VersePlace at;
    } cases[] = {
        {Gen1_1, FindStep::Next, light, FindOutcome::Found, Gen1_3},
        // The verse being read is never the result.
        {Gen1_3, FindStep::Next, light, FindOutcome::Found, Gen1_4},
        {Gen1_4, FindStep::Previous, light, FindOutcome::Found, Gen1_3},
        {Rev22_5, FindStep::Previous, light, FindOutcome::Found, Mat5_14},
        // First starts from the text's first verse, on whichever verse the reading stands.
        {Rev22_5, FindStep::First, light, FindOutcome::Found, Gen1_3},
        {Gen1_4, FindStep::First, containsCondition("covenant", "note").toStdString(), FindOutcome::Found, Gen1_2},
        // No match on the chosen side: the reading stays where it was.
        {Mat5_14, FindStep::Next, light, FindOutcome::NotFound, Mat5_14},
        {Gen1_3, FindStep::Previous, light, FindOutcome::NotFound, Gen1_3},
        {Exo3_2, FindStep::First, containsCondition("darkness").toStdString(), FindOutcome::NotFound, Exo3_2},
        // The texts a user types stay part of the pattern.
        {Gen1_1, FindStep::Next, containsCondition("light' or body like '*").toStdString(), FindOutcome::NotFound,
         Gen1_1},
    };
    for (const auto& c : cases) {
        const std::string what = text(c.from) + " " + c.criterion;
        readAt(c.from);
        const FindResult result = findFromVerse(*t.program, c.step, c.criterion);
        EXPECT_STREQ(text(result.outcome), text(c.outcome)) << what << ": " << result.error.toStdString();
        EXPECT_EQ(standsAt(), text(c.at)) << what;
        EXPECT_EQ(records().kind(), Recordset::Kind::Table) << what;
        EXPECT_TRUE(t.messages.shown.empty()) << what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << what;
    }
}

TEST_F(FindFromVerseTest, InAQueryItSearchesTheWholeTextAndLeavesItsTable) {
    enterQuery(light);
    ASSERT_EQ(standsAt(), text(Gen1_3));
    const FindResult result = findFromVerse(*t.program, FindStep::Next, fire);
    EXPECT_EQ(result.outcome, FindOutcome::Found);
    EXPECT_EQ(standsAt(), text(Exo3_2));
    EXPECT_EQ(records().kind(), Recordset::Kind::Table);
    EXPECT_EQ(records().recordCount(), static_cast<long long>(verses().size()));
    EXPECT_TRUE(t.program->QueryActive) << "the query's flags are UnQuery's to clear";
}

// Whatever fails, the record set stands where the find began: untouched when the failure came
// before FindMode was opened, else the table on the verse the find began from.
TEST_F(FindFromVerseTest, AFailureIsReportedAndLeavesTheRecordSetWhereItStood) {
    enum class Damage { None, TableGone, NoVerse };
    const struct {
        const char* what;
        bool inQuery;
        Damage damage;
        std::string criterion;
        Recordset::Kind kind;
        long long records;
        std::optional<VersePlace> at;
    } cases[] = {
        {"a criterion the engine refuses", false, Damage::None, refused, Recordset::Kind::Table, 7, Gen1_4},
        // Taken from the file by another program.
        {"the verses' table gone from the file", false, Damage::TableGone, light, Recordset::Kind::Table, 7, Gen1_4},
        {"no verse being read, after a seek that missed", false, Damage::NoVerse, light, Recordset::Kind::Table, 7,
         std::nullopt},
        // The query's verses give way to FindMode only once it opens.
        {"in a query, a criterion the engine refuses", true, Damage::None, refused, Recordset::Kind::Table, 7, Gen1_4},
        {"in a query, the verses' table gone", true, Damage::TableGone, light, Recordset::Kind::Dynaset, 2, Gen1_4},
    };
    for (const auto& c : cases) {
        readAt(Gen1_4);
        if (c.inQuery) {
            enterQuery(containsCondition("God").toStdString());
            records().moveNext();
            ASSERT_EQ(standsAt(), text(Gen1_4)) << c.what;
        }
        if (c.damage == Damage::TableGone) renameTable("tblMain", "tblGone");
        if (c.damage == Damage::NoVerse) seekPlace(records(), {1, 1, 99});
        const FindResult result = findFromVerse(*t.program, FindStep::Next, c.criterion);
        EXPECT_EQ(result.outcome, FindOutcome::Failed) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
        ASSERT_TRUE(records().isOpen()) << c.what;
        EXPECT_EQ(records().kind(), c.kind) << c.what;
        EXPECT_EQ(records().recordCount(), c.records) << c.what;
        EXPECT_EQ(standsAt(), text(c.at)) << c.what;
        EXPECT_TRUE(t.messages.shown.empty()) << c.what << ": the caller tells it";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
        // Mended, the file is searched again.
        if (c.damage == Damage::TableGone) renameTable("tblGone", "tblMain");
        t.program->QueryActive = false;
        ASSERT_TRUE(SwitchToTableMode(*t.program)) << c.what;
        readAt(Gen1_1);
        EXPECT_EQ(findFromVerse(*t.program, FindStep::Next, light).outcome, FindOutcome::Found) << c.what;
    }
}

TEST_F(FindFromVerseTest, AMissingFileIsToldAndNothingMoves) {
    readAt(Gen1_4);
    std::filesystem::remove(file);
    const FindResult result = findFromVerse(*t.program, FindStep::Previous, light);
    EXPECT_EQ(result.outcome, FindOutcome::Stopped);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.messages.shown[0].first.startsWith("KJV.MDB is not in ")) << t.messages.shown[0].first.toStdString();
    EXPECT_EQ(records().kind(), Recordset::Kind::Table);
    EXPECT_EQ(standsAt(), text(Gen1_4));
}

// A window that holds FindMode while it is open: every find goes on from the last one, on the
// record set it holds.
TEST_F(FindFromVerseTest, HeldFindModeGoesOnFromTheVerseLastFound) {
    readAt(Gen1_2);
    ASSERT_EQ(holdFindMode(*t.program).outcome, FindOutcome::Found);
    EXPECT_EQ(records().kind(), Recordset::Kind::Dynaset);
    EXPECT_EQ(standsAt(), text(Gen1_2));
    // Held, FindMode is searched as it stands: with the file gone, it is not opened again.
    std::filesystem::rename(file, file + ".away");
    const struct {
        FindStep step;
        FindOutcome outcome;
        VersePlace at;
    } steps[] = {
        {FindStep::Next, FindOutcome::Found, Gen1_3},
        {FindStep::Next, FindOutcome::Found, Gen1_4},
        {FindStep::Previous, FindOutcome::Found, Gen1_3},
        {FindStep::Previous, FindOutcome::NotFound, Gen1_3},
        {FindStep::First, FindOutcome::Found, Gen1_3},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(findHoldingFindMode(*t.program, step.step, light).outcome, step.outcome) << text(step.at);
        EXPECT_EQ(records().kind(), Recordset::Kind::Dynaset) << text(step.at);
        EXPECT_EQ(standsAt(), text(step.at));
    }
    EXPECT_TRUE(t.messages.shown.empty());
    // The find from the verse being read always opens the file anew.
    EXPECT_EQ(findFromVerse(*t.program, FindStep::Next, light).outcome, FindOutcome::Stopped);
    std::filesystem::rename(file + ".away", file);
    EXPECT_EQ(findFromVerse(*t.program, FindStep::Next, light).outcome, FindOutcome::Found);
    EXPECT_EQ(standsAt(), text(Gen1_4));
    EXPECT_EQ(records().kind(), Recordset::Kind::Table);
}

TEST_F(FindFromVerseTest, AQuerysVersesAreNeverTakenForHeldFindMode) {
    readAt(Gen1_1);
    ASSERT_EQ(holdFindMode(*t.program).outcome, FindOutcome::Found);
    // A query run while FindMode is held puts its own verses in its place.
    enterQuery(light);
    const FindResult result = findHoldingFindMode(*t.program, FindStep::Next, fire);
    EXPECT_EQ(result.outcome, FindOutcome::Found);
    EXPECT_EQ(standsAt(), text(Exo3_2));
    EXPECT_EQ(records().kind(), Recordset::Kind::Dynaset);
    EXPECT_EQ(records().recordCount(), static_cast<long long>(verses().size()));
}

TEST_F(FindFromVerseTest, AFailureWhileFindModeIsHeldReturnsToTheTableWhereTheFindBegan) {
    readAt(Gen1_1);
    ASSERT_EQ(holdFindMode(*t.program).outcome, FindOutcome::Found);
    ASSERT_EQ(findHoldingFindMode(*t.program, FindStep::Next, light).outcome, FindOutcome::Found);
    const FindResult result = findHoldingFindMode(*t.program, FindStep::Next, refused);
    EXPECT_EQ(result.outcome, FindOutcome::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(records().kind(), Recordset::Kind::Table);
    EXPECT_EQ(standsAt(), text(Gen1_3));
    // The next find holds FindMode anew from there.
    EXPECT_EQ(findHoldingFindMode(*t.program, FindStep::Next, light).outcome, FindOutcome::Found);
    EXPECT_EQ(records().kind(), Recordset::Kind::Dynaset);
    EXPECT_EQ(standsAt(), text(Gen1_4));
}

}  // namespace
}  // namespace quillora::test
