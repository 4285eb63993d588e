// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog: its tabs opened from the menu and the command bar, the preview after each
// button, OK and Cancel against the preferences in force, the page and index sizes, the dialog
// keeping itself in front, and what a restart finds stored.
#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "frm_options.h"
#include "main_layout.h"
#include "option_choices.h"
#include "preferences.h"
#include "reading_window.h"
#include "settings.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// Works the options dialog as a user would and compares three places: the dialog's working copy,
// the preferences in force and the drawn page. A test opens the dialog through the reading window,
// queues the answers of the font and colour dialogs in t.dialogs, then clicks the buttons that
// take them, so answers must be queued in click order. Button choices land in the working copy,
// which OK puts into force and Cancel drops; the verses per page go straight to the program
// instead. After closing, the pending deletion has to run before the next dialog is opened or the
// form pointer is checked for null.
QFont font(const QString& family, double size, bool bold = false, bool italic = false, bool underline = false,
           bool struck = false) {
    QFont f(family);
    // The size is set as a floating-point number so that a half point such as 14.5 survives; the
    // restart test depends on it.
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(struck);
    return f;
}

// The format of the character at a position of a document.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
    // QTextCursor accepts only a non-const document. The cast is harmless here because the cursor
    // just reads a format.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // charFormat() describes the character before the cursor, hence the step past it: for position
    // 0 the cursor stands at 1 and reports the first character.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

class OptionsTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    // Pending events run before the pointer is fetched, so the dialog is shown and laid out when
    // the caller gets it. The pointer is a plain one: once the dialog is closed and
    // letClosedDialogsGo() has run, it must not be used again.
    frmOptions* openOptions(int tab = -1) {
        window->showOptions(tab);
        QCoreApplication::processEvents();
        return ui().optionsForm.data();
    }

    // A closed dialog is deleted once pending events run.
    void letClosedDialogsGo() {
        QCoreApplication::processEvents();
        // processEvents() does not reliably carry out deleteLater() when no event loop is running,
        // as in a test body, so deferred deletions are delivered by hand. Without this the form
        // pointer could still hold the closed dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Words are counted from 1 while the query styles are counted from 0: word 3 is drawn in
    // QueryStyles[2].
    QTextCharFormat previewWord(frmOptions* dialog, int k) {
        return formatAt(*dialog->txtPreview->document(), previewWordPosition(previewText(), k));
    }

    // Page text that ends in a line break splits into a last empty entry: "a\nb\n" gives "a", "b"
    // and "". Dropping the empty tail leaves two lines, so the count can be compared with the
    // number of verses. Empty lines in the middle are kept.
    std::vector<QString> pageLines() const {
        QStringList lines = ui().txtMain->toPlainText().split('\n');
        while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return {lines.begin(), lines.end()};
    }
};

