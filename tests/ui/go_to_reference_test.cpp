// SPDX-License-Identifier: GPL-2.0-or-later
// The reader's own keys of the reading window: Ctrl+L and a typed reference, Ctrl+F into the find
// box, Ctrl+Plus, Ctrl+Minus and Ctrl+0 for the text's size; all given as keys to the control
// with the focus.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "frm_go_to.h"
#include "keyboard_commands.h"
#include "query_mode.h"
#include "program.h"
#include "reading_window.h"
#include "text_styles.h"
#include "user_input.h"

namespace quillora::test {
namespace {

class GoToReferenceTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open();
        startAt(1, 5, 3);
    }

    // Ctrl+L in the control that has the focus, the reference typed and Enter pressed; the box's
    // own closing, which waits for the key to return, has happened.
    void goTo(const QString& typed) {
        pressKeyIn(*window, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(ui().goToBox && ui().goToBox->isVisible()) << "Ctrl+L shows no box";
        ASSERT_EQ(QApplication::focusWidget(), ui().goToBox->txtReference);
        typeTextIn(*ui().goToBox, typed);
        pressKeyIn(*ui().goToBox, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QWidget* control(const char* name) const { return window->findChild<QWidget*>(name); }

    std::string boxes() const {
        return (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                ui().cboVerse->currentText())
            .toStdString();
    }
};

TEST_F(GoToReferenceTest, ATypedReferenceMovesThePageAndTheBoxesThere) {
    const struct {
        const char* focus;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtFind", "ps 150:3", "Psalms 150:3"},
        {"txtFind", "Gen 50", "Genesis 50:1"},
        {"txtFind", "mt 1 4", "Matthew 1:4"},
        {"txtMain", "Rev 22.21", "Revelation 22:21"},
        {"txtNote", "Exodus 3", "Exodus 3:1"},
        {"cboBook", "prov 1:33", "Proverbs 1:33"},
    };
    for (const auto& c : cases) {
        startAt(1, 5, 3);
        t.messages.shown.clear();
        giveFocus(control(c.focus));
        goTo(c.typed);
        EXPECT_EQ(shownVerse(), c.shown) << c.typed;
        EXPECT_EQ(boxes(), c.shown) << c.typed;
        EXPECT_TRUE(t.messages.shown.empty()) << c.typed;
        EXPECT_FALSE(ui().goToBox->isVisible()) << c.typed << ": the box stays";
        EXPECT_EQ(QApplication::activeWindow(), window.get()) << c.typed;
    }
    // The chapter box lists the chapters of the book gone to.
    EXPECT_EQ(ui().cboChapter->count(), 31);
}

TEST_F(GoToReferenceTest, AReferenceTheFileLacksIsToldAndThePageStays) {
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {
        {"Gen 1:99", "No such verse: Genesis 1:99"},   // a verse the chapter lacks
        {"Gen 3", "No such verse: Genesis 3:1"},       // a chapter the file lacks
        {"John 30:1", "No such verse: John 30:1"},     // a book the file lacks, past the canon
        {"Hezekiah 1", "No such verse: Hezekiah 1"},   // no book
        {"1 Cor 13", "No such verse: Corinthians I 13:1"},
    };
    for (const auto& c : cases) {
        t.messages.shown.clear();
        giveFocus(ui().txtFind);
        goTo(c.typed);
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.typed;
        EXPECT_EQ(t.messages.shown[0].first, c.told);
        EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Exclamation);
        EXPECT_EQ(shownVerse(), "Genesis 5:3") << c.typed;
        EXPECT_EQ(boxes(), "Genesis 5:3") << c.typed;
        // The box stays with the reference selected, to be typed over.
        frmGoTo& box = *ui().goToBox;
        EXPECT_TRUE(box.isVisible()) << c.typed;
        EXPECT_EQ(box.txtReference->selectedText(), QString(c.typed).trimmed()) << c.typed;
        pressKeyIn(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(box.isVisible());
    }
    // The page's own verse is still the current record: a step moves on from it.
    giveFocus(ui().txtFind);
    pressKeyIn(*window, Qt::Key_Down);
    EXPECT_EQ(shownVerse(), "Genesis 5:4");
}

TEST_F(GoToReferenceTest, InAQueryTheGoingIsRefusedAsTheBoxesRefuse) {
    t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
    t.program->HighlightTerms[0] = "light";
    ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    ASSERT_EQ(shownVerse(), "Genesis 1:3");
    t.messages.shown.clear();
    giveFocus(ui().txtFind);
    goTo("Ps 1:2");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "Feature unavailable while in a Query. Simply press the UnQuery button.");
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_FALSE(ui().goToBox->isVisible());
}

TEST_F(GoToReferenceTest, CtrlFPutsTheFocusInTheFindBoxWithItsTextSelected) {
    ui().txtFind->setText("light");
    const QString note = ui().txtNote->toPlainText();
    for (const char* from : {"txtMain", "txtNote", "cboChapter", "txtFind"}) {
        giveFocus(control(from));
        ui().txtFind->deselect();
        pressKeyIn(*window, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), ui().txtFind) << from;
        EXPECT_EQ(ui().txtFind->selectedText(), "light") << from;
    }
    EXPECT_EQ(ui().txtNote->toPlainText(), note) << "a key reached the note";
}

// The sizes of the page's text, of its first query term and of the note, as shown.
struct ShownSizes {
    double page = 0, term = 0, note = 0;
};

TEST_F(GoToReferenceTest, ZoomKeysSizeThePageTheNoteAndTheQueryTermsForThisRun) {
    t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
    t.program->HighlightTerms[0] = "light";
    ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    const Preferences stored = t.program->prefs;
    const QString note = ui().txtNote->toPlainText();
    const double mainSize = stored.MainStyle.fontSize, noteSize = stored.NoteStyle.fontSize,
                 termSize = stored.QueryStyles[0].fontSize;
    const auto shown = [&] {
        ShownSizes sizes;
        QTextDocument& page = *ui().txtMain->document();
        QTextCursor atText(&page);
        atText.setPosition(static_cast<int>(page.toPlainText().indexOf("And")) + 1);
        sizes.page = atText.charFormat().font().pointSizeF();
        QTextCursor atTerm(&page);
        atTerm.setPosition(static_cast<int>(page.toPlainText().indexOf("light")) + 1);
        sizes.term = atTerm.charFormat().font().pointSizeF();
        sizes.note = ui().txtNote->font().pointSizeF();
        return sizes;
    };
    const struct {
        const char* focus;
        Qt::Key key;
        double factor;
    } steps[] = {
        {"txtMain", Qt::Key_Plus, 1.1},
        {"txtNote", Qt::Key_Plus, 1.2},
        {"txtFind", Qt::Key_Equal, 1.3},
        {"txtFind", Qt::Key_Minus, 1.2},
        {"txtNote", Qt::Key_0, 1.0},
        {"txtMain", Qt::Key_Minus, 0.9},
        {"txtMain", Qt::Key_0, 1.0},
    };
    for (const auto& s : steps) {
        giveFocus(control(s.focus));
        pressKeyIn(*window, s.key, Qt::ControlModifier);
        const ShownSizes sizes = shown();
        EXPECT_NEAR(sizes.page, mainSize * s.factor, 0.01) << s.factor;
        EXPECT_NEAR(sizes.term, termSize * s.factor, 0.01) << s.factor;
        EXPECT_NEAR(sizes.note, noteSize * s.factor, 0.01) << s.factor;
        // Still the query's page, its terms coloured; the stored styles as they were.
        EXPECT_EQ(shownVerse(), "Genesis 1:3");
        EXPECT_TRUE(t.program->prefs == stored);
    }
    EXPECT_EQ(ui().txtNote->toPlainText(), note) << "a key reached the note";
}

TEST(TextZoom, StepsStayBetweenHalfAndThreeTimesTheStoredSize) {
    const struct {
        int steps, by, moved;
        double factor;
    } cases[] = {
        {0, 1, 1, 1.1}, {0, -1, -1, 0.9}, {-5, -1, -5, 0.5}, {20, 1, 20, 3.0}, {19, 1, 20, 3.0}, {3, -3, 0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoomStepsMoved(c.steps, c.by), c.moved) << c.steps << " by " << c.by;
        EXPECT_DOUBLE_EQ(zoomFactor(zoomStepsMoved(c.steps, c.by)), c.factor) << c.steps << " by " << c.by;
    }
}

}  // namespace
}  // namespace quillora::test
