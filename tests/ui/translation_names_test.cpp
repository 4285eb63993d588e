// SPDX-License-Identifier: GPL-2.0-or-later
// The names translation files store for themselves: the reading window's caption, its "Change
// Bible" entries and the export header, with a stored name, the table's own name, one with "&",
// none and a damaged name table; the compare window's caption and entries; the names read again
// once a file was made or gone.
#include <QAction>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <filesystem>

#include "caption.h"
#include "frm_compare.h"
#include "reading_window.h"
#include "translation_names.h"
#include "user_input.h"

namespace quillora::test {
namespace {

TranslationInfo named(const std::string& name) { return TranslationInfo{name, std::nullopt}; }

class TranslationNamesTest : public ReadingWindowTest {
protected:
    // The reading window on a King James that calls itself "Authorized Version", an RSV.MDB
    // that stores "World English Bible" beside it; no file for the NIV or the Darby.
    void SetUp() override {
        file = t.userFolder + "/KJV.MDB";
        writeFixtureTranslation(file, sampleVersesOf("KJV"), named("Authorized Version"));
        rsv = t.userFolder + "/RSV.MDB";
        writeFixtureTranslation(rsv, sampleVersesOf("RSV"), named("World English Bible"));
        showWindow();
    }

    QStringList entryTexts(const std::array<QAction*, 9>& entries) const {
        QStringList texts;
        for (int entry = 0; entry < 4; ++entry) texts << entries[static_cast<size_t>(entry)]->text();
        return texts;
    }

    std::string exportedHeader() {
        const std::string path = t.root.file("page.txt");
        std::filesystem::remove(path);
        t.dialogs.saveFiles.push_back(QString::fromStdString(path));
        ui().mnuFile[2]->trigger();
        const std::string text = readWholeFile(path).value_or("(no file)");
        return text.substr(0, text.find("\r\n"));
    }

    frmCompare* openCompare() {
        ui().mnuTool[1]->trigger();
        QCoreApplication::processEvents();
        return ui().compareForm.data();
    }