TEST_F(OptionsTest, TheMenuEntriesOpenTheirTabsAndTheButtonTheDialogsOwn) {
    struct Case {
        const char* what;
        std::function<void()> open;
        int tab;
    };
    // The menu's order is not the order of the tabs: the second entry opens tab 2 and the third
    // opens tab 1. The numbers follow the captions checked at the end of the test.
    const Case cases[] = {
        {"Main Text Font/Color", [&] { ui().mnuOptions[0]->trigger(); }, 0},
        {"Note Text Font/Color", [&] { ui().mnuOptions[1]->trigger(); }, 2},
        {"Query Text Font Colors", [&] { ui().mnuOptions[2]->trigger(); }, 1},
        {"General Output Settings", [&] { ui().mnuOptions[3]->trigger(); }, 3},
        {"Ctrl+O", [&] { pressKey(Qt::Key_O, Qt::ControlModifier); }, 3},
        {"the command bar's Options button", [&] { ui().cmdMain[9]->click(); }, 1},
    };
    EXPECT_EQ(ui().mnuOptions[0]->text(), "&Main Text Font/Color...");
    EXPECT_EQ(ui().mnuOptions[1]->text(), "&Note Text Font/Color...");
    EXPECT_EQ(ui().mnuOptions[2]->text(), "&Query Text Font Colors...");
    EXPECT_EQ(ui().mnuOptions[3]->text(), "&General Output Settings...");
    EXPECT_TRUE(ui().cmdMain[9]->isEnabled());
    for (const auto& c : cases) {
        // Shortcuts work in the active window, and the previous round ended by closing a dialog.
        // Making the reading window active again keeps Ctrl+O from depending on where that left
        // the focus.
        QApplication::setActiveWindow(window.get());
        c.open();
        QCoreApplication::processEvents();
        frmOptions* dialog = ui().optionsForm.data();
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        EXPECT_EQ(dialog->windowTitle(), "Options") << c.what;
        EXPECT_EQ(dialog->tabOptions->currentIndex(), c.tab) << c.what;
        EXPECT_TRUE(t.program->OptionsDialogOpen) << c.what;
        // cdmOption[0] is OK and cdmOption[1] is Cancel. Cancelling keeps one round from changing
        // the preferences the next one starts with.
        dialog->cdmOption[1]->click();
        letClosedDialogsGo();
        EXPECT_FALSE(t.program->OptionsDialogOpen) << c.what;
        EXPECT_TRUE(ui().optionsForm.isNull()) << c.what;
    }
    const QStringList captions{"Main Text", "Query Text", "Study Notes", "General"};
    frmOptions* dialog = openOptions();
    for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(dialog->tabOptions->tabText(tab), captions[tab]);
    // The divisions come out even, so the expected size is exactly 556 by 401.
    EXPECT_EQ(dialog->size(), QSize(8340 / 15, 6015 / 15));
}

// The colour chosen before the second and third request serves as a marker: were the dialog
// rebuilt or its copy reloaded, the green would be lost even if the window looked the same.
TEST_F(OptionsTest, ShownWhileOpenItComesToTheFrontAsItWas) {
    frmOptions* dialog = openOptions();
    dialog->tabOptions->setCurrentIndex(3);
    t.dialogs.colors.push_back(QColor(0, 255, 0));
    dialog->cmdcolor[0]->click();
    // On a newly opened dialog this button leads to tab 1, but on an open one it must leave the
    // chosen tab 3 alone. The menu entry further down does name a tab and switches to it.
    ui().cmdMain[9]->click();
    EXPECT_EQ(ui().optionsForm.data(), dialog);
    EXPECT_EQ(dialog->tabOptions->currentIndex(), 3);
    // A colour value holds red in its lowest byte, then green, then blue. Pure green is therefore
    // 255 * 256 = 65280.
    EXPECT_EQ(dialog->workingCopy().MainStyle.color, 65280);
    ui().mnuOptions[1]->trigger();
    EXPECT_EQ(ui().optionsForm.data(), dialog);
    EXPECT_EQ(dialog->tabOptions->currentIndex(), 2);
    EXPECT_EQ(dialog->workingCopy().MainStyle.color, 65280);
}

