// SPDX-License-Identifier: GPL-2.0-or-later
// What the options dialog does with the font and colour dialogs' answers, the stored numbers its
// scroll bars show, and its preview text.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>

#include "fake_program.h"
#include "option_choices.h"
#include "preferences.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// A style goes out to the font dialog through fontDialogPreset and comes back through
// takeChosenFont, once for each style set. Family, size, bold, italic and underline travel both
// ways for all four sets, while strikeout travels only for Query.
TEST(OptionFonts, EachStyleSetPresetsAndReadsBackItsOwnFields) {
    // The four flags after the colour are bold, underline, italic and strikethrough. Each is the
    // opposite of what the chosen font below carries, so a flag that is not copied shows up as a
    // failure.
    const TextStyle before{"DejaVu Serif", 11, 255, false, true, false, true};
    QFont chosen("Courier New");
    chosen.setPointSizeF(15.5);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(false);
    chosen.setStrikeOut(false);
    struct Case {
        const char* what;
        StyleSet set;
        bool presetStruck;  // only a query style is struck through
        // The chosen font is not struck out, so true here means the style kept its own earlier
        // flag, and false means the flag was read from the dialog.
        bool readStruck;
    };
    const Case cases[] = {
        {"main", StyleSet::Main, false, true},
        {"note", StyleSet::Note, false, true},
        {"index", StyleSet::Index, false, true},
        {"query", StyleSet::Query, true, false},
    };
    for (const auto& c : cases) {
        const QFont preset = fontDialogPreset(before, c.set);
        EXPECT_EQ(preset.family(), "DejaVu Serif") << c.what;
        EXPECT_DOUBLE_EQ(preset.pointSizeF(), 11) << c.what;
        EXPECT_FALSE(preset.bold()) << c.what;
        EXPECT_TRUE(preset.underline()) << c.what;
        EXPECT_FALSE(preset.italic()) << c.what;
        EXPECT_EQ(preset.strikeOut(), c.presetStruck) << c.what;

        TextStyle style = before;
        takeChosenFont(style, chosen, preset, c.set);
        EXPECT_EQ(style.fontName, "Courier New") << c.what;
        EXPECT_DOUBLE_EQ(style.fontSize, 15.5) << c.what;
        EXPECT_TRUE(style.bold) << c.what;
        EXPECT_TRUE(style.italic) << c.what;
        EXPECT_FALSE(style.underline) << c.what;
        EXPECT_EQ(style.strikethrough, c.readStruck) << c.what;
        // The font dialog has no colour: the colour buttons keep it.
        EXPECT_EQ(style.color, 255) << c.what;
    }
}

// The expected family is worked out through QFontInfo instead of being written down, because the
// substitute depends on the fonts installed where the test runs. Only the family is replaced:
// weight and size still come from the style.
TEST(OptionFonts, AFamilyNotInstalledOpensTheDialogOnTheOneShownInstead) {
    const TextStyle missing{"No Such Family Anywhere", 12, 0, true};
    const QFont preset = fontDialogPreset(missing, StyleSet::Main);
    EXPECT_NE(preset.family(), "No Such Family Anywhere");
    EXPECT_EQ(preset.family(), QFontInfo(styleFont(missing)).family());
    EXPECT_TRUE(preset.bold());
    EXPECT_DOUBLE_EQ(preset.pointSizeF(), 12);
}

TEST(OptionFonts, AFontSizedInPixelsKeepsTheStyleSize) {
    TextStyle style{"Times New Roman", 11};
    QFont chosen("Courier New");
    // A QFont sized in pixels reports a point size of -1, which must not reach the style, so its
    // 11 points stay while the family is still taken.
    chosen.setPixelSize(20);
    takeChosenFont(style, chosen, fontDialogPreset(style, StyleSet::Main), StyleSet::Main);
    EXPECT_EQ(style.fontName, "Courier New");
    EXPECT_DOUBLE_EQ(style.fontSize, 11);
}