    std::string rsv;
};

TEST_F(TranslationNamesTest, AtStartTheCaptionTheEntriesAndTheExportNameTheFilesOwnNames) {
    EXPECT_EQ(captionOf(*window).trimmed(), "Quillora Authorized Version [Genesis 1:1]");
    EXPECT_EQ(entryTexts(ui().mnuBible),
              QStringList({"&NIV", "&King James (Classic) \u2014 Authorized Version", "&RSV \u2014 World English Bible",
                           "&Darby"}));
    // The entries not installed never carry a name.
    EXPECT_EQ(ui().mnuBible[4]->text(), "&ASV");
    EXPECT_EQ(exportedHeader(), "Bible translation used: Authorized Version");
    ASSERT_EQ(t.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.dialogs.saveRequests[0].title, "Save Authorized Version text");
    EXPECT_TRUE(t.messages.shown.empty());
}

// RSV.MDB made anew with each name (or a damaged name table) while the King James is shown, then
// switched to with its key.
TEST_F(TranslationNamesTest, TheFileSwitchedToNamesTheCaptionItsEntryAndTheExport) {
    const struct {
        const char* what;
        std::optional<std::string> stored;
        const char* damage;  // SQL run on the file, which stores no name then
        QString entry;
        QString shownName;
    } cases[] = {
        {"a name of its own", "World English Bible", nullptr, "&RSV \u2014 World English Bible", "World English Bible"},
        {"the table's own name", "RSV", nullptr, "&RSV", "RSV"},
        {"a name with an ampersand", "Father & Son", nullptr, "&RSV \u2014 Father && Son", "Father & Son"},
        {"a name that reads like a caption's marker", "Bible [*]", nullptr, "&RSV \u2014 Bible [*]", "Bible [*]"},
        {"no name", std::nullopt, nullptr, "&RSV", "RSV"},
        {"a name table of another shape", std::nullopt, "CREATE TABLE tblInfo (a, b, c)", "&RSV", "RSV"},
        {"a name that is no text", std::nullopt,
         "CREATE TABLE tblInfo (key TEXT PRIMARY KEY, value TEXT); INSERT INTO tblInfo VALUES ('name', x'00ff')",
         "&RSV", "RSV"},
        {"a name with a line break", std::nullopt,
         "CREATE TABLE tblInfo (key TEXT PRIMARY KEY, value TEXT); "
         "INSERT INTO tblInfo VALUES ('name', 'Two' || char(10) || 'Lines')",
         "&RSV", "RSV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressKey(Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(t.program->CurrentTranslation, 1);
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(rsv + part);
        writeFixtureTranslation(rsv, sampleVersesOf("RSV"), c.stored ? named(*c.stored) : TranslationInfo{});
        if (c.damage) execFile(rsv, c.damage);

        pressKey(Qt::Key_F3, Qt::ControlModifier);
        ASSERT_EQ(t.program->CurrentTranslation, 2);
        EXPECT_EQ(captionOf(*window).trimmed(), "Quillora " + c.shownName + " [Genesis 1:1]");
        EXPECT_EQ(ui().mnuBible[2]->text(), c.entry);
        // A doubled "&" is a character: the entry's key stays Alt+R.
        EXPECT_EQ(QKeySequence::mnemonic(ui().mnuBible[2]->text()), QKeySequence(Qt::ALT | Qt::Key_R));
        EXPECT_EQ(ui().mnuBible[1]->text(), "&King James (Classic) \u2014 Authorized Version");
        EXPECT_EQ(exportedHeader(), "Bible translation used: " + c.shownName.toStdString());
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(TranslationNamesTest, TheCompareWindowNamesItsTranslationAndItsEntries) {
    startAt(2, 3, 4);
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    EXPECT_EQ(captionOf(*compare), "Quillora: Authorized Version");
    EXPECT_EQ(entryTexts(compare->mnuBible), entryTexts(ui().mnuBible));
    ASSERT_TRUE(activate(*compare));
    pressKeyIn(*compare, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(compare->CompareTranslation, 2);
    EXPECT_EQ(captionOf(*compare), "Quillora: World English Bible");
    EXPECT_EQ(compare->txtCompare->toPlainText().section('\n', 0, 0), "Exodus 3:4 RSV Exodus 3:4 text");
    // The reading window still names its own.
    EXPECT_EQ(captionOf(*window).trimmed(), "Quillora Authorized Version [Exodus 3:4]");
    EXPECT_TRUE(t.messages.shown.empty());
}

// A file made for a free entry while both windows are open: once the names are read again, both
// "Change Bible" menus name it, and the captions stay.
TEST_F(TranslationNamesTest, AFileMadeLaterIsNamedInBothMenusOnceTheNamesAreReadAgain) {
    frmCompare* compare = openCompare();
    ASSERT_TRUE(compare);
    writeFixtureTranslation(t.userFolder + "/MODERN.MDB", sampleVersesOf("NIV"), named("New & International"));
    writeFixtureTranslation(t.systemFolder + "/DARBY.MDB", sampleVersesOf("Darby"));
    refreshTranslationNames(*t.program);
    for (const auto* entries : {&ui().mnuBible, &compare->mnuBible}) {
        EXPECT_EQ(entryTexts(*entries),
                  QStringList({"&NIV \u2014 New && International", "&King James (Classic) \u2014 Authorized Version",
                               "&RSV \u2014 World English Bible", "&Darby"}));
    }
    EXPECT_EQ(captionOf(*compare), "Quillora: Authorized Version");
    EXPECT_EQ(captionOf(*window).trimmed(), "Quillora Authorized Version [Genesis 1:1]");
    // A file gone: its entry loses the name.
    std::filesystem::remove(rsv);
    refreshTranslationNames(*t.program);
    EXPECT_EQ(ui().mnuBible[2]->text(), "&RSV");
    EXPECT_EQ(compare->mnuBible[2]->text(), "&RSV");
}

}  // namespace
}  // namespace quillora::test
