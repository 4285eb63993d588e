// SPDX-License-Identifier: GPL-2.0-or-later
// The query texts coloured on the page, each in its own style.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>

#include "fake_program.h"
#include "highlight.h"
#include "preferences.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// Seven styles told apart by colour; style 3 also differs in every font attribute.
std::array<TextStyle, 7> distinctStyles() {
    std::array<TextStyle, 7> styles{};
    // Style n gets the colour n * 0x10, so style 1 has 0x10 and style 7 has 0x70; styleMap divides
    // by 0x10 to get the number back.
    for (size_t i = 0; i < styles.size(); ++i) styles[i].color = static_cast<long long>(i + 1) * 0x10;
    // Replaces the whole third style but repeats its colour 0x30, so that it still reads as '3' in
    // a map.
    styles[2] = TextStyle{.fontName = "Serif", .fontSize = 17, .color = 0x30, .bold = true, .underline = true,
                          .italic = true, .strikethrough = true};
    return styles;
}

// The colour value of the character at a position, or -1 where none is set.
long long colorAt(const QTextDocument& document, int position) {
    // The cursor's constructor wants a document it could change; this one only reads, so the
    // const_cast does no harm to the caller's document.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);  // the format of the character before the cursor
    const QTextCharFormat format = cursor.charFormat();
    // Without this test an uncoloured character would yield the colour of a default brush, which
    // is black, and could not be told from one coloured black.
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) return -1;
    return valueFromColor(format.foreground().color());
}

// One letter per character: '1'..'7' for the style whose colour it has, '.' for none; line
// breaks stay.
std::string styleMap(const QTextDocument& document) {
    std::string map;
    const QString text = document.toPlainText();
    // Steps through UTF-16 units, as document positions do. A character outside the BMP therefore
    // takes two places in the map: the emoji and the space before "love" give three dots.
    for (int at = 0; at < static_cast<int>(text.size()); ++at) {
        // A line break takes one position in the document as in the plain text, so copying it
        // keeps both in step.
        if (text[at] == '\n') {
            map += '\n';
            continue;
        }
        const long long color = colorAt(document, at);
        map += color < 0 ? '.' : static_cast<char>('0' + color / 0x10);
    }
    return map;
}

TEST(ColorTerms, EachTextInItsOwnStyle) {
    struct Case {
        const char* what;
        QString text;
        std::array<QString, 7> terms;
        std::string map;
    };
    // Later texts are coloured over earlier ones. In "beloved" the first text colours all seven
    // letters, then "love" takes positions 2 to 5, which leaves "1122221".
    const Case cases[] = {
        {"a match at the very start", "love is", {"love"}, "1111..."},
        {"letter case and parts of words", "Love the beloved", {"love"}, "1111.......1111."},
        {"each text its own style", "abc def ghi", {"abc", "def", "", "", "", "", "ghi"}, "111.222.777"},
        {"an empty text in the middle leaves its style unused", "ab cd", {"ab", "", "cd"}, "11.33"},
        {"a later text wins where two overlap", "beloved", {"beloved", "love"}, "1122221"},
        {"an earlier text keeps what a later one does not cover", "beloved", {"love", "beloved"}, "2222222"},
        {"across line breaks, positions stay in step", "ab\nab\nx ab", {"ab"}, "11\n11\n..11"},
        {"the reference at the start of a line counts", "Genesis 1:1 In\nGenesis 1:2", {"genesis"},
         "1111111.......\n1111111...."},
    };
    const auto styles = distinctStyles();
    for (const Case& c : cases) {
        QTextDocument document;
        document.setPlainText(c.text);
        colorTerms(document, c.terms, styles);
        EXPECT_EQ(styleMap(document), c.map) << c.what;
        // Colouring may change formats only, never the text.
        EXPECT_EQ(document.toPlainText(), c.text) << c.what;
    }
}

