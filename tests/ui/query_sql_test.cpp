// SPDX-License-Identifier: GPL-2.0-or-later
// The query built from the dialog's boxes, run by the engine on a small Bible: which verses match.
#include <gtest/gtest.h>

#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "query_sql.h"

namespace quillora::test {
namespace {

// Builds forms as the query dialog would fill them, turns them into SQL with MakeSQL and runs that
// on a file of seven short verses. matchingIds carries a form through to the IDs the engine
// returns, and the expected lists use the IDs noted beside the verses. texts makes a form joined
// by OR, which a case can then alter. The last two tests need no file: one checks when MakeSQL
// gives no SQL, the other how queryBook numbers the books.
std::vector<FixtureVerse> queryVerses() {
    return {
        {1, 1, 1, "In the beginning God created the heaven", {}},       // 1
        {1, 1, 3, "And God said, Let there be light", {}},              // 2
        {2, 3, 2, "the LORD's angel in a flame of fire", {}},           // 3
        {19, 1, 1, "Blessed is the man: say \"amen\" and 'or 1=1 --", {}},  // 4
        {40, 1, 1, "Ye are the light of the world", {}},                // 5
        {40, 5, 2, "a path\\way of LIGHT and fire", {}},                // 6
        {66, 22, 5, "no candle, 7 lamps [and] God", {}},                // 7
    };
}

std::vector<long long> matchingIds(const std::string& file, const QueryForm& form) {
    const auto sql = MakeSQL(form);
    // The list {-1} stands for a form that gave no SQL, to keep it apart from an empty list, which
    // means that the query ran and matched nothing.
    if (!sql) return {-1};
    Database database = Database::open(file);
    Recordset records = database.openDynaset(sql->toStdString());
    std::vector<long long> ids;
    // The records are read from where the recordset opens, and an empty result is at its end at
    // once. The IDs keep the order of the records, so the comparison checks that order too.
    for (; !records.eof(); records.moveNext()) ids.push_back(records.field(FieldID).toInteger());
    return ids;
}

QueryForm texts(std::initializer_list<QString> list) {
    QueryForm form;
    size_t i = 0;
    // The index is not checked, so the list must not be longer than form.texts.
    for (const QString& text : list) form.texts[i++] = text;
    form.connectors.fill("OR");
    return form;
}

TEST(MakeSQL, MatchesTheVersesTheBoxesDescribe) {
    TempFolder folder;
    const std::string file = folder.file("KJV.MDB");
    writeFixtureTranslation(file, queryVerses());

    struct Case {
        const char* what;
        QueryForm form;
        std::vector<long long> ids;
    };
    // The form is taken by value, so the change touches only the copy that is returned and a case
    // can be written as one expression.
    auto with = [](QueryForm form, auto change) {
        change(form);
        return form;
    };
    // In the case on binding, god AND light gives verse 2, then OR fire adds 3 and 6; joining
    // light and fire first would leave only 2. The quoted condition matches verse 4 as plain text,
    // while the variant with a blank after the apostrophe stands in no verse and finds nothing.
    const Case cases[] = {
        {"one text, any case, parts of words", texts({"LIGHT"}), {2, 5, 6}},
        {"texts 1, 3, 5: the connectors beside the filled boxes count",
         with(texts({"light", "", "fire", "", "world"}),
              [](QueryForm& f) {
                  // Entry 1 joins "fire" to "light" by AND, which leaves verse 6; entry 3 adds
                  // "world" by OR, which brings in verse 5.
                  f.connectors = {"OR", "AND", "OR", "OR", "AND", "OR"};  // 0 and 2 stand beside empty boxes
              }),
         {5, 6}},
        {"AND binds before OR", with(texts({"god", "light", "fire"}), [](QueryForm& f) { f.connectors[0] = "AND"; }),
         {2, 3, 6}},
        {"New Testament limits every text, also those joined by OR",
         with(texts({"god", "light"}), [](QueryForm& f) { f.scope = QueryScope::NewTestament; }), {5, 6, 7}},
        {"Old Testament", with(texts({"light", "fire"}), [](QueryForm& f) { f.scope = QueryScope::OldTestament; }),
         {2, 3}},
        {"second book entry under New Testament is Matthew",
         with(texts({"the"}), [](QueryForm& f) {
             f.scope = QueryScope::NewTestament;
             // Entry 1 becomes book 40 here. Verses 1 to 4 also contain "the" but lie in other
             // books, and verse 6 is in Matthew without it.
             f.bookEntry = 1;
         }),
         {5}},
        {"second book entry under Old Testament is Genesis",
         with(texts({"the"}), [](QueryForm& f) {
             f.scope = QueryScope::OldTestament;
             // Verse 2 matches through "there", since parts of words count; verses 3 and 4 contain
             // "the" but are not in Genesis.
             f.bookEntry = 1;
         }),
         {1, 2}},
        {"second book entry of the whole Bible is Genesis",
         with(texts({"god"}), [](QueryForm& f) { f.bookEntry = 1; }), {1, 2}},
        {"apostrophe", texts({"LORD's"}), {3}},
        {"double quote", texts({"\"amen\""}), {4}},
        {"a quoted condition is only text", texts({"'or 1=1 --"}), {4}},
        {"not text that only looks like it", texts({"' or 1=1 --"}), {}},
        {"backslash", texts({"path\\way"}), {6}},
        {"* matches a run", texts({"light*fire"}), {6}},
        {"? matches one character", texts({"G?d"}), {1, 2, 7}},
        {"# matches a digit", texts({"# lamps"}), {7}},
        {"[ ] is a list of characters", texts({"[fp]ath"}), {6}},
        {"[[] matches a bracket", texts({"[[]and]"}), {7}},
        {"an unclosed [ matches nothing", texts({"[and"}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(matchingIds(file, c.form), c.ids) << c.what;
}

TEST(MakeSQL, NeedsTheFirstText) {
    // A filled second box does not make up for an empty first one.
    EXPECT_FALSE(MakeSQL(texts({"", "light"})));
    EXPECT_TRUE(MakeSQL(texts({"light"})));
}

TEST(MakeSQL, BookNumbersOfTheBookBox) {
    struct Case {
        QueryScope scope;
        int entry, book;
    };
    // Under the New Testament the entry is moved on by 39, so 1 gives 40 and 27 gives 66. Under
    // the other scopes the entry is the book number itself, and 0 names no book.
    const Case cases[] = {{QueryScope::EntireBible, 0, 0},  {QueryScope::EntireBible, 66, 66},
                          {QueryScope::NewTestament, 1, 40}, {QueryScope::NewTestament, 27, 66},
                          {QueryScope::OldTestament, 39, 39}};
    for (const Case& c : cases) EXPECT_EQ(queryBook(c.scope, c.entry), c.book) << c.entry;
}

}  // namespace
}  // namespace quillora::test
