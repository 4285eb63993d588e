// SPDX-License-Identifier: GPL-2.0-or-later
// The help menu, the help file search, the quick help window, the quick-key listing, the about
// box and the caption a menu restores.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "caption.h"
#include "frm_about.h"
#include "frm_help.h"
#include "frm_quick.h"
#include "help_file.h"
#include "help_menu.h"
#include "reading_window.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

// Runs the help features against a test program whose message and viewer objects record what
// reaches them. The search tests write empty or small help files into temporary folders and ask
// FindHelpFile directly, while the tests on HelpTest open the reading window first and work it
// through menu entries, keys and command button 10. The quick help, quick key and about windows
// are then read through pointers kept by the help menu. Where a test expects such a window to be
// gone, it holds a QPointer and delivers the deferred deletions itself before looking. The folder
// of a help file must exist before it is written.
void writeHelpFile(const std::string& path) { std::ofstream(path) << "<html><body><h1>Help</h1></body></html>"; }

// Where the help file is looked for: the current folder, "c:\quillora\" and "d:\quillora\", and
// the program's own folder, where a build tree keeps it.
enum Place { Current, User, System, ProgramFolder };

TEST(HelpFileSearch, TheSystemCopyWinsThenTheUserCopyThenTheCurrentFolderThenTheProgramFolder) {
    // An empty found stands for a search that must come back with nothing.
    struct Case {
        std::vector<Place> present;
        std::optional<Place> found;
    };
    // Each pair of places settles one step of the order: with copies in Current and User the User
    // one is found, and with User and System the System one.
    const Case cases[] = {
        {{}, std::nullopt},
        {{Current}, Current},
        {{User}, User},
        {{System}, System},
        {{Current, User}, User},
        {{Current, System}, System},
        {{User, System}, System},
        {{Current, User, System}, System},
        {{ProgramFolder}, ProgramFolder},
        {{ProgramFolder, Current}, Current},
        {{ProgramFolder, User}, User},
    };
    for (const Case& c : cases) {
        // A new program for each case, so that no help file of the case before can be found.
        TestProgram t;
        // The program's folder is moved under the test's own root, so that the result depends on
        // the files the case writes and not on one lying beside the test program.
        t.program->places.programFolder = t.root.folder("bin");
        // Indexed by Place, so the folders must stand in the order of the enumerators.
        const std::string folders[] = {t.currentFolder, t.userFolder, t.systemFolder, t.program->places.programFolder};
        for (const Place place : c.present) writeHelpFile(folders[place] + "/quillora.hlp");
        const auto found = FindHelpFile(t.program->places);
        if (!c.found) {
            // The streamed path is read only when the check fails, which is just when found holds
            // a value.
            EXPECT_FALSE(found) << found->toStdString();
            continue;
        }
        // Stops the test here on failure, as the next line dereferences found.
        ASSERT_TRUE(found) << c.present.size();
        EXPECT_EQ(found->toStdString(), folders[*c.found] + "/quillora.hlp");
    }
}

TEST(HelpFileSearch, LetterCaseDoesNotMatterAndAFolderOfThatNameIsNoHelpFile) {
    TestProgram t;
    // The upper-case name is the one real file, and the expected path keeps its letters as they
    // are on disk.
    writeHelpFile(t.userFolder + "/QUILLORA.HLP");
    // The folder takes the exact file name in the place that is searched with the highest
    // priority, so a search that took any entry of that name would return it instead of the user's
    // copy.
    std::filesystem::create_directory(t.systemFolder + "/quillora.hlp");
    EXPECT_EQ(FindHelpFile(t.program->places), QString::fromStdString(t.userFolder + "/QUILLORA.HLP"));
}

class HelpTest : public ReadingWindowTest {
protected:
    // The window is already open when a test body starts, so files and folders set up there count
    // only if the search is made at the time help is asked for.
    void SetUp() override { open(); }

