// SPDX-License-Identifier: GPL-2.0-or-later
// Mnemonics unique within the menu bar, within each menu and within each window: in Spanish,
// with the translation the build made loaded before the windows are made.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "frm_about.h"
#include "frm_add_bookmark.h"
#include "frm_add_translation.h"
#include "frm_bookmarks.h"
#include "frm_compare.h"
#include "frm_go_to.h"
#include "frm_help.h"
#include "frm_holy_text_find.h"
#include "frm_index.h"
#include "frm_note_search.h"
#include "frm_options.h"
#include "frm_query.h"
#include "frm_quick.h"
#include "mnemonic_clashes.h"
#include "spanish_interface.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

// Checks mnemonicClashes in two ways: on a window built by hand, whose shared letters must be
// found in a fixed order, and on the program's own windows in Spanish, where none may be found.
// The hand-built window sets real clashes beside near misses, such as a hidden button and a
// separate dialog. For the Spanish windows a fixture installs the translation first and then opens
// the reading window. The other windows are made from that one, then shown and walked in turn, and
// their clashes are gathered into one list.
TEST(MnemonicClashes, AreFoundAmongTheControlsTheUserSeesAndInEachMenuApart) {
    QMainWindow window;
    window.setWindowTitle("Fixture");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(new QPushButton("&Open"));
    layout->addWidget(new QCheckBox("&options"));  // the letter's case does not matter
    layout->addWidget(new QPushButton("&Save"));
    // A label's letter counts only when the label has a buddy: this one shares Alt+N with the
    // radio button, while "&Shown", which has none, must not clash with "&Save".
    auto* named = new QLabel("&Name");
    named->setBuddy(new QLineEdit);
    layout->addWidget(named);
    layout->addWidget(named->buddy());
    layout->addWidget(new QRadioButton("&Neither"));
    layout->addWidget(new QLabel("&Shown as it stands, without a buddy"));
    // "&&" is a plain ampersand, so the mnemonic is the later &C, shared with the group box.
    layout->addWidget(new QPushButton("Save && &Close"));
    layout->addWidget(new QGroupBox("&Close"));
    auto* hidden = new QPushButton("&Hidden");
    layout->addWidget(hidden);
    layout->addWidget(new QPushButton("&Help"));
    // With this button hidden, Alt+H belongs to "&Help" alone and must not be reported.
    hidden->hide();
    auto* tabs = new QTabWidget;
    tabs->addTab(new QPushButton("&Tab page"), "&Text");
    auto* second = new QWidget;
    // Counted only while the second page is the current one, where it meets the tab text "&Quiet".
    new QPushButton("&Quit", second);
    tabs->addTab(second, "&Quiet");
    layout->addWidget(tabs);
    window.setCentralWidget(body);
    // A dialog of the window is a window of its own.
    auto* dialog = new QDialog(&window);
    // A child of the window by parentage, but its window() is the dialog; counted here, it would
    // put a second "&Open" into the Alt+O line.
    new QPushButton("&Open", dialog);
    dialog->show();

    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("&Print");
    file->addAction("&Print Setup");
    QMenu* recent = file->addMenu("&Recent");
    recent->addAction("&1 KJV");
    recent->addAction("&1 WEB");
    // Not visible, so the Alt+P line names two entries and not three.
    file->addAction("&Print Preview")->setVisible(false);
    file->addAction("&Exit");
    // "&Exit" is in the File menu too, but each menu is looked at apart, so this is no clash.
    window.menuBar()->addMenu("F&ind")->addAction("&Exit");
    window.menuBar()->addMenu("&Fonts");
    // No menu or menu bar holds this one, so it is walked by itself and its Alt+C is kept apart
    // from that of the controls.
    auto* popup = new QMenu("Pop", body);
    popup->addAction("&Copy");
    popup->addAction("&Cut");
    window.show();

    const QStringList clashes = mnemonicClashes(window);
    // The order is part of the check. Within one pass the keys are sorted, and so are the texts of
    // a key. Alt+Q follows Alt+T because only the pass with the second page finds it; that pass
    // meets Alt+C, Alt+N and Alt+O again, which are not listed twice.
    EXPECT_EQ(clashes, QStringList({
                           "QMainWindow \"Fixture\": Alt+C: &Close, Save && &Close",
                           "QMainWindow \"Fixture\": Alt+N: &Name, &Neither",
                           "QMainWindow \"Fixture\": Alt+O: &Open, &options",
                           "QMainWindow \"Fixture\": Alt+T: &Tab page, &Text",
                           "QMainWindow \"Fixture\": Alt+Q: &Quiet, &Quit",
                           "QMainWindow \"Fixture\" menu bar: Alt+F: &File, &Fonts",
                           "QMainWindow \"Fixture\" > &File: Alt+P: &Print, &Print Setup",
                           "QMainWindow \"Fixture\" > &File > &Recent: Alt+1: &1 KJV, &1 WEB",
                           "QMainWindow \"Fixture\" > Pop: Alt+C: &Copy, &Cut",
                       }))
        << clashes.join('\n').toStdString();
}