// The characters each text matched, by the rules of the search: pattern characters, marks,
// accents, typographic quotes and dashes.
TEST(ColorTerms, ColoursWhatEachTextMatched) {
    struct Case {
        const char* what;
        QString text;
        std::array<QString, 7> terms;
        std::string map;
    };
    // Each map has one sign for each UTF-16 unit. "love*God" covers the 11 characters up to the
    // first "God" and leaves the remaining five, "; God", alone; the combining accent in the
    // decomposed word has a place of its own, so its eight letters give nine signs.
    const Case cases[] = {
        {"one character", "Love a lobe", {"lo?e"}, "1111...1111"},
        {"stars at the ends add nothing around", "The other", {"*the*"}, "111..111."},
        {"a list", "Bless, less", {"[bl]ess"}, ".1111..1111"},
        {"a star inside runs to the nearest end", "love of God; God", {"love*God"}, "11111111111....."},
        {"a digit", "v 12", {"#"}, "..11"},
        {"typed without accents", "el Esp\u00EDritu", {"Espiritu"}, "...11111111"},
        {"a decomposed accent colours with its letter", "Espi\u0301ritu", {"espiritu"}, "111111111"},
        {"typed with an accent", "el \u00C9l", {"\u00E9l"}, "...11"},
        {"a straight apostrophe and quote", "Lord\u2019s \u201CGo\u201D", {"lord's", "\"go\""}, "111111.2222"},
        {"a character outside the BMP before", "\U0001F600 love", {"LOVE"}, "...1111"},
        {"each line apart: a star does not join two verses", "love\nGod", {"love*God"}, "....\n..."},
        {"only stars colour nothing", "abc", {"*"}, "..."},
        {"a list left open colours nothing", "[ab", {"[ab"}, "..."},
    };
    const auto styles = distinctStyles();
    for (const Case& c : cases) {
        QTextDocument document;
        document.setPlainText(c.text);
        colorTerms(document, c.terms, styles);
        EXPECT_EQ(styleMap(document), c.map) << c.what;
    }
}

TEST(ColorTerms, GivesTheWholeStyle) {
    QTextDocument document;
    document.setPlainText("a term here");
    // Fewer texts than styles are allowed. The place in the array picks the style, so the two
    // empty texts bring "term" to style 3, the one with every attribute set.
    const std::array<QString, 3> terms{"", "", "term"};
    colorTerms(document, terms, distinctStyles());
    QTextCursor cursor(&document);
    // The word covers positions 2 to 5. A cursor at 4 reports the format of the character before
    // it, the "e", which is well inside the word.
    cursor.setPosition(4);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), "Serif");
    EXPECT_DOUBLE_EQ(format.fontPointSize(), 17);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_TRUE(format.fontStrikeOut());
    EXPECT_EQ(valueFromColor(format.foreground().color()), 0x30);
}

TEST(ColorText, QueryTextsOnlyInQueryModeAndTheFindTextsInAnyMode) {
    // QTextEdit is a widget and cannot be created before the application object exists.
    ensureApplication();
    TestProgram t;
    Program& program = *t.program;
    program.prefs.QueryStyles = distinctStyles();
    // The order here, not the order on the page, decides the style: "light" takes style 1 and
    // "god" style 2, though God comes first in the text.
    program.HighlightTerms = {"light", "god"};
    QTextEdit page;
    struct Case {
        const char* what;
        bool queryActive;
        bool find;  // DoColor with the find texts rather than ColorText
        std::string map;
    };
    // If the fourth text were used, "said" at positions 8 to 11 would be coloured; the map expects
    // dots there.
    const std::array<QString, 4> findTexts{"god", "", "light", "said"};  // only three are used
    const Case cases[] = {
        {"no query colours outside query mode", false, false, "..................."},
        {"query texts in query mode", true, false, "....222......11111."},
        {"find texts outside query mode", false, true, "....111......33333."},
    };
    for (const Case& c : cases) {
        // Sets the text anew for each case, so that colours from the case before do not show in
        // this one's map.
        page.setPlainText("and God said light ");
        program.QueryActive = c.queryActive;
        // The find case runs with QueryActive false, which shows that DoColor colours without
        // regard to query mode, while ColorText leaves the page plain then.
        if (c.find) DoColor(program, page, findTexts);
        else ColorText(program, page);
        EXPECT_EQ(styleMap(*page.document()), c.map) << c.what;
    }
}

}  // namespace
}  // namespace quillora::test