    // Counts the menu's commands without the separator: About is 3 here, though it is the fifth
    // action, index 4, of the menu itself.
    QAction* helpEntry(int n) const { return ui().helpMenu->mnuHelp[static_cast<size_t>(n)]; }
    // Returns a copy of the record as it stands, so a test has to ask again after each step.
    std::vector<FakeHelpViewer::Call> viewerCalls() const { return t.help.calls; }

    frmHelp* openQuickHelp() {
        QTest::mouseClick(ui().cmdMain[10], Qt::LeftButton);
        frmHelp* quick = ui().helpMenu->quickHelp;
        // A function that returns a value cannot use ASSERT_TRUE, so a failure here does not end
        // the test; callers check the pointer themselves before using it.
        EXPECT_TRUE(quick && quick->isVisible());
        return quick;
    }
};

TEST_F(HelpTest, TheHelpMenuHoldsContentsQuickKeysQuickHelpASeparatorAndAbout) {
    const QList<QAction*> entries = ui().mnuHelpMenu->actions();
    // The separator counts as an action, which makes five; the indexing below relies on this size.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->text(), "&Contents");
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(entries[1]->text(), "&Quick Key Listing");
    EXPECT_EQ(entries[2]->text(), "Quick &Help");
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[4]->text(), "&About");
    EXPECT_EQ(ui().mnuHelpMenu->title(), "&Help");
}

TEST_F(HelpTest, ContentsOpensTheHelpFileFoundAndShutdownTellsTheViewerToQuit) {
    const std::string current = t.currentFolder + "/quillora.hlp";
    writeHelpFile(current);
    helpEntry(0)->trigger();
    ASSERT_EQ(viewerCalls().size(), 1u);
    EXPECT_EQ(viewerCalls()[0].what, "showContents");
    EXPECT_EQ(viewerCalls()[0].helpFile.toStdString(), current);

    // A copy in "d:\quillora\" comes first; F1 opens the contents as the menu entry does.
    const std::string system = t.systemFolder + "/quillora.hlp";
    // Written after the first request, so the second one finds it only by searching again rather
    // than reusing the earlier path.
    writeHelpFile(system);
    pressKey(Qt::Key_F1);
    ASSERT_EQ(viewerCalls().size(), 2u);
    EXPECT_EQ(viewerCalls()[1].helpFile.toStdString(), system);
    EXPECT_TRUE(t.messages.shown.empty());

    // Closing the window adds a third call after the two requests, and that one tells the viewer
    // to quit.
    window->close();
    ASSERT_EQ(viewerCalls().size(), 3u);
    EXPECT_EQ(viewerCalls()[2].what, "quit");
}

TEST_F(HelpTest, WithNoHelpFileContentsAndMoreHelpTellTheSameAndQuickHelpStaysOpen) {
    // This folder holds no help file, and the test writes none elsewhere, so the search fails in
    // all four places.
    t.program->places.programFolder = t.root.folder("bin");
    helpEntry(0)->trigger();
    frmHelp* quick = openQuickHelp();
    ASSERT_TRUE(quick);
    QTest::mouseClick(quick->cmdMoreHelp, Qt::LeftButton);
    // The message names the folders from the last choice to the first: program, current, user,
    // system, the reverse of the order in which a copy wins.
    const std::pair<QString, MessageIcon> missing{
        QString::fromStdString("Unable to find quillora.hlp (Help file). Make sure it exists in " +
                               t.program->places.programFolder + "/, " + t.currentFolder + "/, " + t.userFolder +
                               "/ or " + t.systemFolder + "/."),
        MessageIcon::Information};
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0], missing);
    EXPECT_EQ(t.messages.shown[1], missing);
    // A failed search must not reach the viewer at all.
    EXPECT_TRUE(viewerCalls().empty());
    EXPECT_TRUE(quick->isVisible());
}