// The reading window and every window it opens, made with the Spanish translation the build made
// (and Qt's own) installed before them, as the program installs them at start.
class SpanishMnemonicsTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        // A failure here leaves SetUp before open(), and the test body is not run.
        ASSERT_TRUE(spanish.problem().isEmpty()) << spanish.problem().toStdString();
        open();
    }

    // Each window shown, its clashes, and hidden again (closing would delete some of them).
    static QStringList clashesOf(QWidget& shown) {
        shown.show();
        // Delivers the events that show() left waiting, so that the window has settled before its
        // controls are walked.
        QCoreApplication::processEvents();
        const QStringList clashes = mnemonicClashes(shown);
        shown.hide();
        return clashes;
    }

    // Constructed with the fixture, before SetUp runs, so the translation is in place when open()
    // makes the window.
    SpanishInterface spanish;
};

TEST_F(SpanishMnemonicsTest, EveryMenuAndEveryWindowGivesEachMnemonicToOneText) {
    Program& p = *t.program;
    frmMain& reading = *window;
    QStringList clashes = mnemonicClashes(reading);
    // Owns the windows, even where the reading window is also their Qt parent. Being a local, it
    // deletes them before the fixture goes, and a deleted child leaves its parent's list, so none
    // is deleted twice.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<frmAbout>(p, &reading));
    windows.push_back(std::make_unique<frmAddBookMark>(p, reading));
    windows.push_back(std::make_unique<frmBookmarks>(p, reading, [](const Bookmark&) {}));
    windows.push_back(std::make_unique<frmAddTranslation>(p, frmAddTranslation::Purpose::AddFile,
                                                          std::vector<InstalledBible>{}, &reading));
    windows.push_back(std::make_unique<frmAddTranslation>(p, frmAddTranslation::Purpose::FirstFile,
                                                          std::vector<InstalledBible>{}, &reading));
    windows.push_back(std::make_unique<frmGoTo>(p, reading, [](const VersePlace&) { return GoOutcome::Done; }));
    windows.push_back(std::make_unique<frmHelp>(p, reading));
    windows.push_back(std::make_unique<frmQuick>(p, &reading));
    windows.push_back(std::make_unique<frmOptions>(p, reading));
    windows.push_back(std::make_unique<frmCompare>(p, reading));
    windows.push_back(std::make_unique<frmHolyTextFind>(p, reading));
    windows.push_back(std::make_unique<frmIndex>(p, reading));
    windows.push_back(std::make_unique<frmNoteSearch>(p, reading, *ui().txtNote));
    windows.push_back(std::make_unique<frmQuery>(p, reading));
    for (const auto& shown : windows) clashes += clashesOf(*shown);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();
}

}  // namespace
}  // namespace quillora::test
