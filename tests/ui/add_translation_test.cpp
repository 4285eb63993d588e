// SPDX-License-Identifier: GPL-2.0-or-later
// A Bible of this machine made into a translation file from inside the program: at a start that
// found none, and through "Add Translation..." into a free entry or in place of a file, whose
// notes are kept. Driven by the user's input; the importer runs as the program runs it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "bible_menu.h"
#include "environment_value.h"
#include "fake_program.h"
#include "first_translation.h"
#include "frm_add_translation.h"
#include "frm_main.h"
#include "frm_working.h"
#include "installed_bibles.h"
#include "startup.h"
#include "user_input.h"

namespace quillora::test {
namespace {

namespace fs = std::filesystem;

const std::string SystemModules = "/usr/share/sword";
const std::string Spanish = "Genesis 1:1 EN el principio crió Dios los cielos y la tierra.";

// What the machine holds for the list: Debian's modules and bible-kjv, or nothing at all (SWORD's
// library an empty folder, no bible-kjv text). The home is a folder of the test's own either way.
class Machine {
public:
    explicit Machine(bool debian)
        : home_("HOME", root_.folder("home")),
          swordPath_("SWORD_PATH", debian ? std::nullopt : std::optional(root_.folder("sword"))),
          kjv_(BibleKjvSourceVariable, debian ? std::nullopt : std::optional(root_.file("no/bible.data"))) {}

private:
    TempFolder root_;
    EnvironmentValue home_, swordPath_, kjv_;
};

bool debianModulesInstalled() {
    for (const char* module : {"engKJV2006eb", "engWEB2015eb", "spaRV1909eb"})
        if (!fs::exists(SystemModules + "/mods.d/" + std::string(module) + ".conf")) return false;
    return fs::exists(BibleKjvData);
}

// The reading window on a test program whose importer is the one of the build tree.
struct Reader {
    Reader() {
        t.program->places.programFolder = fs::path(QUILLORA_IMPORT_TOOL).parent_path().string();
    }
    bool load() {
        StartProgram(*t.program);
        window = std::make_unique<frmMain>(*t.program);
        return window->load();
    }
    frmAddTranslation& openDialog() {
        partsOf(*window).mnuAddTranslation->trigger();
        frmAddTranslation* dialog = partsOf(*window).bibleMenu->addTranslation.data();
        EXPECT_TRUE(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_TRUE(activate(*dialog));
        return *dialog;
    }
    // The dialog closed itself after the file was made, or failed to.
    bool dialogCloses() {
        const QPointer<frmAddTranslation> dialog = partsOf(*window).bibleMenu->addTranslation.data();
        return QTest::qWaitFor([&] { return !dialog; }, 90000);
    }
    std::vector<std::string> filesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestProgram t;
    std::unique_ptr<frmMain> window;
};

std::vector<QString> rowsOf(const QTreeWidget& list) {
    std::vector<QString> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        rows.push_back(item->text(0) + " | " + item->text(1));
        EXPECT_FALSE(item->text(2).isEmpty()) << item->text(0).toStdString();
    }
    return rows;
}

std::vector<QString> rowsOf(const QListWidget& list) {
    std::vector<QString> rows;
    for (int row = 0; row < list.count(); ++row) rows.push_back(list.item(row)->text());
    return rows;
}

TEST(AddTranslation, ListsTheBiblesOfTheMachineAndTheEntriesWithTheirFiles) {
    if (!debianModulesInstalled()) GTEST_SKIP() << "Debian's three SWORD modules and bible-kjv are not installed";
    struct Case {
        const char* what;
        bool debian;
        std::vector<QString> rows;
    };
    const Case cases[] = {
        {"Debian's three modules and bible-kjv",
         true,
         {"King James Version (engKJV2006eb) | English", "World English Bible with Deuterocanon (engWEB2015eb) | English",
          "Reina Valera 1909 (spaRV1909eb) | Spanish", "King James (bible-kjv) | English"}},
        {"nothing", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Machine machine(c.debian);
        Reader r;
        r.t.addTranslation(r.t.userFolder, "KJV.MDB");
        r.t.addTranslation(r.t.currentFolder, "darby.mdb");
        ASSERT_TRUE(r.load());
        const QList<QAction*> actions = partsOf(*r.window).mnuBibleMenu->actions();
        ASSERT_GE(actions.size(), 2);
        EXPECT_EQ(actions.last()->text(), "Add &Translation...");
        EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());

        frmAddTranslation& dialog = r.openDialog();
        EXPECT_EQ(rowsOf(*dialog.lstBibles), c.rows);
        EXPECT_EQ(rowsOf(*dialog.lstEntries), (std::vector<QString>{"NIV: no file yet", "King James: KJV.MDB",
                                                                    "RSV: no file yet", "Darby: darby.mdb"}));
        EXPECT_EQ(dialog.cmdMake->isEnabled(), !c.rows.empty());
        EXPECT_TRUE(dialog.cmdArchive->isEnabled());
        if (!c.rows.empty()) {
            // bible-kjv's text proposes King James's entry only while it is free.
            clickRow(*dialog.lstBibles, 3);
            EXPECT_EQ(dialog.lstEntries->currentRow(), 0);
            clickRow(*dialog.lstBibles, 1);
            EXPECT_EQ(dialog.lstEntries->currentRow(), 0);
            // The entry the user chose stays whatever Bible is chosen after it.
            clickRow(*dialog.lstEntries, 3);
            clickRow(*dialog.lstBibles, 2);
            EXPECT_EQ(dialog.lstEntries->currentRow(), 3);
        }
        // Esc closes the list and changes nothing.
        pressKeyIn(dialog, Qt::Key_Escape);
        EXPECT_TRUE(r.dialogCloses());
        EXPECT_EQ(r.t.program->CurrentTranslation, 1);
        EXPECT_TRUE(r.t.messages.shown.empty());
    }
}

// The start that finds no file ends with its two messages when the machine holds nothing or the
// user cancels the list; the list is shown only when there is something to list.
TEST(FirstStart, NothingInstalledOrCancelEndsWithTheTwoMessages) {
    struct Case {
        const char* what;
        bool debian;
    };
    for (const Case& c : {Case{"nothing installed", false}, Case{"Esc on the list", true}}) {
        SCOPED_TRACE(c.what);
        if (c.debian && !debianModulesInstalled()) continue;
        const Machine machine(c.debian);
        Reader r;
        StartProgram(*r.t.program);
        r.window = std::make_unique<frmMain>(*r.t.program);
        bool listShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmAddTranslation*>(QApplication::activeModalWidget());
            listShown = dialog != nullptr;
            if (!dialog) return;
            EXPECT_EQ(dialog->windowTitle(), "No Translation File");
            EXPECT_FALSE(dialog->lstEntries->isVisible());
            pressKeyIn(*dialog, Qt::Key_Escape);
        });
        r.window->makeFirstTranslation = [&] { return offerFirstTranslation(*r.t.program); };
        EXPECT_FALSE(r.window->load());
        EXPECT_EQ(listShown, c.debian);
        ASSERT_EQ(r.t.messages.shown.size(), 2u);
        EXPECT_TRUE(r.t.messages.shown[0].first.startsWith("Unable to load any Quillora Database"));
        EXPECT_TRUE(r.t.messages.shown[1].first.startsWith("Make sure that there is at least one .MDB file in "));
        EXPECT_EQ(r.t.messages.shown[1].second, MessageIcon::Critical);
        EXPECT_TRUE(r.filesIn(r.t.userFolder).empty());
        QCoreApplication::processEvents();
    }
}