TEST_F(HelpTest, MoreHelpOpensTheHelpFileAndClosesQuickHelp) {
    writeHelpFile(t.userFolder + "/quillora.hlp");
    // The QPointer becomes null when the window is deleted, where a plain pointer would dangle.
    QPointer<frmHelp> quick = openQuickHelp();
    QTest::mouseClick(quick->cmdMoreHelp, Qt::LeftButton);
    ASSERT_EQ(viewerCalls().size(), 1u);
    EXPECT_EQ(viewerCalls()[0].helpFile.toStdString(), t.userFolder + "/quillora.hlp");
    // A window released by deleteLater goes only when its DeferredDelete event is delivered, and
    // no event loop runs here to do that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either outcome counts as closed: the window deleted, or merely hidden.
    EXPECT_TRUE(!quick || !quick->isVisible());
}

TEST_F(HelpTest, QuickHelpShowsTheSamplesOfTheCommandBar) {
    frmHelp* quick = openQuickHelp();
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->windowTitle(), "Quick Help");
    EXPECT_EQ(quick->fraHelp->title(), "Choose the command you want help with");
    // The picture buttons stand in the command bar's order, each with the bar's picture.
    const int order[] = {0, 3, 4, 5, 6, 9, 7, 8};
    // Compares each button with its right-hand neighbour, hence the stop one before the end. The
    // index in cmdMain is not the place on screen: button 9 stands between 6 and 7.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QToolButton* left = quick->cmdMain[static_cast<size_t>(order[i])];
        QToolButton* right = quick->cmdMain[static_cast<size_t>(order[i + 1])];
        EXPECT_LT(left->x(), right->x()) << order[i];
        EXPECT_FALSE(left->icon().isNull()) << order[i];
    }
    const char* texts[] = {"Entire Bible", "Genisis", "1", "1"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(quick->Combo1[i]->isEditable());
        EXPECT_EQ(quick->Combo1[i]->currentText(), texts[i]);
        // The boxes have no list entries, so the text checked above is only what stands in the
        // edit field.
        EXPECT_EQ(quick->Combo1[i]->count(), 0);
    }
    EXPECT_TRUE(quick->lblHelp->text().isEmpty());
    EXPECT_TRUE(quick->lblHelp->wordWrap());
    EXPECT_EQ(quick->lblHelp->font().pointSize(), 12);
    // A second press brings the same window forward.
    QTest::mouseClick(ui().cmdMain[10], Qt::LeftButton);
    EXPECT_EQ(ui().helpMenu->quickHelp, quick);
}

