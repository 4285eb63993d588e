// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: the help file with its contents, links that lead within it, and the quit at
// shutdown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fake_program.h"
#include "help_window.h"
#include "qt_seams.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Opens help pages in a real HelpWindow through QtHelpViewer and checks what a reader meets there:
// the contents tree, jumps inside the text, and the ways the window closes. The last test reads
// the file named by QUILLORA_HELP_FILE; the others write a small page into the fixture's temporary
// folder. Tests that close the window watch it through a QPointer, which turns null once the
// window is deleted. headings() flattens the contents tree, parent before children, into the
// page's own order.
QStringList headings(const QTreeWidget& contents) {
    QStringList titles;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        titles << item->text(0);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < contents.topLevelItemCount(); ++i) walk(contents.topLevelItem(i));
    return titles;
}

// Widgets cannot be built before a QApplication exists, so SetUp asks for one first. The folder is
// new for each test.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    std::string write(const std::string& name, const std::string& html) {
        const std::string path = folder.file(name);
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned. A file of the same name is overwritten, which the reopening
        // below relies on.
        std::ofstream(path) << html;
        return path;
    }
    TempFolder folder;
};

TEST_F(HelpViewerTest, ShowsTheFileWithItsHeadingsAsContentsAndQuitClosesIt) {
    std::string html = "<html><head><title>T</title></head><body><h1>Guide</h1><p><a href=\"#b\">to B</a></p>"
                       "<h2>Part A</h2><h3>A one</h3>";
    // Enough lines to push Part B below the window's lower edge; on a page that fits, the scroll
    // value would stay 0 and the jumps below could not be seen.
    for (int i = 0; i < 200; ++i) html += "<p>line</p>";
    html += "<h2><a name=\"b\"></a>Part B</h2><p>end</p></body></html>";
    const QString file = QString::fromStdString(write("quillora.hlp", html));

    QtHelpViewer viewer;
    viewer.showContents(file);
    QPointer<HelpWindow> window = viewer.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Quillora Help");
    EXPECT_EQ(headings(*window->contents), (QStringList{"Guide", "Part A", "A one", "Part B"}));
    // The tree nests by heading level: Guide (h1) holds Part A and Part B (h2), and Part A holds A
    // one (h3).
    EXPECT_EQ(window->contents->topLevelItem(0)->child(0)->child(0)->text(0), "A one");
    EXPECT_EQ(window->contents->currentItem(), window->contents->topLevelItem(0));

    // A heading of the contents and a link inside the text both lead to their place.
    QScrollBar* scroll = window->browser->verticalScrollBar();
    QTreeWidgetItem* partB = window->contents->topLevelItem(0)->child(1);
    // Emits the tree's signal directly, as a click on the row would, without needing its position
    // on screen.
    window->contents->itemClicked(partB, 0);
    EXPECT_GT(scroll->value(), 0);
    window->showContents();
    EXPECT_EQ(scroll->value(), 0);
    window->browser->setSource(QUrl::fromLocalFile(file).resolved(QUrl("#b")));
    EXPECT_GT(scroll->value(), 0);
    EXPECT_TRUE(window->backButton->isEnabled());
    // Back to the contents from there keeps the way back.
    window->showContents();
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(window->backButton->isEnabled());

    // The quit names another file: the window stays.
    viewer.quit(QString::fromStdString(folder.file("other.hlp")));
    EXPECT_TRUE(window->isVisible());
    viewer.quit(file);
    // No event loop runs here to carry out a deleteLater, so pending deletions are delivered by
    // hand before the QPointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);

    // Opened again, it reads the file afresh.
    write("quillora.hlp", "<html><body><h1>New</h1></body></html>");
    viewer.showContents(file);
    ASSERT_TRUE(viewer.window());
    EXPECT_EQ(headings(*viewer.window()->contents), QStringList{"New"});
}

