// SPDX-License-Identifier: GPL-2.0-or-later
// The main and note styles applied to the page and the note pane.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "page_view.h"
#include "preferences.h"
#include "reading_window.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// Checks that the styles in the program's preferences reach the page and the note pane, and that
// no trace of a highlight survives. A Look holds the expected result, and two helpers compare it
// with a control: the page character by character as well as by its widget settings, the note pane
// by its widget settings alone. The tests set the preferences first and then call FormatText,
// which applies them; a later redraw by UpDateBibleText has to keep them. The colour test stands
// apart and needs no window.
struct Look {
    QString family;
    double size;
    bool bold, italic, underline;
    QColor color, background;
};

// Every character of the page carries the colour and the font of the main style.
void expectPageLooks(const QTextEdit* page, const Look& look, const std::string& what) {
    // Counts the text visited, because the checks inside the loops would all pass on an empty
    // page. The total must exceed 100 at the end.
    int characters = 0;
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters that share one format, so checking each fragment
        // covers each character, and a leftover highlight shows up as a run of its own.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString text = fragment.fragment().text();
            characters += static_cast<int>(text.size());
            EXPECT_EQ(format.foreground().color(), look.color) << what << ": " << text.toStdString();
            const QFont font = format.font();
            // QFont::family() gives the family that was asked for, not the one found on the
            // machine, so this holds where the font is not installed.
            EXPECT_EQ(font.family(), look.family) << what << ": " << text.toStdString();
            EXPECT_DOUBLE_EQ(font.pointSizeF(), look.size) << what;
            EXPECT_EQ(font.bold(), look.bold) << what;
            EXPECT_EQ(font.italic(), look.italic) << what;
            EXPECT_EQ(font.underline(), look.underline) << what;
            EXPECT_FALSE(font.strikeOut()) << what;
        }
    }
    EXPECT_GT(characters, 100) << what;
    // The background and the widget's own font are kept apart from the character formats, so they
    // need checks of their own.
    EXPECT_EQ(page->palette().color(QPalette::Base), look.background) << what;
    EXPECT_EQ(page->font().family(), look.family) << what;
    EXPECT_DOUBLE_EQ(page->font().pointSizeF(), look.size) << what;
}

// A plain text control has one font and one palette for all its text, so the text colour is read
// from the palette here and not from character formats.
void expectNoteLooks(const QPlainTextEdit* note, const Look& look, const std::string& what) {
    const QFont font = note->font();
    EXPECT_EQ(font.family(), look.family) << what;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), look.size) << what;
    EXPECT_EQ(font.bold(), look.bold) << what;
    EXPECT_EQ(font.italic(), look.italic) << what;
    EXPECT_EQ(font.underline(), look.underline) << what;
    EXPECT_FALSE(font.strikeOut()) << what;
    EXPECT_EQ(note->palette().color(QPalette::Text), look.color) << what;
    EXPECT_EQ(note->palette().color(QPalette::Base), look.background) << what;
}

// A run of the page in another colour and selected, as a find or a query highlight leaves it.
void highlightAndSelect(QTextEdit* page, int from, int to) {
    QTextCursor cursor(page->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    red.setFontWeight(QFont::Bold);
    red.setFontStrikeOut(true);
    // Merging changes only the properties set above and leaves the family and size alone. The
    // strike-out belongs to no style under test, so the style has to clear it explicitly.
    cursor.mergeCharFormat(red);
    page->setTextCursor(cursor);
}

class StylesTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
};