// Stored colours hold red in the lowest byte, then green, then blue: pure green is 255 * 256 =
// 65280 and pure blue is 255 * 65536 = 16711680. Black is therefore 0, which has to count as a
// real choice and not as no answer.
TEST(OptionColors, AnyChosenColourIsTakenAndCancelChangesNothing) {
    struct Case {
        const char* what;
        ColorButton button;
        // Counts from 0, so "query 7" is index 6. The cases for the other buttons pass 0.
        int queryStyle;
        std::optional<QColor> answer;
        long long expected;
    };
    Preferences defaults;
    const Case cases[] = {
        {"main text green", ColorButton::MainText, 0, QColor(0, 255, 0), 65280},
        {"main text black", ColorButton::MainText, 0, QColor(0, 0, 0), 0},
        {"main background black", ColorButton::MainBackground, 0, QColor(0, 0, 0), 0},
        {"main background cancelled", ColorButton::MainBackground, 0, std::nullopt, defaults.BackColor},
        {"note text black", ColorButton::NoteText, 0, QColor(0, 0, 0), 0},
        {"note background white", ColorButton::NoteBackground, 0, QColor(255, 255, 255), 16777215},
        {"query 1 black", ColorButton::QueryText, 0, QColor(0, 0, 0), 0},
        {"query 7 blue", ColorButton::QueryText, 6, QColor(0, 0, 255), 16711680},
        {"query 4 cancelled", ColorButton::QueryText, 3, std::nullopt, defaults.QueryStyles[3].color},
        {"an invalid colour is a cancel", ColorButton::NoteText, 0, QColor(), defaults.NoteStyle.color},
    };
    for (const auto& c : cases) {
        Preferences copy;
        const bool changed = takeChosenColor(copy, c.button, c.queryStyle, c.answer);
        EXPECT_EQ(colorField(copy, c.button, c.queryStyle), c.expected) << c.what;
        // The return value tells whether the stored number differs from before, so both a cancel
        // and an invalid colour must give false.
        EXPECT_EQ(changed, c.expected != colorField(defaults, c.button, c.queryStyle))
            << c.what;
        // Nothing else in the copy moves.
        colorField(copy, c.button, c.queryStyle) = colorField(defaults, c.button, c.queryStyle);
        // With the one chosen field put back to its default through the reference colorField
        // returns, comparing the whole struct catches a write to any other field.
        EXPECT_EQ(copy, defaults) << c.what;
    }
}

// Both ends of the range belong to it: 1 and 15 give a position, 0 and 16 give none. A number
// outside is not clamped to the nearest end, and one too large for a 32-bit int also comes back
// empty.
TEST(OptionScrollBars, AStoredNumberOutsideTheRangeIsNotShown) {
    struct Case {
        long long stored;
        std::optional<int> position;
    };
    const Case cases[] = {{0, std::nullopt}, {1, 1}, {10, 10}, {15, 15}, {16, std::nullopt}, {-3, std::nullopt},
                          {1LL << 40, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(scrollPositionFor(c.stored, 1, 15), c.position) << c.stored;
}

// Words are numbered from 1 while QueryStyles is indexed from 0, so word k takes QueryStyles[k -
// 1]. Numbers outside 1 to 7 have the position -1.
TEST(OptionPreview, EachQueryStyleColoursItsOwnWord) {
    const char* words[] = {"one", "two", "three", "four", "five", "six", "seven"};
    for (int k = 1; k <= QueryStyleCount; ++k) {
        const int at = previewWordPosition(previewText(), k);
        // Strictly above 0, as the character at position 0 is read further down as a sample of the
        // main style.
        ASSERT_GT(at, 0) << k;
        EXPECT_EQ(previewText().mid(at, previewWordLength(k)), words[k - 1]) << k;
    }
    EXPECT_EQ(previewWordPosition(previewText(), 0), -1);
    EXPECT_EQ(previewWordPosition(previewText(), 8), -1);

    Preferences copy;
    copy.MainStyle = {"Courier New", 14, 65280};
    // Index 2 styles the third word, "three". Its font, size, colour and flags all differ from the
    // main style set above, so the two can be told apart at each character.
    copy.QueryStyles[2] = {"Times New Roman", 18, 255, true, false, true, true};
    QTextDocument preview(previewText());
    // The result lists the numbers of the words that were not found, so empty means all seven were
    // styled.
    EXPECT_TRUE(stylePreview(preview, copy).empty());
    const auto formatAt = [&](int position) {
        QTextCursor cursor(&preview);
        cursor.setPosition(position + 1);  // the format of the character before the cursor
        return cursor.charFormat();
    };
    const QTextCharFormat main = formatAt(0);
    EXPECT_EQ(main.font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(main.font().pointSizeF(), 14);
    EXPECT_EQ(main.foreground().color(), QColor(0, 255, 0));
    EXPECT_FALSE(main.font().strikeOut());
    const int three = previewWordPosition(previewText(), 3);
    // Checks all five letters of "three", so a range that starts late or ends early fails.
    for (int i = 0; i < 5; ++i) {
        const QTextCharFormat word = formatAt(three + i);
        EXPECT_EQ(word.font().family(), "Times New Roman");
        EXPECT_TRUE(word.font().bold());
        EXPECT_TRUE(word.font().italic());
        EXPECT_TRUE(word.font().strikeOut());
        EXPECT_EQ(word.foreground().color(), QColor(255, 0, 0));
    }
    // The character right after the word is back in the main font, which shows the query style
    // does not run on past its last letter.
    EXPECT_EQ(formatAt(three + 5).font().family(), "Courier New");

    // A text without some of the words tells which.
    QTextDocument other(" one two three four six");
    // "five" and "seven" are absent here, and they are reported by their numbers counted from 1,
    // in ascending order.
    EXPECT_EQ(stylePreview(other, copy), (std::vector<int>{5, 7}));
}

}  // namespace
}  // namespace quillora::test