// Each case presses one button on a newly opened dialog, checks the result, and cancels. The
// preferences are compared with the defaults before, during and after, so a choice that reaches
// them too early is caught in the case that caused it.
TEST_F(OptionsTest, ThePreviewShowsEachButtonsChoiceAndThePreferencesWaitForOk) {
    struct Case {
        const char* what;
        std::function<QPushButton*(frmOptions&)> button;
        // The answer to queue for the dialog behind the button. When both font and color are unset
        // nothing is queued, and the click counts as a cancelled dialog that must leave the
        // working copy equal to the defaults.
        std::optional<QFont> font;
        std::optional<QColor> color;
        std::function<void(frmOptions&)> check;
    };
    const QColor green(0, 255, 0), black(0, 0, 0), yellow(255, 255, 0);
    const Case cases[] = {
        {"main Text Style", [](frmOptions& d) { return d.cmdFontStyle[0]; },
         font("Courier New", 15, true, true, true), std::nullopt,
         [&](frmOptions& d) {
             const QFont f = formatAt(*d.txtPreview->document(), 0).font();
             EXPECT_EQ(f.family(), "Courier New");
             EXPECT_DOUBLE_EQ(f.pointSizeF(), 15);
             EXPECT_TRUE(f.bold() && f.italic() && f.underline());
             // The query words have styles of their own, so a new main font must not spread to
             // them.
             EXPECT_EQ(previewWord(&d, 1).font().family(), "MS Sans Serif");
             // A font answer carries no colour; the style's stored colour has to survive the
             // change.
             EXPECT_EQ(d.workingCopy().MainStyle.color, Preferences{}.MainStyle.color);
             EXPECT_EQ(d.help->currentMessage(), "Change main font settings");
             // The stored family is not installed: the dialog opens on the one shown instead.
             EXPECT_EQ(t.dialogs.fontPresets.back().family(), QFontInfo(QFont("MS Sans Serif")).family());
             EXPECT_DOUBLE_EQ(t.dialogs.fontPresets.back().pointSizeF(), 12);
         }},
        {"main Text Color", [](frmOptions& d) { return d.cmdcolor[0]; }, std::nullopt, green,
         [&](frmOptions& d) {
             EXPECT_EQ(formatAt(*d.txtPreview->document(), 0).foreground().color(), green);
             EXPECT_EQ(previewWord(&d, 1).foreground().color(), QColor(255, 0, 0));
         }},
        {"main Text Color black is taken", [](frmOptions& d) { return d.cmdcolor[0]; }, std::nullopt, black,
         [&](frmOptions& d) {
             EXPECT_EQ(d.workingCopy().MainStyle.color, 0);
             EXPECT_EQ(formatAt(*d.txtPreview->document(), 0).foreground().color(), black);
         }},
        {"main Background Color", [](frmOptions& d) { return d.cmdcolor[1]; }, std::nullopt, yellow,
         [&](frmOptions& d) { EXPECT_EQ(d.txtPreview->palette().color(QPalette::Base), yellow); }},
        {"Text Style 3", [](frmOptions& d) { return d.cmdFontStyle[3]; },
         font("Times New Roman", 20, true, false, false, true), std::nullopt,
         [&](frmOptions& d) {
             // cmdFontStyle[0] belongs to the main text, so cmdFontStyle[3] sets QueryStyles[2],
             // shown as word 3. The colour buttons have no such extra entry: cmdQueryColor[2] sets
             // the same style.
             const QFont three = previewWord(&d, 3).font();
             EXPECT_EQ(three.family(), "Times New Roman");
             EXPECT_DOUBLE_EQ(three.pointSizeF(), 20);
             EXPECT_TRUE(three.bold());
             EXPECT_TRUE(three.strikeOut());
             EXPECT_FALSE(three.underline());
             EXPECT_EQ(previewWord(&d, 3).foreground().color(), colorFromValue(Preferences{}.QueryStyles[2].color));
             // Word 4 and button 4 are checked as neighbours, to catch an index that is off by
             // one.
             EXPECT_FALSE(previewWord(&d, 4).font().strikeOut());
             EXPECT_EQ(d.cmdFontStyle[3]->font().family(), "Times New Roman");
             EXPECT_EQ(d.cmdFontStyle[4]->font().family(), "MS Sans Serif");
             // The button shows its style's family but keeps the dialog's own point size, so
             // choosing 20 points does not make the button grow.
             EXPECT_DOUBLE_EQ(d.cmdFontStyle[3]->font().pointSizeF(), d.font().pointSizeF());
         }},
        {"Text Color 3", [](frmOptions& d) { return d.cmdQueryColor[2]; }, std::nullopt, yellow,
         [&](frmOptions& d) {
             EXPECT_EQ(previewWord(&d, 3).foreground().color(), yellow);
             EXPECT_EQ(previewWord(&d, 4).foreground().color(), green);  // style 4's own
         }},
        {"note Text Style", [](frmOptions& d) { return d.cmdNote[0]; }, font("Courier New", 9, false, true),
         std::nullopt,
         [&](frmOptions& d) {
             EXPECT_EQ(d.txtNote->font().family(), "Courier New");
             EXPECT_DOUBLE_EQ(d.txtNote->font().pointSizeF(), 9);
             EXPECT_FALSE(d.txtNote->font().bold());
             EXPECT_TRUE(d.txtNote->font().italic());
             // Still the note's starting text colour, since only its font was changed.
             EXPECT_EQ(d.txtNote->palette().color(QPalette::Text), QColor(0xEF, 0xD8, 0xFF));
         }},
        {"note Text Color black is taken", [](frmOptions& d) { return d.cmdNote[1]; }, std::nullopt, black,
         [&](frmOptions& d) { EXPECT_EQ(d.txtNote->palette().color(QPalette::Text), black); }},
        {"note Background Color", [](frmOptions& d) { return d.cmdNote[2]; }, std::nullopt, yellow,
         [&](frmOptions& d) { EXPECT_EQ(d.txtNote->palette().color(QPalette::Base), yellow); }},
        {"index Font", [](frmOptions& d) { return d.cmdIndex; }, font("Courier New", 16, true), std::nullopt,
         [&](frmOptions& d) {
             EXPECT_EQ(d.lblIndexFont->font().family(), "Courier New");
             // Unlike the style buttons, the index sample takes on the chosen size as well.
             EXPECT_DOUBLE_EQ(d.lblIndexFont->font().pointSizeF(), 16);
             EXPECT_TRUE(d.lblIndexFont->font().bold());
             EXPECT_EQ(d.workingCopy().IndexStyle.color, Preferences{}.IndexStyle.color);
         }},
        {"font dialog cancelled", [](frmOptions& d) { return d.cmdFontStyle[5]; }, std::nullopt, std::nullopt,
         [&](frmOptions& d) { EXPECT_EQ(d.workingCopy(), Preferences{}); }},
        {"colour dialog cancelled", [](frmOptions& d) { return d.cmdNote[2]; }, std::nullopt, std::nullopt,
         [&](frmOptions& d) { EXPECT_EQ(d.workingCopy(), Preferences{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops the test if an earlier case leaked into the preferences, since the later
        // comparisons with the defaults would then mean nothing.
        ASSERT_EQ(t.program->prefs, Preferences{});
        frmOptions* dialog = openOptions();
        if (c.font) t.dialogs.fonts.push_back(c.font);
        if (c.color) t.dialogs.colors.push_back(c.color);
        // Other queued answers would be taken by the wrong dialog.
        const auto fontsBefore = t.dialogs.fontPresets.size();
        c.button(*dialog)->click();
        // Empty queues show that the click opened the dialog the case meant. An answer left over
        // would also be handed to the next case.
        EXPECT_TRUE(t.dialogs.fonts.empty());
        EXPECT_TRUE(t.dialogs.colors.empty());
        if (c.font) {
            // One more recorded preset means the font dialog was opened exactly once by this
            // click.
            EXPECT_EQ(t.dialogs.fontPresets.size(), fontsBefore + 1);
        }
        c.check(*dialog);
        EXPECT_EQ(t.program->prefs, Preferences{});
        dialog->cdmOption[1]->click();
        letClosedDialogsGo();
        EXPECT_EQ(t.program->prefs, Preferences{});
    }
}

TEST_F(OptionsTest, OkPutsTheWholeCopyIntoForceAndRedrawsThePage) {
    // Query mode as a query leaves it: the third text highlighted on the page.
    t.program->QueryActive = true;
    // The third term is drawn with QueryStyles[2], the style that cmdFontStyle[3] changes below.
    t.program->HighlightTerms[2] = "earth";
    window->UpDateBibleText();
    frmOptions* dialog = openOptions();
    // Answers are taken from the front, so these lists mirror the clicks: green for the main text
    // and yellow for the note background, then the fonts for the main text, style 3 and the index.
    // Reordering the clicks means reordering the lists.
    t.dialogs.colors = {QColor(0, 255, 0), QColor(255, 255, 0)};
    t.dialogs.fonts = {font("Courier New", 14), font("Times New Roman", 13, true, false, false, true),
                       font("Courier New", 16, true)};
    dialog->cmdcolor[0]->click();
    dialog->cmdNote[2]->click();
    dialog->cmdFontStyle[0]->click();
    dialog->cmdFontStyle[3]->click();
    dialog->cmdIndex->click();
    dialog->scrIndex->setValue(7);
    // A splitter drag while the dialog is open is replaced by the copy's value, and the
    // window is laid out for it again.
    const Preferences copy = dialog->workingCopy();
    // Remembered before the simulated drag, because OK has to bring the pane back to exactly this
    // place.
    const QRect notePlace = ui().txtNote->geometry();
    t.program->prefs.NoteHeight = 40;
    ui().mainLayout->MainFormResize();
    // Proves that the smaller height really moved the pane. Otherwise the geometry check at the
    // end would pass even if OK laid nothing out.
    ASSERT_NE(ui().txtNote->geometry(), notePlace);
    EXPECT_EQ(copy.NumIndexItems, 7);
    dialog->cdmOption[0]->click();
    letClosedDialogsGo();

    // The comparison includes NoteHeight, so the 40 set behind the dialog's back must be gone.
    EXPECT_EQ(t.program->prefs, copy);
    EXPECT_FALSE(t.program->OptionsDialogOpen);
    EXPECT_TRUE(ui().optionsForm.isNull());
    const QTextDocument& page = *ui().txtMain->document();
    const QString text = page.toPlainText();
    ASSERT_FALSE(text.isEmpty());
    const QTextCharFormat first = formatAt(page, 0);
    EXPECT_EQ(first.foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(first.font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(first.font().pointSizeF(), 14);
    const int term = static_cast<int>(text.indexOf("earth"));
    // indexOf() gives -1 for a missing word, and position 0 is the character already checked for
    // the main style. The term has to lie further on for its format to tell anything.
    ASSERT_GT(term, 0);
    const QFont termFont = formatAt(page, term).font();
    EXPECT_EQ(termFont.family(), "Times New Roman");
    EXPECT_TRUE(termFont.bold());
    EXPECT_TRUE(termFont.strikeOut());
    EXPECT_EQ(ui().txtNote->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(ui().txtNote->geometry(), notePlace);
}

// The three ways of closing must have the same effect: the flag is cleared at once, the form goes
// after pending events, and both the preferences and the page stay as they were.
TEST_F(OptionsTest, CancelEscapeAndTheWindowsCloseButtonDropTheCopy) {
    struct Case {
        const char* what;
        std::function<void(frmOptions&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](frmOptions& d) { d.cdmOption[1]->click(); }},
        {"Esc", [](frmOptions& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"the window's close button", [](frmOptions& d) { d.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmOptions* dialog = openOptions();
        t.dialogs.colors.push_back(QColor(0, 255, 0));
        t.dialogs.fonts.push_back(font("Courier New", 20));
        dialog->cmdcolor[0]->click();
        dialog->cmdNote[0]->click();
        dialog->scrIndex->setValue(3);
        // Without a changed copy there would be nothing to drop, and the checks after closing
        // would hold trivially.
        ASSERT_NE(dialog->workingCopy(), Preferences{});
        c.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(t.program->OptionsDialogOpen);
        letClosedDialogsGo();
        EXPECT_TRUE(ui().optionsForm.isNull());
        EXPECT_EQ(t.program->prefs, Preferences{});
        EXPECT_EQ(formatAt(*ui().txtMain->document(), 0).foreground().color(), QColor(0, 0, 0));
    }
    // Enter is Ok wherever the focus is in the dialog.
    frmOptions* dialog = openOptions();
    t.dialogs.colors.push_back(QColor(0, 255, 0));
    dialog->cmdcolor[0]->click();
    dialog->cmdcolor[0]->setFocus();
    QTest::keyClick(dialog, Qt::Key_Return);
    letClosedDialogsGo();
    EXPECT_TRUE(ui().optionsForm.isNull());
    // A dropped copy would have left the old colour, so this value tells OK apart from a plain
    // close.
    EXPECT_EQ(t.program->prefs.MainStyle.color, 65280);
}

// VersesPerPage is one less than the number of verses shown: 10 is labelled "11", and the 4 set
// below gives a page of five lines. The bar writes it directly to the program, which is why Cancel
// does not take it back. The index size goes through the working copy and is dropped.
TEST_F(OptionsTest, ThePageSizeIsInForceAtOnceAndKeptAfterCancel) {
    ASSERT_EQ(t.program->VersesPerPage, 10);
    frmOptions* dialog = openOptions(3);
    EXPECT_EQ(dialog->scrNumVerses->value(), 10);
    EXPECT_EQ(dialog->lblNumVerses->text(), "11");
    EXPECT_EQ(dialog->scrNumVerses->minimum(), 1);
    EXPECT_EQ(dialog->scrNumVerses->maximum(), 15);
    EXPECT_EQ(dialog->scrNumVerses->pageStep(), 2);
    EXPECT_EQ(dialog->scrIndex->minimum(), 1);
    EXPECT_EQ(dialog->scrIndex->maximum(), 100);
    EXPECT_EQ(dialog->scrIndex->pageStep(), 5);

    dialog->scrNumVerses->setValue(4);
    EXPECT_EQ(t.program->VersesPerPage, 4);
    EXPECT_EQ(dialog->lblNumVerses->text(), "5");
    EXPECT_EQ(dialog->help->currentMessage(), "Sets how many verses per pages will be shown as once.");
    // While the thumb is dragged the size follows it; the hint comes when it is let go.
    dialog->help->clearMessage();
    // Marks the thumb as held, so the next setValue() counts as a movement in mid-drag.
    dialog->scrNumVerses->setSliderDown(true);
    dialog->scrNumVerses->setValue(6);
    EXPECT_EQ(t.program->VersesPerPage, 6);
    EXPECT_EQ(dialog->lblNumVerses->text(), "7");
    EXPECT_EQ(dialog->help->currentMessage(), "");
    dialog->scrNumVerses->setSliderDown(false);
    EXPECT_EQ(dialog->help->currentMessage(), "Sets how many verses per pages will be shown as once.");
    // Returns from 6 to 4, the size the checks after Cancel expect.
    dialog->scrNumVerses->setValue(4);

    dialog->scrIndex->setValue(30);
    EXPECT_EQ(dialog->lblIndex->text(), "30");
    EXPECT_EQ(dialog->help->currentMessage(), "Sets how many pages will be indexed when index is chosen");
    // The label already reads 30 while the preferences keep their 50, because this number waits
    // for OK.
    EXPECT_EQ(t.program->prefs.NumIndexItems, 50);

    dialog->cdmOption[1]->click();
    letClosedDialogsGo();
    EXPECT_EQ(t.program->VersesPerPage, 4);
    EXPECT_EQ(t.program->prefs.NumIndexItems, 50);
    // Moving to a verse draws the page anew, now with the changed size.
    startAt(1, 1, 1);
    EXPECT_EQ(pageLines().size(), 5u);
}

TEST_F(OptionsTest, BothScrollBarsAreReachedWithTabAndMovedWithTheKeys) {
    frmOptions* dialog = openOptions(3);
    // Keyboard focus is reported only for the active window, so the Tab loop needs the dialog to
    // be active.
    QApplication::setActiveWindow(dialog);
    struct Case {
        QScrollBar* bar;
        QLabel* label;
        std::function<long long()> shown;  // the number the label should show
    };
    const Case cases[] = {
        {dialog->scrNumVerses, dialog->lblNumVerses, [&] { return t.program->VersesPerPage + 1; }},
        {dialog->scrIndex, dialog->lblIndex, [&] { return dialog->workingCopy().NumIndexItems; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        dialog->cmdIndex->setFocus();
        // The limit of 40 presses turns an unreachable bar into a failed assertion instead of an
        // endless loop. Each press goes to whichever control has the focus at that moment.
        for (int i = 0; i < 40 && QApplication::focusWidget() != c.bar; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), c.bar);
        const long long before = c.shown();
        QTest::keyClick(c.bar, Qt::Key_Right);
        EXPECT_EQ(c.shown(), before + 1);
        QTest::keyClick(c.bar, Qt::Key_PageDown);
        // Page Down lowers the value. The verses label goes 11, 12, 10, 9 with a page step of 2,
        // and the index label 50, 51, 46, 45 with a step of 5.
        EXPECT_EQ(c.shown(), before + 1 - c.bar->pageStep());
        QTest::keyClick(c.bar, Qt::Key_Left);
        EXPECT_EQ(c.shown(), before - c.bar->pageStep());
        EXPECT_EQ(c.label->text(), QString::number(c.shown()));
    }
}

// Filling the bars must not write their limited range back. A stored 20 verses lies beyond the
// bar's 15, and merely opening the dialog, or even pressing OK, has to leave it at 20.
TEST_F(OptionsTest, OpeningLeavesStoredSizesOutsideTheScrollBarsAlone) {
    struct Case {
        long long versesPerPage, indexItems;
        int versesPosition, indexPosition;  // a bar that cannot show the number stays at its minimum
    };
    // The pairs cover values below the minimum, above the maximum and exactly on both limits. The
    // last one mixes a number that fits with one just past the end, showing that the two bars are
    // handled separately.
    const Case cases[] = {{0, 0, 1, 1}, {20, 150, 1, 1}, {15, 100, 15, 100}, {1, 1, 1, 1}, {7, 101, 7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.versesPerPage) + " verses, " + std::to_string(c.indexItems) + " pages");
        // Set before the dialog opens, since opening is what copies the numbers into the bars and
        // labels.
        t.program->VersesPerPage = c.versesPerPage;
        t.program->prefs.NumIndexItems = c.indexItems;
        frmOptions* dialog = openOptions(3);
        EXPECT_EQ(t.program->VersesPerPage, c.versesPerPage);
        EXPECT_EQ(dialog->workingCopy().NumIndexItems, c.indexItems);
        EXPECT_EQ(dialog->scrNumVerses->value(), c.versesPosition);
        EXPECT_EQ(dialog->scrIndex->value(), c.indexPosition);
        // The label gives the true number even when the bar cannot: for 20 it reads "21" while the
        // bar stands at 1.
        EXPECT_EQ(dialog->lblNumVerses->text(), QString::number(c.versesPerPage + 1));
        EXPECT_EQ(dialog->lblIndex->text(), QString::number(c.indexItems));
        // A font change runs the filling again: still nothing moves.
        t.dialogs.fonts.push_back(font("Courier New", 11));
        dialog->cmdFontStyle[0]->click();
        dialog->cdmOption[0]->click();
        letClosedDialogsGo();
        EXPECT_EQ(t.program->VersesPerPage, c.versesPerPage);
        EXPECT_EQ(t.program->prefs.NumIndexItems, c.indexItems);
    }
}

TEST_F(OptionsTest, TheHintsNameWhatEachControlChanges) {
    frmOptions* dialog = openOptions();
    const std::vector<std::pair<QWidget*, QString>> hints{
        {dialog->txtPreview->viewport(), "An example of how the main text will look"},
        {dialog->lblVersesShown, "How many verses to show per page"},
        {dialog->lblPagesIndexed, "How many verses to index"},
        {dialog->cmdIndex, "Changes index font settings"},
        {dialog->cmdFontStyle[0], "Change search font settings"},
        {dialog->cmdFontStyle[7], "Change search font settings"},
        {dialog->cmdQueryColor[0], "Change search font color settings"},
        {dialog->cmdQueryColor[6], "Change search font color settings"},
        {dialog->cmdNote[0], "Change study note font settings"},
        {dialog->cmdNote[1], "Change studt note font color settings"},
        {dialog->cmdNote[2], "Change studt note font color settings"},
        {dialog->cmdcolor[0], "Change main font color settings"},
        {dialog->cmdcolor[1], "Change main font background color settings"},
    };
    for (const auto& [control, hint] : hints) {
        // Neighbouring entries share the same text, so a message left from the previous control
        // could pass for a new one.
        dialog->help->clearMessage();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(dialog->help->currentMessage(), hint) << control->objectName().toStdString();
    }
    // A control of another window with a hint of its own says nothing here.
    dialog->help->clearMessage();
    QPushButton other("other");
    other.setProperty("hint", QString("not this dialog's"));
    other.show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&other, &enter);
    EXPECT_EQ(dialog->help->currentMessage(), "");
}

TEST_F(OptionsTest, ItComesBackInFrontWhenTheReadingWindowIsActivated) {
    frmOptions* dialog = openOptions();
    QApplication::setActiveWindow(dialog);
    // A message box of the program is left alone: no turns taken with it.
    QMessageBox box(QMessageBox::Information, "Quillora", "message", QMessageBox::Ok, window.get());
    box.setModal(true);
    box.show();
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &box);
    // A visible modal box blocks input to the reading window, so it has to go before that window
    // is activated.
    box.hide();

    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // The dialog may come forward a little after the activation, so the test waits up to a second
    // for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 1000));
    dialog->cdmOption[1]->click();
    letClosedDialogsGo();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // With the dialog gone, the reading window must keep the activation it is given.
    EXPECT_EQ(QApplication::activeWindow(), window.get());
}

TEST_F(OptionsTest, WhatOkPutInForceIsThereAfterARestart) {
    frmOptions* dialog = openOptions();
    // Queued in the order of the clicks below: green for the main text, black for the seventh
    // query style, yellow for the note background. The fonts go to the main text, the third query
    // style and the index.
    t.dialogs.colors = {QColor(0, 255, 0), QColor(0, 0, 0), QColor(255, 255, 0)};
    t.dialogs.fonts = {font("Courier New", 14.5, false, true), font("Times New Roman", 13, true, false, false, true),
                       font("Courier New", 9, true)};
    dialog->cmdcolor[0]->click();
    dialog->cmdQueryColor[6]->click();
    dialog->cmdNote[2]->click();
    dialog->cmdFontStyle[0]->click();
    dialog->cmdFontStyle[3]->click();
    dialog->cmdIndex->click();
    dialog->scrNumVerses->setValue(6);
    dialog->scrIndex->setValue(30);
    dialog->cdmOption[0]->click();
    letClosedDialogsGo();
    const Preferences inForce = t.program->prefs;
    // The window is closed and destroyed before anything is read back, so the second program meets
    // the settings as a finished session leaves them.
    window->close();
    window.reset();

    SettingsStore store(t.settings->fileName());
    Program again(Seams{t.messages, t.screen, t.help, store, t.dialogs, t.program->places});
    LoadSettings(again);
    EXPECT_EQ(again.VersesPerPage, 6);
    EXPECT_EQ(again.prefs.NumIndexItems, 30);
    EXPECT_EQ(again.prefs.MainStyle, inForce.MainStyle);
    EXPECT_EQ(again.prefs.QueryStyles, inForce.QueryStyles);
    // Black is stored as 0 and must come back as 0, not be replaced by the style's default.
    EXPECT_EQ(again.prefs.QueryStyles[6].color, 0);
    EXPECT_TRUE(again.prefs.QueryStyles[2].strikethrough);
    // Yellow is 255 + 255 * 256 = 65535, with red in the lowest byte.
    EXPECT_EQ(again.prefs.NoteBackColor, 65535);
    EXPECT_EQ(again.prefs.IndexStyle.fontName, "Courier New");
    // Compares the remaining preferences too, so a field not named above cannot get lost
    // unnoticed.
    EXPECT_EQ(again.prefs, inForce);
}

}  // namespace
}  // namespace quillora::test