TEST_F(StylesTest, FormatTextAppliesTheMainAndNoteStyles) {
    Preferences changed;
    changed.MainStyle = {"Courier New", 15.5, 65280 /* green */, true, true, true};
    // 8454143 is 0x80FFFF. With red in the lowest byte that gives red 255, green 255 and blue 128,
    // the page background expected in the table below.
    changed.BackColor = 8454143;  // light yellow
    changed.NoteStyle = {"Times New Roman", 9, 255 /* red */, false, true, true};
    changed.NoteBackColor = 65535;  // yellow
    struct Case {
        const char* what;
        Preferences prefs;
        Look page, note;
    };
    const Case cases[] = {
        {"default", Preferences{},
         {"MS Sans Serif", 12, false, false, false, QColor(0, 0, 0), QColor(192, 192, 192)},
         {"MS Sans Serif", 12, true, false, false, QColor(0xEF, 0xD8, 0xFF), QColor(0, 0, 255)}},
        {"changed", changed,
         {"Courier New", 15.5, true, true, true, QColor(0, 255, 0), QColor(255, 255, 128)},
         {"Times New Roman", 9, false, true, true, QColor(255, 0, 0), QColor(255, 255, 0)}},
    };
    // Both cases run on the same window, defaults first, so the second must replace what the first
    // applied.
    for (const auto& c : cases) {
        t.program->prefs = c.prefs;
        highlightAndSelect(ui().txtMain, 5, 60);
        window->FormatText();
        expectPageLooks(ui().txtMain, c.page, c.what);
        expectNoteLooks(ui().txtNote, c.note, c.what);
        // FormatText must also drop the selection made just before and put the caret back at the
        // start.
        EXPECT_FALSE(ui().txtMain->textCursor().hasSelection()) << c.what;
        EXPECT_EQ(ui().txtMain->textCursor().position(), 0) << c.what;
        EXPECT_TRUE(ui().txtMain->isVisible()) << c.what;
        EXPECT_TRUE(ui().txtNote->isVisible()) << c.what;
    }
}

TEST_F(StylesTest, ThePageKeepsTheMainStyleWhenItIsDrawnAgain) {
    // Only the colour and the family change, so the size of 12 and the grey background expected
    // below are the defaults.
    t.program->prefs.MainStyle.color = 65280;
    t.program->prefs.MainStyle.fontName = "Courier New";
    window->FormatText();
    const Look green{"Courier New", 12, false, false, false, QColor(0, 255, 0), QColor(192, 192, 192)};
    struct Case {
        const char* what;
        int from, to;  // a highlighted run the caret is left behind, as a click there leaves it
    };
    const Case cases[] = {
        {"caret at the start", 0, 0},
        {"caret after a highlighted word", 20, 27},
        {"highlight at the very start", 0, 7},
    };
    for (const auto& c : cases) {
        startAt(1, 1, 1);
        // The first case has an empty range and leaves the page without a highlight, for
        // comparison with the other two.
        if (c.to > c.from) {
            highlightAndSelect(ui().txtMain, c.from, c.to);
            QTextCursor caret = ui().txtMain->textCursor();
            // Clearing the selection keeps the caret at the end of the red run. Qt gives inserted
            // text the format of the character before the caret, so a redraw from there could
            // spread the red. textCursor() returns a copy, so it has to be set back.
            caret.clearSelection();
            ui().txtMain->setTextCursor(caret);
        }
        // Moves the record to Genesis 1:12 without drawing. The redraw that follows starts from
        // the current record.
        t.program->MainRecordset.seek("=", 1, 1, 12);
        window->UpDateBibleText();
        ASSERT_EQ(shownVerse(), "Genesis 1:12");
        expectPageLooks(ui().txtMain, green, c.what);
    }
}

TEST(StyleColours, StoredValuesHoldRedInTheLowestByte) {
    const std::pair<long long, QColor> cases[] = {
        {255, QColor(255, 0, 0)},         {16711680, QColor(0, 0, 255)}, {12632256, QColor(192, 192, 192)},
        {65280, QColor(0, 255, 0)},       {0, QColor(0, 0, 0)},          {16777215, QColor(255, 255, 255)},
    };
    // Each pair is checked both ways. For example 16711680 is 255 * 65536, so the third byte is
    // full and the colour is blue, not red.
    for (const auto& [value, color] : cases) {
        EXPECT_EQ(colorFromValue(value), color) << value;
        EXPECT_EQ(valueFromColor(color), value) << value;
    }
}

}  // namespace
}  // namespace quillora::test