TEST_F(HelpTest, EverySampleControlOfQuickHelpExplainsItself) {
    frmHelp* quick = openQuickHelp();
    ASSERT_TRUE(quick);
    const std::pair<int, QString> buttons[] = {
        {0, "Allows you to print, export or send any number of verses as an e-mail. You can choose from printing "
            "only the current page of verses, or any number. To limit the choice of verse, try clicking on the query "
            "button. This will allow you to tell Quillora which verses to show."},
        {3, "Seach Notes. If you are looking for a particular set of notes you wrote and forgot to which verse they "
            "are attached, click on this button."},
        {4, "Advanced Search. Gives you greater control over which verse to find. Supports three levels of searching "
            "with and/or operators."},
        {5, "Query. To look at only those verse which match a number of conditions, click here. Once you tell "
            "Quillora what to look for, only those verses will be displayed."},
        {6, "UnQuery. To return all your verses after a query."},
        {7, "Find Previous. Finds the previous verse with the text you entered into the text box on the main command "
            "bar of the main screen."},
        {8, "Find Next. Finds the next verse with the text you entered into the text box on the main command bar of "
            "the main screen."},
        {9, "Options. Allows you to change many of the colors, size, speed and display properties of Quillora. Good "
            "if you need the text to be brighter or larger."},
    };
    // Taken before the first click, so that a long text which stretched the window would be
    // noticed.
    const QSize size = quick->size();
    for (const auto& [n, text] : buttons) {
        QTest::mouseClick(quick->cmdMain[static_cast<size_t>(n)], Qt::LeftButton);
        EXPECT_EQ(quick->lblHelp->text(), text) << n;
        // The whole sentence shows, in the window as it was.
        QCoreApplication::processEvents();
        EXPECT_EQ(quick->size(), size) << n;
        // heightForWidth is the height the wrapped text needs at the label's present width; a
        // smaller label would cut off its last lines.
        EXPECT_GE(quick->lblHelp->height(), quick->lblHelp->heightForWidth(quick->lblHelp->width())) << n;
    }
    const QString spin = "Single Verse Scroll. Move through the Bible one verse at a time.";
    for (QToolButton* arrow : {quick->SpinQuery->upArrow, quick->SpinQuery->downArrow}) {
        // Cleared before each arrow, or the text left by the up arrow would let the down arrow
        // pass without doing anything.
        quick->lblHelp->clear();
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(quick->lblHelp->text(), spin);
    }

    // The focus entering a box, by Tab from the one before it.
    QApplication::setActiveWindow(quick);
    const QString boxes[] = {"Moves you to a specific part of the Bible.", "Moves you to a specific Book in the Bible.",
                             "Moves you to a specific Chapter in the Book you chose.",
                             "Moves you to a specific Verse in the Chapter and Book you chose."};
    giveFocus(quick->Combo1[0]);
    EXPECT_EQ(quick->lblHelp->text(), boxes[0]);
    for (size_t i = 1; i < 4; ++i) {
        // The key goes to whichever widget has the focus, so each step starts from where the last
        // Tab really led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), quick->Combo1[i]) << i;
        EXPECT_EQ(quick->lblHelp->text(), boxes[i]) << i;
    }
    // On from the boxes, the buttons in the order they stand, left to right.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), quick->cmdMoreHelp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), quick->cmdClose);
}