TEST_F(HelpViewerTest, EscClosesItWhereverTheFocusIs) {
    const QString file = QString::fromStdString(write("quillora.hlp", "<h1>Guide</h1><p>text</p><h2>More</h2>"));
    QtHelpViewer viewer;
    // These are object names, looked up by findChild below. The focused widget gets the key first,
    // and a tree or text view could keep Esc for itself.
    for (const char* where : {"contents", "browser", "contentsButton"}) {
        SCOPED_TRACE(where);
        viewer.showContents(file);
        QPointer<HelpWindow> window = viewer.window();
        ASSERT_TRUE(window);
        ASSERT_TRUE(activate(*window));
        window->findChild<QWidget*>(where)->setFocus();
        pressKeyIn(*window, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Closing may delete the window or just hide it; both count.
        EXPECT_TRUE(!window || !window->isVisible());
    }
}

TEST_F(HelpViewerTest, ClosingTheProgramClosesTheViewer) {
    const QString file = QString::fromStdString(write("quillora.hlp", "<h1>Help</h1>"));
    QPointer<HelpWindow> window;
    {
        QtHelpViewer viewer;
        viewer.showContents(file);
        window = viewer.window();
        ASSERT_TRUE(window && window->isVisible());
    }
    // No deferred deletion is delivered by this test, so the window has to be gone by the time the
    // viewer's destructor returns.
    EXPECT_FALSE(window);
}

TEST_F(HelpViewerTest, OnASmallScreenTheWindowFitsWithItsFrame) {
    const QString file = QString::fromStdString(write("quillora.hlp", "<h1>Help</h1>"));
    QtHelpViewer viewer;
    viewer.showContents(file);
    HelpWindow* window = viewer.window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize screen = window->screen()->availableGeometry().size();
    // Skipped where both sides are large: 1280 x 720 is still tested, with limits of 1152 and 648.
    if (screen.width() > 1000 && screen.height() > 800) GTEST_SKIP() << "the test screen is not a small one";
    // Room is left for a window manager's title bar and borders.
    EXPECT_LE(window->width(), screen.width() * 9 / 10);
    EXPECT_LE(window->height(), screen.height() * 9 / 10);
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadIsToldInTheWindow) {
    const std::string path = write("quillora.hlp", "<h1>Help</h1>");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Root reads a file whatever its permissions, so the failure cannot be staged there.
    if (std::ifstream(path).good()) GTEST_SKIP() << "the test runs with rights to read any file";
    QtHelpViewer viewer;
    viewer.showContents(QString::fromStdString(path));
    ASSERT_TRUE(viewer.window());
    EXPECT_TRUE(viewer.window()->browser->toPlainText().contains("cannot be read"));
}

// Our help file tells a new user about every part of the program.
TEST_F(HelpViewerTest, TheHelpFileCoversEveryPartOfTheProgram) {
    QtHelpViewer viewer;
    viewer.showContents(QUILLORA_HELP_FILE);
    ASSERT_TRUE(viewer.window());
    const QStringList titles = headings(*viewer.window()->contents);
    // QStringList::contains compares whole entries, so a heading reworded in the help file fails
    // here until this list follows.
    for (const char* topic : {"Getting started", "Reading a page", "Moving through the Bible", "Study notes",
                                 "Finding a verse", "Advanced find", "Queries", "Searching your notes",
                                 "Comparing two translations", "Bookmarks", "Printing, export and copying",
                                 "Text styles and options", "Bringing in translations", "Keys"})
        EXPECT_TRUE(titles.contains(topic)) << topic;
    const QString text = viewer.window()->browser->toPlainText();
    for (const char* command :
         {"quillora-import kjv", "quillora-import sword MODULE FILE", "quillora-import sword --list"})
        EXPECT_TRUE(text.contains(command)) << command;
    // Every link inside the file leads to a place in it.
    QFile source(QUILLORA_HELP_FILE);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The raw HTML is needed, as the plain text keeps neither link targets nor anchor names. A
    // link href="#keys" captures keys and then needs name="keys" somewhere in the file.
    const QString raw = QString::fromUtf8(source.readAll());
    static const QRegularExpression link("href=\"#([a-z]+)\"");
    for (auto match = link.globalMatch(raw); match.hasNext();) {
        const QString anchor = match.next().captured(1);
        EXPECT_TRUE(raw.contains("name=\"" + anchor + "\"")) << anchor.toStdString();
    }
}

}  // namespace
}  // namespace quillora::test
