// SPDX-License-Identifier: GPL-2.0-or-later
// OK in a font dialog of the options without a change changes no style: not the stored family
// the dialog could not show, not the slant of the face it showed.
#include <QPushButton>
#include <QTabWidget>

#include "frm_options.h"
#include "reading_window.h"
#include "settings.h"

namespace quillora::test {
namespace {

class OptionsFontOkTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }
};

TEST_F(OptionsFontOkTest, EveryFontDialogAnsweredWithWhatItOpenedOnLeavesTheStylesAsStored) {
    // The stored families: one this system lacks and one it has.
    t.program->prefs.MainStyle.fontName = "MS Sans Serif";
    t.program->prefs.IndexStyle.fontName = "DejaVu Sans";
    t.program->prefs.NoteStyle.bold = true;
    t.program->prefs.QueryStyles[2].italic = true;
    t.program->prefs.QueryStyles[2].strikethrough = true;
    const Preferences before = t.program->prefs;
    t.dialogs.fontDialog = [](const QFont& preset) { return std::optional<QFont>(preset); };

    window->showOptions(-1);
    QCoreApplication::processEvents();
    frmOptions* dialog = ui().optionsForm.data();
    ASSERT_TRUE(dialog);
    const std::pair<int, QPushButton*> buttons[] = {
        {0, dialog->cmdFontStyle[0]}, {1, dialog->cmdFontStyle[3]}, {2, dialog->cmdNote[0]}, {3, dialog->cmdIndex}};
    for (const auto& [tab, button] : buttons) {
        dialog->tabOptions->setCurrentIndex(tab);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(t.dialogs.fontPresets.size(), 4u);
    QTest::mouseClick(dialog->cdmOption[0], Qt::LeftButton);
    EXPECT_TRUE(t.program->prefs == before);

    ASSERT_EQ(SaveSettings(*t.program), std::nullopt);
    for (const char* flag : {"MainItalic", "IndexItalic", "NoteItalic", "MainBold", "IndexBold"})
        EXPECT_EQ(t.settings->read(flag), "0") << flag;
    EXPECT_EQ(t.settings->read("MainFontName"), "MS Sans Serif");
    EXPECT_EQ(t.settings->read("NoteBold"), "-1");
    EXPECT_EQ(t.settings->read("QueryItalic2"), "-1");
}

}  // namespace
}  // namespace quillora::test