// A double click on a Bible of the list makes it the first file, behind the progress window,
// which follows the import while the program's events run; the start then opens it.
TEST(FirstStart, TheBibleChosenBecomesTheFirstFileAndOpensAtGenesis) {
    if (!debianModulesInstalled()) GTEST_SKIP() << "Debian's SWORD modules are not installed";
    const Machine machine(true);
    Reader r;
    StartProgram(*r.t.program);
    r.window = std::make_unique<frmMain>(*r.t.program);
    int highestShown = -1;
    QString progressText;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            // The list's own progress window, not the one of the start.
            if (auto* working = qobject_cast<frmWorking*>(top);
                working && working->isVisible() && qobject_cast<frmAddTranslation*>(working->parentWidget())) {
                highestShown = std::max(highestShown, working->pbWorking->value());
                progressText = working->lblWorking->text();
            }
    });
    watch.start(20);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmAddTranslation*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        doubleClickRow(*dialog->lstBibles, 2);
    });
    // Should the import never end, the test fails rather than waits.
    QTimer::singleShot(90000, [] {
        if (auto* dialog = qobject_cast<frmAddTranslation*>(QApplication::activeModalWidget())) {
            static_cast<QDialog*>(dialog)->reject();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    r.window->makeFirstTranslation = [&] { return offerFirstTranslation(*r.t.program); };
    ASSERT_TRUE(r.window->load());
    watch.stop();
    EXPECT_TRUE(r.t.messages.shown.empty()) << r.t.messages.shown[0].first.toStdString();
    EXPECT_EQ(r.filesIn(r.t.userFolder), std::vector<std::string>{"MODERN.MDB"});
    EXPECT_EQ(r.t.program->CurrentTranslation, 0);
    EXPECT_TRUE(partsOf(*r.window).txtMain->toPlainText().startsWith(QString::fromStdString(Spanish)))
        << partsOf(*r.window).txtMain->toPlainText().left(200).toStdString();
    EXPECT_GT(highestShown, 0);
    EXPECT_EQ(progressText, "Making RV1909");
    EXPECT_EQ(r.t.program->Path, r.t.userFolder + "/");
}

// spaRV1909eb as SWORD's sites give it: a .zip of mods.d/ and modules/.
std::string spanishArchive(const TempFolder& folder) {
    const std::string staged = folder.folder("staged");
    fs::create_directories(staged + "/mods.d");
    fs::copy_file(SystemModules + "/mods.d/spaRV1909eb.conf", staged + "/mods.d/spaRV1909eb.conf");
    fs::create_directories(staged + "/modules/texts/ztext");
    fs::copy(SystemModules + "/modules/texts/ztext/spaRV1909eb", staged + "/modules/texts/ztext/spaRV1909eb",
             fs::copy_options::recursive);
    const std::string zip = folder.file("sparv1909eb.zip");
    const auto made = runProgram({"/bin/sh", "-c", "cd '" + staged + "' && zip -qr '" + zip + "' mods.d modules"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return zip;
}

TEST(AddTranslation, AModuleArchiveBecomesTheFileOfAFreeEntryAndTheWindowReadsIt) {
    if (!fs::exists(SystemModules + "/mods.d/spaRV1909eb.conf") || !fs::exists("/usr/bin/zip"))
        GTEST_SKIP() << "spaRV1909eb or zip is not installed";
    const Machine machine(false);
    TempFolder downloads;
    const std::string zip = spanishArchive(downloads);
    Reader r;
    r.t.addTranslation(r.t.userFolder, "KJV.MDB");
    ASSERT_TRUE(r.load());
    r.t.dialogs.openFiles.push_back(QString::fromStdString(zip));
    frmAddTranslation& dialog = r.openDialog();
    clickRow(*dialog.lstEntries, 2);
    clickOn(*dialog.cmdArchive);
    ASSERT_EQ(r.t.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(r.t.dialogs.openRequests[0].filter, "SWORD module archives (*.zip);;All files (*)");
    ASSERT_TRUE(r.dialogCloses());
    EXPECT_TRUE(r.t.messages.shown.empty()) << r.t.messages.shown[0].first.toStdString();
    EXPECT_EQ(r.filesIn(r.t.userFolder), (std::vector<std::string>{"KJV.MDB", "RSV.MDB"}));
    EXPECT_EQ(r.t.program->CurrentTranslation, 2);
    EXPECT_TRUE(partsOf(*r.window).mnuBible[2]->isChecked());
    EXPECT_FALSE(partsOf(*r.window).mnuBible[1]->isChecked());
    EXPECT_TRUE(partsOf(*r.window).txtMain->toPlainText().startsWith(QString::fromStdString(Spanish)));
}

// The entry read now takes the new file: the old one is asked about, closed with its notes and
// kept under its dated name, and its notes are carried into the new file by reference; on No
// nothing is made.
TEST(AddTranslation, InPlaceOfTheFileReadNowTheOldFileIsKeptWithItsNotes) {
    if (!fs::exists(SystemModules + "/mods.d/spaRV1909eb.conf")) GTEST_SKIP() << "spaRV1909eb is not installed";
    const Machine machine(true);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Reader r;
        auto verses = sampleVerses();
        verses[0].note = "kept note";
        r.t.addTranslation(r.t.userFolder, "KJV.MDB");
        const std::string rsv = r.t.addTranslation(r.t.userFolder, "RSV.MDB", verses);
        ASSERT_TRUE(r.load());
        partsOf(*r.window).mnuBible[2]->trigger();
        ASSERT_EQ(r.t.program->CurrentTranslation, 2);
        const QString oldPage = partsOf(*r.window).txtMain->toPlainText();

        frmAddTranslation& dialog = r.openDialog();
        clickRow(*dialog.lstBibles, 2);
        clickRow(*dialog.lstEntries, 2);
        EXPECT_EQ(dialog.lstEntries->currentItem()->text(), "RSV: RSV.MDB");
        r.t.messages.answers = {yes};
        dialog.lstBibles->setFocus();
        pressKeyIn(dialog, Qt::Key_Return);
        ASSERT_EQ(r.t.messages.asked.size(), 1u);
        EXPECT_TRUE(r.t.messages.asked[0].contains("RSV.MDB")) << r.t.messages.asked[0].toStdString();
        if (!yes) {
            EXPECT_FALSE(dialog.importing());
            EXPECT_EQ(r.filesIn(r.t.userFolder), (std::vector<std::string>{"KJV.MDB", "RSV.MDB"}));
            EXPECT_EQ(partsOf(*r.window).txtMain->toPlainText(), oldPage);
            continue;
        }
        ASSERT_TRUE(r.dialogCloses());
        const std::string kept = "RSV " + QDate::currentDate().toString(Qt::ISODate).toStdString() + ".MDB";
        ASSERT_EQ(r.t.messages.shown.size(), 1u);
        EXPECT_TRUE(r.t.messages.shown[0].first.contains(QString::fromStdString("1 note(s) of " + kept)))
            << r.t.messages.shown[0].first.toStdString();
        const auto carried =
            queryFile(rsv, "SELECT note FROM tblMain WHERE book = 1 AND chapter = 1 AND verse = 1");
        ASSERT_EQ(carried.size(), 1u);
        EXPECT_EQ(carried[0][0], std::optional<std::string>("kept note"));
        EXPECT_EQ(r.filesIn(r.t.userFolder), (std::vector<std::string>{"KJV.MDB", kept, "RSV.MDB"}));
        const auto notes = queryFile(r.t.userFolder + "/" + kept, "SELECT note FROM tblMain WHERE ID=1");
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0][0], std::optional<std::string>("kept note"));
        EXPECT_EQ(r.t.program->CurrentTranslation, 2);
        EXPECT_EQ(fs::path(r.t.program->MainDatabase.path()), fs::path(rsv));
        EXPECT_TRUE(partsOf(*r.window).txtMain->toPlainText().startsWith(QString::fromStdString(Spanish)));
    }
}

// A file that cannot be made is told in the importer's own words (or, with no importer, where
// it was looked for); nothing is left behind and the window reads what it read.
TEST(AddTranslation, AFileThatCannotBeMadeIsToldAndLeavesNothing) {
    if (!fs::exists(SystemModules + "/mods.d/spaRV1909eb.conf")) GTEST_SKIP() << "spaRV1909eb is not installed";
    const Machine machine(true);
    struct Case {
        const char* what;
        const char* told;
    };
    const Case cases[] = {
        {"a read-only data folder", "quillora-import: "},
        {"a folder no one may write in", "quillora-import: "},
        {"no importer", "quillora-import, which makes translation files, is neither in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader r;
        r.t.addTranslation(r.t.currentFolder, "KJV.MDB");
        TempFolder nowhere;
        std::optional<EnvironmentValue> path;
        const std::string what = c.what;
        if (what == "a read-only data folder") {
            fs::permissions(r.t.userFolder, fs::perms::owner_read | fs::perms::owner_exec);
            if (::access(r.t.userFolder.c_str(), W_OK) == 0) {
                fs::permissions(r.t.userFolder, fs::perms::owner_all);
                continue;  // the test runs with rights to write anywhere
            }
        } else if (what == "a folder no one may write in") {
            r.t.program->places.userFolder = "/proc";
        } else {
            r.t.program->places.programFolder = nowhere.path();
            path.emplace("PATH", nowhere.path());
        }
        ASSERT_TRUE(r.load());
        frmAddTranslation& dialog = r.openDialog();
        clickRow(*dialog.lstBibles, 2);
        clickRow(*dialog.lstEntries, 2);
        clickOn(*dialog.cmdMake);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.importing() && !r.t.messages.shown.empty(); }, 90000));
        ASSERT_EQ(r.t.messages.shown.size(), 1u);
        EXPECT_TRUE(r.t.messages.shown[0].first.startsWith(c.told)) << r.t.messages.shown[0].first.toStdString();
        EXPECT_EQ(r.t.messages.shown[0].second, MessageIcon::Exclamation);
        if (what != "a folder no one may write in") {
            EXPECT_TRUE(r.filesIn(r.t.userFolder).empty());
        }
        EXPECT_EQ(r.t.program->CurrentTranslation, 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.cmdMake->isEnabled());
        fs::permissions(r.t.userFolder, fs::perms::owner_all);
    }
}

// Esc while the file is being made stops the importer, which leaves no half file; the list stays.
TEST(AddTranslation, EscWhileMakingStopsAndLeavesNoHalfFile) {
    if (!fs::exists(SystemModules + "/mods.d/spaRV1909eb.conf")) GTEST_SKIP() << "spaRV1909eb is not installed";
    const Machine machine(true);
    Reader r;
    r.t.addTranslation(r.t.currentFolder, "KJV.MDB");
    ASSERT_TRUE(r.load());
    frmAddTranslation& dialog = r.openDialog();
    clickRow(*dialog.lstBibles, 2);
    clickOn(*dialog.cmdMake);
    ASSERT_TRUE(dialog.importing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::is_empty(r.t.userFolder); }, 30000));
    pressKeyIn(dialog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.importing(); }, 30000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.t.messages.shown.empty()) << r.t.messages.shown[0].first.toStdString();
    EXPECT_TRUE(r.filesIn(r.t.userFolder).empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(r.t.program->CurrentTranslation, 1);
}

}  // namespace
}  // namespace quillora::test
