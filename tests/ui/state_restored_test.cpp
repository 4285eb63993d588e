// SPDX-License-Identifier: GPL-2.0-or-later
// State held for a redraw or a switch is given back however it ends: a step that throws leaves
// neither the hourglass nor a flag that keeps the boxes or the scroll bar deaf.
#include <QAction>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <stdexcept>

#include "page_view.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

// No hourglass and no transient flag left set.
void expectNothingHeld(const Program& program) {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is still busy";
    EXPECT_FALSE(program.StartingUp);
    EXPECT_FALSE(program.SuppressScrollChange);
    EXPECT_FALSE(program.SuppressNavEvents);
}

// True when every line of the page is laid out, as it is once the page is drawn.
bool pageLaidOut(QTextEdit& page) {
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next())
        if (block.length() > 1 && block.layout()->lineCount() == 0) return false;
    return true;
}

class StateRestoredTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
    void TearDown() override {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
};

// A choice in the Change Bible menu whose message cannot be shown (the platform fails as it
// shows it) ends with the hourglass gone.
TEST_F(StateRestoredTest, AChangeOfTranslationWhoseMessageFailsLeavesNothingHeld) {
    struct Case {
        const char* what;
        int entry;
    };
    const Case cases[] = {
        {"a translation not shipped", 5},
        {"a translation whose file is missing", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.whileShown = [](const QString&) { throw std::runtime_error("no display"); };
        EXPECT_ANY_THROW(ui().mnuBible[static_cast<size_t>(c.entry)]->trigger());
        t.messages.whileShown = nullptr;
        expectNothingHeld(*t.program);
        EXPECT_EQ(t.program->CurrentTranslation, 1);
    }
}

// The colouring step of a redraw throws: the page is drawn again as before on the next redraw,
// laid out, and nothing is left held.
TEST_F(StateRestoredTest, ARedrawWhoseColouringThrowsLeavesThePageDrawing) {
    PageView& page = *ui().pageView;
    const auto colouring = page.afterDraw;
    page.afterDraw = [] { throw std::runtime_error("the colouring failed"); };
    EXPECT_ANY_THROW(window->UpDateBibleText());
    // Also where the throw is swallowed: the page drawn at the end of a change of translation.
    ui().mnuBible[1]->trigger();
    expectNothingHeld(*t.program);
    page.afterDraw = colouring;
    startAt(2, 3, 4);
    EXPECT_EQ(shownVerse(), "Exodus 3:4");
    EXPECT_TRUE(pageLaidOut(*ui().txtMain));
    expectNothingHeld(*t.program);
}

// A start that finds no translation file gives its flags back.
TEST(StateRestoredAtStart, ALoadThatFindsNoTranslationLeavesNoFlagSet) {
    TestProgram t;
    StartProgram(*t.program);
    {
        frmMain window(*t.program);
        EXPECT_FALSE(window.load());
    }
    expectNothingHeld(*t.program);
}

}  // namespace
}  // namespace quillora::test
