// SPDX-License-Identifier: GPL-2.0-or-later
// The plain functions of the SWORD import: OSIS book names, the plain text of an entry's markup,
// and what is made of a module's entries.
#include <gtest/gtest.h>

#include "canon.h"
#include "markup_text.h"
#include "osis_books.h"
#include "sword_source.h"

namespace quillora {
namespace {

TEST(OsisBooks, MapTheSixtySixAndNothingElse) {
    // The names are matched exactly: "gen", "Genesis" and "Ps " with a blank all count as unknown,
    // like the books outside the canon.
    struct Case {
        const char* osis;
        long long book;  // 0: outside the canon
    };
    const Case cases[] = {
        {"Gen", 1},    {"Exod", 2},    {"Deut", 5},  {"1Sam", 9},  {"2Kgs", 12},  {"Esth", 17},  {"Ps", 19},
        {"Song", 22},  {"Ezek", 26},   {"Dan", 27},  {"Obad", 31}, {"Nah", 34},   {"Zeph", 36},  {"Mal", 39},
        {"Matt", 40},  {"John", 43},   {"1Cor", 46}, {"Phil", 50}, {"1Thess", 52}, {"Phlm", 57}, {"Jas", 59},
        {"1John", 62}, {"3John", 64},  {"Jude", 65}, {"Rev", 66},
        {"Tob", 0},    {"Jdt", 0},     {"AddEsth", 0}, {"EsthGr", 0}, {"Sir", 0}, {"1Macc", 0}, {"PrMan", 0},
        {"AddPs", 0},  {"2Esd", 0},    {"gen", 0},   {"Genesis", 0}, {"", 0},   {"Ps ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.osis);
        const auto book = canonBookOfOsis(c.osis);
        // An absent result is turned into 0, which can stand for it because the canon's books are
        // numbered from 1.
        EXPECT_EQ(book.value_or(0), c.book);
    }
    // The sample above does not hold each of the 66, so the whole range is sent from number to
    // name and back. Two books sharing a name, or a name missing on one side, would fail here.
    for (long long book = 1; book <= BookCount; ++book) {
        SCOPED_TRACE(bookName(book));
        EXPECT_EQ(canonBookOfOsis(osisNameOfBook(book)), book);
    }
    // 0 and 67 are the nearest numbers on either side of the range; they give an empty name and no
    // error.
    EXPECT_TRUE(osisNameOfBook(0).empty());
    EXPECT_TRUE(osisNameOfBook(67).empty());
}

// The inputs are entries as SWORD gives them once its markup options are off (the lemma moved to
// "savlm", the notes gone), or as a module would give them with no option filter declared.
TEST(PlainVerseText, StripsMarkupAndKeepsWordsApart) {
    // The inputs are raw strings where they hold quotes or backslashes, so the markup stands as in
    // the entry. plain is the exact result, blanks included.
    struct Case {
        const char* what;
        const char* markup;
        const char* plain;
    };
    // Many cases come in pairs that mark where a rule ends. "</w><w>" parts two words, yet a
    // single tag inside a word does not: "<hi>G</hi>od" stays "God". Closing punctuation clings to
    // the word before it, an opening quote or parenthesis to the word after it, and a dash or an
    // elided "l’" to both. The end of a division of type "book" cuts off what follows, while the
    // end of an "x-p" division merely parts words. Entities that name no allowed character stay as
    // they were written.
    const Case cases[] = {
        {"words whose note was taken out", R"(<w savlm="strong:H0430">God</w><w savlm="strong:H1254">created</w> the)",
         "God created the"},
        {"a comma left before the next word", R"(<w>Jesus</w> <w>Christ</w>,<w>the</w> <w>son</w>)",
         "Jesus Christ, the son"},
        {"quotations side by side", R"(<q marker="">his <w>only</w> born</q><q marker=""><w>Son</w>, that)",
         "his only born Son, that"},
        {"a note still in the entry", R"(God<note placement="foot">The Hebrew word is <hi>Elohim</hi>.</note>created)",
         "God created"},
        {"a note before punctuation", R"(<w>law</w><note n="a">or, <w>teaching</w></note>. <l eID="x"/>)", "law."},
        {"a nested note", R"(a<note>one <note>two</note> three</note> b)", "a b"},
        {"a heading", R"(<title canonical="true" type="psalm">A Psalm of <w>David</w>.</title> <lg sID="a"/><l sID="b"/>LORD, how)",
         "LORD, how"},
        {"an empty title", R"(end.<title type="x-gen"/>Next)", "end. Next"},
        {"a glossary after the end of the book",
         R"(saints. Amen. <chapter eID="Rev.22"/><div canonical="true" eID="g1" osisID="Rev" type="book"/> <div sID="g2" type="glossary"/><title>Glossary</title> Abaddon is Hebrew)",
         "saints. Amen."},
        {"a division that is no book's end", R"(one <div eID="p1" type="x-p"/> two)", "one two"},
        {"poetry lines", R"(increased!<l eID="a" level="1"/><l level="2" sID="b"/>Many are)", "increased! Many are"},
        {"a line break", "one<lb/>two<br/>three", "one two three"},
        {"a paragraph mark between divisions", R"(sin. <div eID="p1" type="x-p"/><div sID="p2" type="x-p"/>Now to him)",
         "sin. Now to him"},
        {"GBF paragraph and line marks", "end<CM>Start<CL>line", "end Start line"},
        {"a possessive after markup", R"(the <divineName><w>LORD</w></divineName>'s house)", "the LORD's house"},
        {"punctuation after markup", R"(<divineName><w>LORD</w></divineName>, and <transChange type="added">are</transChange>.)",
         "LORD, and are."},
        {"a dash joins without blanks", R"(<w>him</w>—<w>and</w> he)", "him—and he"},
        {"an opening quote stays with its word", R"(said, “<w>Let</w> there)", "said, “Let there"},
        {"an elision", R"(<w>l’</w><w>homme</w> et d’<w>Israël</w>)", "l’homme et d’Israël"},
        {"a quotation opened by »", R"(sagte: »<w>Komm</w>«)", "sagte: »Komm«"},
        {"an opening parenthesis", R"(word (<w>for</w> he))", "word (for he)"},
        {"a word split by a child element", R"(<w>Beth<seg type="x-morph">lehem</seg></w>)", "Bethlehem"},
        {"one element closing inside a word", R"(<hi type="bold">G</hi>od)", "God"},
        {"a quotation marker", R"(said, <q marker="“" sID="q1"/>Come<q marker="”" eID="q1"/>.)", "said, “Come”."},
        {"an empty marker gives nothing", R"(<q marker="" who="Jesus">¶ For God</q>)", "¶ For God"},
        {"a marker of a tab and blanks is one blank", "said,<q marker=\"\t  \"/>Come", "said, Come"},
        {"a marker's own blanks and entities", "said<q marker=\" &#8220;\r\n\"/>Come", "said “ Come"},
        {"entities", "&lt;Tom &amp; Jerry&gt; &quot;x&quot; &apos;y&apos; &#8220;z&#x201D;", "<Tom & Jerry> \"x\" 'y' “z”"},
        {"a no-break space entity stays", "a&nbsp;:", "a\xC2\xA0:"},
        {"an unknown entity is text", "AT&T &bogus; &#xD800; &#0;", "AT&T &bogus; &#xD800; &#0;"},
        {"a control character entity is a blank", "a&#9;b&#x85;c", "a b c"},
        {"whitespace and control characters", "  In\tthe\r\n beginning\x01God \x7f ", "In the beginning God"},
        {"USFM markers left by a conversion", R"(my name \nd <w>JEHOVAH</w></divineName> was; \wj Come\wj*, \add x\add*)",
         "my name JEHOVAH was; Come, x"},
        {"a backslash that is no marker", R"(a \ b \N c\1)", R"(a \ b \N c\1)"},
        {"a comment", "a<!-- a > b -->b <!-- open", "ab"},
        {"a '<' that opens no tag", "1 < 2", "1 < 2"},
        {"markup only", R"(<chapter eID="Num.12"/><div eID="gen134" type="x-p"/>)", ""},
        {"nothing", "", ""},
        {"Greek letters side by side", R"(<w>Ἐν</w><w>ἀρχῇ</w>)", "Ἐν ἀρχῇ"},
        {"Spanish punctuation", R"(<w>hijo</w>. ¡<w>OH</w> <w>Jehová</w>, ¿<w>por</w> qué?)", "hijo. ¡OH Jehová, ¿por qué?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A string is compared with a character pointer here, which compares the contents and not
        // the addresses.
        EXPECT_EQ(plainVerseText(c.markup), c.plain);
    }
}

TEST(PlainVerseText, PlainModulesOnlyLoseTheirExtraBlanks) {
    // Tags and entities are left as written, since in a plain module they are text. The run of
    // blanks after "<b>" and the tab, carriage return and line feed after "&amp;" each shrink to
    // one blank, and the ends are trimmed.
    EXPECT_EQ(normalisedBlanks("  a <b>  &amp;\t\r\nc  "), "a <b> &amp; c");
    // Blanks alone give an empty text, which is how a verse holding nothing else comes to count as
    // one without text.
    EXPECT_EQ(normalisedBlanks(" \n "), "");
}

// The readable name is made up as "Book " and the OSIS name. A report that says "Daniel 13" and
// not "Book Dan 13" has thus taken the canon's own name, while books outside the canon are named
// as the module names them. shared marks an entry that has one text with the verse before it.
SwordEntry entry(const char* osis, long long chapter, long long verse, std::string markup, bool shared = false) {
    return {osis, std::string("Book ") + osis, chapter, verse, std::move(markup), shared};
}

// Flattens the verses into tuples that can be compared in one step, and checks on the way that no
// verse has a note, since the import makes none.
std::vector<std::tuple<long long, long long, long long, std::string>> rows(const SwordBible& bible) {
    std::vector<std::tuple<long long, long long, long long, std::string>> got;
    for (const auto& v : bible.verses) {
        EXPECT_FALSE(v.note.has_value());
        got.emplace_back(v.book, v.chapter, v.verse, v.body);
    }
    return got;
}

TEST(SwordBible, KeepsTheCanonInReadingOrderAndCountsWhatItLeavesOut) {
    // Each entry that is left out has a different reason, so every count below can be traced to
    // its lines. The books are out of canon order on purpose: James comes first and Genesis nearly
    // last.
    const std::vector<SwordEntry> entries = {
        // A versification that puts the catholic letters before Paul's.
        entry("Jas", 1, 1, "<w>James</w>, a servant"),
        entry("Rom", 1, 1, "Paul,<note>a note</note>a servant"),
        entry("Tob", 1, 1, "Tobit text"),
        entry("Tob", 1, 2, "more Tobit"),
        entry("AddEsth", 1, 1, ""),                // outside and empty: not named
        entry("Dan", 12, 13, "But go thou"),
        entry("Dan", 13, 1, "Susanna 1"),          // Daniel has 12 chapters in the canon
        entry("Dan", 13, 2, "Susanna 2"),
        entry("Dan", 14, 1, "Bel 1"),
        entry("Dan", 14, 2, ""),                   // past the chapters and empty: not counted
        entry("Rom", 1, 2, "<note>only a note</note>"),
        entry("Rom", 1, 3, "", true),              // one text with 1:2
        entry("Rom", 1, 4, "declared"),
        entry("Gen", 1, 1, "In the beginning"),
        entry("Gen", 1, 0, "an introduction"),     // never a verse
        entry("Matt", 1, 1, ""),                   // a book without any text: the books line tells it
        entry("Matt", 1, 2, ""),
        entry("Sir", 1, 1, "Sirach"),
    };
    const SwordBible bible = collectSwordBible(entries, "OSIS");
    // James is the first entry but book 59, so it ends up last. The introduction at Genesis 1:0 is
    // gone without being counted anywhere, and Romans keeps 1:1 and 1:4 only, with a blank where
    // its note stood.
    EXPECT_EQ(rows(bible), (std::vector<std::tuple<long long, long long, long long, std::string>>{
                               {1, 1, 1, "In the beginning"},
                               {27, 12, 13, "But go thou"},
                               {45, 1, 1, "Paul, a servant"},
                               {45, 1, 4, "declared"},
                               {59, 1, 1, "James, a servant"}}));
    // Tobit has two entries and is named once. The order is that of the entries, and a book whose
    // entries are all empty, such as AddEsth here, is not named.
    EXPECT_EQ(bible.booksOutsideCanon, (std::vector<std::string>{"Book Tob (Tob)", "Book Sir (Sir)"}));
    // Counts Daniel 13:1, 13:2 and 14:1. The empty 14:2 holds nothing that could be lost, so it is
    // no fourth.
    EXPECT_EQ(bible.versesPastChapters, 3u);
    EXPECT_EQ(bible.chaptersPastCanon, (std::vector<std::string>{"Daniel 13", "Daniel 14"}));
    // Romans 1:2 is empty only after its note is taken out, so the test for emptiness must come
    // after the stripping. Matthew's two verses are not listed because the whole book has no text.
    EXPECT_EQ(bible.emptyVerses, (std::vector<std::string>{"Romans 1:2"}));
    // The entry is empty too, but it is reported as shared and not as empty, since its text does
    // exist at the verse before.
    EXPECT_EQ(bible.sharedVerses, (std::vector<std::string>{"Romans 1:3"}));
    // The report has one line for each kind of omission and fits the noun to the number: "2 books"
    // but "1 verse".
    EXPECT_EQ(swordReport(bible),
              "Left out 2 books outside the 66: Book Tob (Tob), Book Sir (Sir).\n"
              "Left out 3 verses in chapters past the canon's chapters of their books: Daniel 13, Daniel 14.\n"
              "Left out 1 verse without text in the module: Romans 1:2.\n"
              "Left out 1 verse that the module gives one text with the verse before: Romans 1:3; that text "
              "stands at the first of them.\n");
}

TEST(SwordBible, PlainModulesKeepTheirAngleBrackets) {
    // An empty source type means plain text, so "<b>" is part of the verse and only the blanks
    // change.
    const SwordBible bible = collectSwordBible({entry("Gen", 1, 1, " a <b>  c ")}, "");
    ASSERT_EQ(bible.verses.size(), 1u);
    EXPECT_EQ(bible.verses[0].body, "a <b> c");
    // The same brackets under a markup type are a tag and vanish, leaving "a c".
    EXPECT_EQ(collectSwordBible({entry("Gen", 1, 1, "a <b>c</b>")}, "ThML").verses[0].body, "a c");
}

TEST(SwordBible, NamesOnlyTheFirstTenEmptyVersesAndAllowsACleanReport) {
    std::vector<SwordEntry> entries = {entry("Gen", 1, 1, "text")};
    // Verses 2 to 14 are thirteen entries holding just a blank. Ten are named, up to 1:11, and the
    // rest become "and 3 more".
    for (long long verse = 2; verse <= 14; ++verse) entries.push_back(entry("Gen", 1, verse, " "));
    const SwordBible bible = collectSwordBible(entries, "OSIS");
    EXPECT_EQ(swordReport(bible),
              "Left out 13 verses without text in the module: Genesis 1:2, Genesis 1:3, Genesis 1:4, Genesis 1:5, "
              "Genesis 1:6, Genesis 1:7, Genesis 1:8, Genesis 1:9, Genesis 1:10, Genesis 1:11 and 3 more.\n");
    // Nothing left out gives an empty report, not a line saying so.
    EXPECT_EQ(swordReport(collectSwordBible({entry("Gen", 1, 1, "text")}, "OSIS")), "");
}

TEST(SwordBible, RefusesAVerseThatNoImportedTextMayHold) {
    // Columns count from 1: "In the " fills seven, so the stray byte is at 8. In the cut sequence
    // the error points to the byte that begins it, column 5 after "God ", and not to the end of
    // the text where the missing byte would be.
    const struct {
        const char* what;
        std::string markup, type, error;
    } cases[] = {
        {"a stray byte in markup", "In the \xFF beginning", "OSIS", "Genesis 1:2: the text is not valid UTF-8 at column 8"},
        {"a cut sequence in plain text", "God \xE2\x80", "", "Genesis 1:2: the text is not valid UTF-8 at column 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The first verse is fit, so the reference in the message must come from the entry at
            // fault. Both the markup path and the plain path have to make the check.
            collectSwordBible({entry("Gen", 1, 1, "fit"), entry("Gen", 1, 2, c.markup)}, c.type);
            // Reached only if nothing was thrown; without it a text that was let through would
            // pass the test in silence.
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

TEST(SwordBible, RefusesAModuleWithoutAVerseOfTheCanon) {
    // Three ways to end up with no verse: no entries at all, entries that are outside the canon or
    // empty once stripped, and a chapter past the end of its book, as Malachi has four. Each must
    // be an error, so that no empty translation is made.
    const std::vector<std::vector<SwordEntry>> modules = {
        {},
        {entry("Tob", 1, 1, "Tobit"), entry("Gen", 1, 1, "<note>a note</note>")},
        {entry("Mal", 5, 1, "past the chapters")},
    };
    for (const auto& entries : modules) {
        try {
            collectSwordBible(entries, "OSIS");
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            EXPECT_STREQ(e.what(), "the module holds no verse of the 66 books of the canon");
        }
    }
}

}  // namespace
}  // namespace quillora