TEST_F(HelpTest, CloseAndEscEndQuickHelp) {
    // The second round also shows that quick help can be opened again after its window was
    // deleted.
    for (const bool byEsc : {false, true}) {
        QPointer<frmHelp> quick = openQuickHelp();
        ASSERT_TRUE(quick);
        if (byEsc) QTest::keyClick(quick, Qt::Key_Escape);
        else QTest::mouseClick(quick->cmdClose, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Stricter than a check for hidden: the window must really have been deleted.
        EXPECT_FALSE(quick) << byEsc;
        EXPECT_TRUE(t.messages.shown.empty());
    }
}

TEST_F(HelpTest, TheQuickKeyListingShowsTheKeysInSevenGroups) {
    helpEntry(1)->trigger();
    QPointer<frmQuick> quick = ui().helpMenu->quickKeys;
    ASSERT_TRUE(quick && quick->isVisible());
    EXPECT_EQ(quick->windowTitle(), "Quick Keys Listing");
    const QString lines[] = {
        "Up/Down Arrows:  Move through verses",
        "Page Down: One page down ('Page' defined in OPTIONS menu)",
        "Page Up: One page up ('Page' defined in OPTIONS menu)",
        "SHIFT + PAGE DOWN: Move down 2 pages.",
        "SHIFT + PAGE UP: Move up 2 pages.",
        "CTRL + PAGE DOWN: Move down one Book.",
        "CTRL + PAGE UP: Move up one Book.",
        "ALT + PAGE DOWN: Move down one Chapter.",
        "ALT + PAGE UP: Move up one Chapter.",
        "CTRL + X, C, V : In order: CUT, COPY, PASTE your selected text.",
        "CTRL + L: Go to a reference you type, as John 3:16 or jn 3 16.",
        "CTRL + F: Into the find box, its text selected.",
        "CTRL + PLUS, MINUS, 0: Page and note text larger, smaller, stored size.",
    };
    // Must hold before the loop, which indexes the labels by the number of expected lines.
    ASSERT_EQ(quick->lblQuick.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(quick->lblQuick[i]->text(), lines[i]) << i;
    // A group begins 120 twips (8 pixels) further down than the next line of a group would.
    const int inGroup = quick->lblQuick[2]->y() - quick->lblQuick[1]->y();
    const bool groupStarts[] = {false, true, false, true, false, true, false, true, false, true, true, false, false};
    for (size_t i = 1; i < std::size(groupStarts); ++i) {
        const int step = quick->lblQuick[i]->y() - quick->lblQuick[i - 1]->y();
        EXPECT_EQ(step, groupStarts[i] ? inGroup + 8 : inGroup) << i;
    }
    // No label may be lower than its text needs.
    for (QLabel* label : quick->lblQuick) EXPECT_GE(label->height(), label->sizeHint().height());

    // Ok is the default button and the cancel button.
    EXPECT_TRUE(quick->cmdOk->isDefault());
    QTest::keyClick(quick, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quick);
    // The first window is gone by now, so the entry has to make a new one for the Esc key to
    // close.
    helpEntry(1)->trigger();
    quick = ui().helpMenu->quickKeys;
    QTest::keyClick(quick, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quick);
}

TEST_F(HelpTest, TheAboutBoxShowsTheVersionAndWhereToFindUs) {
    helpEntry(3)->trigger();
    QPointer<frmAbout> about = ui().helpMenu->about;
    ASSERT_TRUE(about && about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->lblVersion->text(), "Version 3.0");
    EXPECT_TRUE(about->lblVersion->font().bold());
    // Read as a floating-point size, since pointSize gives whole points and could not tell 13.5.
    EXPECT_DOUBLE_EQ(about->lblVersion->font().pointSizeF(), 13.5);
    // There is no support address to show; an invented one no mail reaches is not shown either.
    EXPECT_EQ(about->lblContact->text(), t.program->DownloadSiteAddress);
    EXPECT_FALSE(about->lblContact->text().contains('@'));
    EXPECT_EQ(about->lblContact->font().pointSize(), 12);
    EXPECT_EQ(about->lblLicence->text(),
              "Quillora is free software under the GNU General Public License, version 2 or any later version.");
    EXPECT_TRUE(about->lblLicence->isVisible());
    EXPECT_FALSE(about->picAbout->pixmap().isNull());
    // The version stands at the top right, over the picture.
    EXPECT_LT(about->lblVersion->geometry().bottom(), about->picAbout->geometry().bottom());
    // The right edge must lie beyond the middle of the window; the check above keeps the label's
    // bottom within the picture's height.
    EXPECT_GT(about->lblVersion->geometry().right(), about->width() / 2);
    QTest::mouseClick(about->cmdOk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

TEST_F(HelpTest, OpeningAMenuReplacesAFocusHintByTheTranslationAndReference) {
    // Book 19, chapter 150, verse 2, which the caption shows as Psalms 150:2.
    startAt(19, 150, 2);
    setCaption(*window, "Quillora King James [Psalms 150:2] :Go to Book");
    for (QMenu* menu : {ui().mnuFileMenu, ui().mnuHelpMenu}) {
        // Set to false before each menu, so the check below proves that opening the menu turns it
        // on again.
        ui().KeyPreview = false;
        window->menuBar()->setActiveAction(menu->menuAction());
        // The menu may appear only once events are processed, so the test waits for it instead of
        // looking at once.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        EXPECT_EQ(captionOf(*window), "Quillora King James [Psalms 150:2]");
        EXPECT_TRUE(ui().KeyPreview);
        menu->hide();
        // Leaves a different hint for the next menu; otherwise the second round would pass on the
        // caption the first one restored.
        setCaption(*window, "a hint");
    }
}

TEST_F(HelpTest, TheWindowsCarryTheProgramIcon) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
}

}  // namespace
}  // namespace quillora::test
