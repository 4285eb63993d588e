// SPDX-License-Identifier: GPL-2.0-or-later
// The compare window while the options change: OK in the options dialog restyles its page and
// gives it the new page size, from the verse it begins with.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "frm_compare.h"
#include "frm_options.h"
#include "reading_window.h"
#include "user_input.h"

namespace quillora::test {
namespace {

class CompareFollowsOptionsTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(sampleVersesOf("KJV")); }

    frmCompare* openCompare() {
        ui().mnuTool[1]->trigger();
        QCoreApplication::processEvents();
        return ui().compareForm.data();
    }
};

// The main style's font and another page size, both taken in the options dialog while the compare
// window shows Exodus 3:4.
TEST_F(CompareFollowsOptionsTest, ItsPageTakesTheNewFontAndPageSizeAtOnce) {
    startAt(2, 3, 4);
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    const auto lines = [compare] {
        QStringList shown = compare->txtCompare->toPlainText().split('\n');
        while (!shown.isEmpty() && shown.back().isEmpty()) shown.removeLast();
        return shown;
    };
    ASSERT_EQ(lines().size(), t.program->VersesPerPage + 1);
    const long long pageBefore = t.program->VersesPerPage;

    window->showOptions(0);
    frmOptions* dialog = ui().optionsForm.data();
    ASSERT_TRUE(dialog && activate(*dialog));
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(19);
    chosen.setBold(true);
    t.dialogs.fonts.push_back(chosen);
    clickOn(*dialog->cmdFontStyle[0]);
    dialog->scrNumVerses->setFocus();
    pressKeyIn(*dialog, Qt::Key_PageDown);
    ASSERT_NE(t.program->VersesPerPage, pageBefore);
    clickOn(*dialog->cdmOption[0]);
    QCoreApplication::processEvents();

    const QFont shown = compare->txtCompare->font();
    EXPECT_EQ(shown.family(), "DejaVu Serif");
    EXPECT_EQ(shown.pointSize(), 19);
    EXPECT_TRUE(shown.bold());
    EXPECT_EQ(lines().size(), t.program->VersesPerPage + 1);
    EXPECT_EQ(lines().value(0), "Exodus 3:4 KJV Exodus 3:4 text");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
