// SPDX-License-Identifier: GPL-2.0-or-later
// The condition every search builds from a typed text, run by the engine on a small Bible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine.h"
#include "find_literal.h"
#include "fixture_translation.h"

namespace quillora::test {
namespace {

// The condition every search builds: a typed text is matched as typed, however it is quoted, and
// the engine's pattern characters keep their meaning in it.
TEST(ContainsCondition, MatchesTheTypedTextAndNothingElse) {
    TempFolder folder;
    const std::string path = folder.file("KJV.MDB");
    writeFixtureTranslation(path, {{1, 1, 1, "the LORD's angel", {}},
                                   {1, 1, 2, "say \"amen\" and ' or 1=1 --", {}},
                                   {1, 1, 3, "a path\\way of LIGHT", "it's ''twice''"},
                                   {1, 1, 4, "light of the world", {}}});
    const struct {
        QString text;
        QString field;
        std::vector<long long> ids;
    } cases[] = {
        {"LORD's", "body", {1}},
        {"\"amen\"", "body", {2}},
        {"' or 1=1 --", "body", {2}},
        {"' or '1'='1", "body", {}},
        {"path\\way", "body", {3}},
        {"light", "body", {3, 4}},
        {"l?ght of", "body", {4}},
        {"it's ''twice''", "note", {3}},
        {"light", "note", {}},
    };
    Database database = Database::open(path);
    for (const auto& c : cases) {
        const std::string condition = containsCondition(c.text, c.field).toStdString();
        Recordset finds = database.openDynaset();
        std::vector<long long> found;
        for (finds.findFirst(condition); !finds.noMatch(); finds.findNext(condition))
            found.push_back(finds.field(FieldID).toInteger());
        EXPECT_EQ(found, c.ids) << condition;
        Recordset query = database.openDynaset("SELECT * FROM tblMain WHERE " + condition);
        std::vector<long long> selected;
        for (; !query.eof(); query.moveNext()) selected.push_back(query.field(FieldID).toInteger());
        EXPECT_EQ(selected, c.ids) << condition;
    }
}

}  // namespace
}  // namespace quillora::test
