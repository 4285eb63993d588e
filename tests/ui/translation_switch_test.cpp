// SPDX-License-Identifier: GPL-2.0-or-later
// The reading window's "Change Bible" menu, as a table over which files exist where: the entry
// chosen with and without its file, the checked entry chosen again, a broken file, and each with
// a query in force; the keys Ctrl+F1 to Ctrl+F7; the note pane across a switch; the connection
// of the translation left behind; the whole King James to the World English Bible and back.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <filesystem>
#include <sqlite3.h>

#include "caption.h"
#include "query_mode.h"
#include "reading_window.h"
#include "reference.h"

namespace quillora::test {
namespace {

const QString Plugin =
    "The plugin requested has not been downloaded. Get your free copy from https://crosswire.org/sword/modules/";

// The beginning of the message; the folders it names follow.
QString missing(const QString& fileName) { return fileName + " is not in "; }

class TranslationSwitchTest : public ReadingWindowTest {
protected:
    // The reading window on KJV.MDB (entry 1) in the user folder.
    void SetUp() override { open(sampleVersesOf("KJV")); }

    std::string folderNamed(const std::string& key) const {
        if (key == "current") return t.currentFolder;
        if (key == "user") return t.userFolder;
        return t.systemFolder;
    }

    int checkedEntry() const {
        int checked = -1;
        for (int entry = 0; entry < 9; ++entry)
            if (ui().mnuBible[static_cast<size_t>(entry)]->isChecked()) {
                EXPECT_EQ(checked, -1) << "two entries checked";
                checked = entry;
            }
        return checked;
    }

    std::string firstLine() const { return ui().txtMain->toPlainText().section('\n', 0, 0).toStdString(); }

    bool boxesEnabled() const {
        return ui().cmbTestament->isEnabled() && ui().cboBook->isEnabled() && ui().cboChapter->isEnabled() &&
               ui().cboVerse->isEnabled();
    }

    void queryLight() {
        t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
        ASSERT_TRUE(ExecuteSQL(*t.program, *window));
        ASSERT_TRUE(t.program->QueryLock);
        ASSERT_FALSE(boxesEnabled());
    }
};

struct FileAt {
    std::string folder;  // "current", "user" or "system"
    std::string name;
    std::string translation;  // the name leading its texts; empty: a file that is no database
};

struct SwitchCase {
    const char* what;
    int entry;
    std::vector<FileAt> files;
    bool switches;  // else everything stays as it was
    QString message;  // the message told, or its beginning for an error; empty: none
    std::string newText;  // the translation now read
    QString caption;
};

const SwitchCase switchCases[] = {
    {"NIV from the user folder", 0, {{"user", "MODERN.MDB", "NIV"}}, true, "", "NIV", "Quillora NIV [Genesis 1:1]"},
    {"NIV under niv.mdb in the system folder", 0, {{"system", "niv.mdb", "NIV"}}, true, "", "NIV",
     "Quillora NIV [Genesis 1:1]"},
    {"NIV: the system folder wins", 0, {{"user", "MODERN.MDB", "user"}, {"system", "MODERN.MDB", "NIV"}}, true, "",
     "NIV", "Quillora NIV [Genesis 1:1]"},
    {"NIV without a file", 0, {}, false, missing("MODERN.MDB"), "", ""},
    {"RSV from the current folder", 2, {{"current", "rsv.mdb", "RSV"}}, true, "", "RSV", "Quillora RSV [Genesis 1:1]"},
    {"RSV without a file", 2, {{"user", "DARBY.MDB", "Darby"}}, false, missing("RSV.MDB"), "", ""},
    {"Darby from the system folder", 3, {{"system", "DARBY.MDB", "Darby"}}, true, "", "Darby",
     "Quillora Darby [Genesis 1:1]"},
    {"Darby without a file", 3, {}, false, missing("DARBY.MDB"), "", ""},
    {"the checked King James again", 1, {}, true, "", "KJV", "Quillora King James [Genesis 1:1]"},
    {"RSV, a file that is no database", 2, {{"user", "RSV.MDB", ""}}, false, "Database Assign Error: ", "", ""},
    {"ASV", 4, {{"user", "ASV.MDB", "ASV"}}, false, Plugin, "", ""},
    {"NASV", 5, {}, false, Plugin, "", ""},
    {"King James (Modern)", 6, {}, false, Plugin, "", ""},
    {"Greek", 7, {}, false, Plugin, "", ""},
    {"Strong's Concordance", 8, {}, false, Plugin, "", ""},
};

TEST_F(TranslationSwitchTest, EachEntryWithAndWithoutItsFile) {
    const Program& program = *t.program;
    for (const bool inQuery : {false, true}) {
        for (const SwitchCase& c : switchCases) {
            SCOPED_TRACE(std::string(c.what) + (inQuery ? ", in a query" : ""));
            // Back on the King James at Exodus 3:4, with only its file there.
            for (const auto& folder : {t.currentFolder, t.userFolder, t.systemFolder})
                for (const auto& entry : std::filesystem::directory_iterator(folder))
                    if (entry.path() != file) std::filesystem::remove(entry.path());
            if (program.CurrentTranslation != 1 || program.QueryActive) {
                if (program.QueryActive) UnQuery(*t.program, *window);
                ui().mnuBible[1]->trigger();
            }
            ASSERT_EQ(program.CurrentTranslation, 1);
            startAt(2, 3, 4);
            if (inQuery) queryLight();
            for (const FileAt& at : c.files) {
                const std::string path = folderNamed(at.folder) + "/" + at.name;
                if (at.translation.empty()) makeGarbageFile(path);
                else writeFixtureTranslation(path, sampleVersesOf(at.translation));
            }
            t.messages.shown.clear();
            const QString pageBefore = ui().txtMain->toPlainText();
            const QString captionBefore = captionOf(*window);
            const std::string referenceBefore = referenceOf(program.MainRecordset).value_or("");

            ui().mnuBible[static_cast<size_t>(c.entry)]->trigger();

            if (c.message.isEmpty()) {
                EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].first.toStdString();
            } else {
                ASSERT_EQ(t.messages.shown.size(), 1u);
                EXPECT_TRUE(t.messages.shown[0].first.startsWith(c.message)) << t.messages.shown[0].first.toStdString();
                const bool assignError = c.message.startsWith("Database Assign Error");
                EXPECT_EQ(t.messages.shown[0].second, assignError ? MessageIcon::None : MessageIcon::Information);
                if (assignError) {
                    EXPECT_GT(t.messages.shown[0].first.size(), c.message.size());
                }
            }
            if (c.switches) {
                EXPECT_EQ(program.CurrentTranslation, c.entry);
                EXPECT_EQ(checkedEntry(), c.entry);
                EXPECT_EQ(firstLine(), "Genesis 1:1 " + c.newText + " In the beginning God created the heaven and the earth.");
                EXPECT_EQ(captionOf(*window).trimmed(), c.caption);
                EXPECT_EQ(ui().cmbTestament->currentIndex(), 0);
                EXPECT_EQ(ui().cboBook->currentIndex(), 0);
                EXPECT_EQ(ui().cboChapter->currentText(), "1");
                EXPECT_EQ(ui().cboVerse->currentText(), "1");
                // A query has ended and the boxes move the new text.
                EXPECT_FALSE(program.QueryLock);
                EXPECT_FALSE(program.SuppressNavEvents);
                EXPECT_TRUE(boxesEnabled());
                EXPECT_FALSE(program.QueryActive);
                choose(ui().cboBook, "Exodus");
                EXPECT_EQ(firstLine(), "Exodus 1:1 " + c.newText + " Exodus 1:1 text");
            } else {
                EXPECT_EQ(program.CurrentTranslation, 1);
                EXPECT_EQ(checkedEntry(), 1);
                EXPECT_EQ(ui().txtMain->toPlainText(), pageBefore);
                EXPECT_EQ(captionOf(*window), captionBefore);
                EXPECT_EQ(referenceOf(program.MainRecordset).value_or(""), referenceBefore);
                EXPECT_EQ(program.MainDatabase.path(), file);
                // A query's lock stays while its result is what the record set holds.
                EXPECT_EQ(program.QueryLock, inQuery);
                EXPECT_EQ(boxesEnabled(), !inQuery);
                EXPECT_EQ(program.QueryActive, inQuery);
            }
        }
    }
}

TEST_F(TranslationSwitchTest, TheKeysCtrlF1ToCtrlF7) {
    writeFixtureTranslation(t.userFolder + "/MODERN.MDB", sampleVersesOf("NIV"));
    writeFixtureTranslation(t.userFolder + "/RSV.MDB", sampleVersesOf("RSV"));
    writeFixtureTranslation(t.userFolder + "/DARBY.MDB", sampleVersesOf("Darby"));
    const struct {
        Qt::Key key;
        int translation;  // -1: the plug-in message
    } keys[] = {{Qt::Key_F3, 2}, {Qt::Key_F1, 0}, {Qt::Key_F4, 3}, {Qt::Key_F2, 1},
                {Qt::Key_F5, -1}, {Qt::Key_F6, -1}, {Qt::Key_F7, -1}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        giveFocus(ui().txtMain);
        startAt(2, 3, 4);
        t.messages.shown.clear();
        pressKey(k.key, Qt::ControlModifier);
        if (k.translation < 0) {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_EQ(t.messages.shown[0].first, Plugin);
            EXPECT_EQ(shownVerse(), "Exodus 3:4");
        } else {
            EXPECT_TRUE(t.messages.shown.empty());
            EXPECT_EQ(t.program->CurrentTranslation, k.translation);
            EXPECT_EQ(checkedEntry(), k.translation);
            EXPECT_EQ(shownVerse(), "Genesis 1:1");
        }
    }
    // From the note pane too: the keys are the menu's, not the pane's.
    giveFocus(ui().txtNote);
    pressKey(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(t.program->CurrentTranslation, 2);
}

// A note the file refused while another program held it locked is stored in its own file before
// the switch, and never in the file that takes its place, where its ID names another verse. While
// the lock lasts the switch asks first, and on No the file and the note stay.
TEST_F(TranslationSwitchTest, APendingNoteGoesIntoTheFileItWasTypedFor) {
    const std::string rsv = t.userFolder + "/RSV.MDB";
    writeFixtureTranslation(rsv, sampleVersesOf("RSV"));
    const struct {
        const char* what;
        bool lockLasts;
        bool leave;  // the answer when asked
    } cases[] = {
        {"the lock is gone at the switch", false, false},
        {"the old file stays locked, the note is let go", true, true},
        {"the old file stays locked, the note is kept", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui().mnuBible[1]->trigger();
        ASSERT_EQ(t.program->CurrentTranslation, 1);
        startAt(1, 1, 1);
        giveFocus(ui().txtNote);
        t.messages.shown.clear();
        t.messages.asked.clear();
        t.messages.answers = {c.leave};
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        QTest::keyClicks(ui().txtNote, "w");
        ASSERT_TRUE(window->findChild<QLabel*>("lblNoteNotice")->toolTip().startsWith("Error in Saving Note: "));
        if (!c.lockLasts) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        ui().mnuBible[2]->trigger();
        EXPECT_EQ(t.messages.asked.size(), c.lockLasts ? 1u : 0u);
        const bool switched = !c.lockLasts || c.leave;
        EXPECT_EQ(t.program->CurrentTranslation, switched ? 2 : 1);
        EXPECT_EQ(ui().txtNote->toPlainText(), switched ? " " : "w");
        if (c.lockLasts) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        if (!switched) {
            // Kept, the note goes into its own file once the lock is gone, and the switch is made.
            QTest::keyClick(ui().txtNote, Qt::Key_End);
            EXPECT_EQ(storedNote(1), std::optional<std::string>("w"));
            ui().mnuBible[2]->trigger();
            ASSERT_EQ(t.program->CurrentTranslation, 2);
        } else {
            EXPECT_EQ(storedNote(1), c.lockLasts ? std::nullopt : std::optional<std::string>("w"));
        }
        EXPECT_EQ(queryFile(rsv, "SELECT note FROM tblMain WHERE ID = 1")[0][0], std::nullopt);
        // The new file's notes are written where they belong.
        giveFocus(ui().txtNote);
        QTest::keyClicks(ui().txtNote, "r");
        EXPECT_EQ(queryFile(rsv, "SELECT note FROM tblMain WHERE ID = 1")[0][0], std::optional<std::string>("r"));
        execFile(rsv, "UPDATE tblMain SET note = NULL");
        execFile(file, "UPDATE tblMain SET note = NULL");
    }
}

// The file left behind is closed once nothing reads it: it is one file again, without its log.
// The file switched to takes no log before a note is written in it.
TEST_F(TranslationSwitchTest, TheConnectionLeftBehindIsReleased) {
    const std::string rsv = t.userFolder + "/RSV.MDB";
    writeFixtureTranslation(rsv, sampleVersesOf("RSV"));
    giveFocus(ui().txtNote);
    QTest::keyClicks(ui().txtNote, "w");
    ASSERT_EQ(storedNote(1), std::optional<std::string>("w"));
    ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
    ui().mnuBible[2]->trigger();
    ASSERT_EQ(t.program->CurrentTranslation, 2);
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(rsv + "-wal"));
    QTest::keyClicks(ui().txtNote, "r");
    EXPECT_EQ(queryFile(rsv, "SELECT note FROM tblMain WHERE ID = 1")[0][0], std::optional<std::string>("r"));
    EXPECT_TRUE(std::filesystem::exists(rsv + "-wal"));
}

// The whole King James and the World English Bible as the RSV: each switch draws the first page
// of the file switched to, and the boxes then seek in that file, whose verses differ.
class SwitchRealTranslationsTest : public TranslationSwitchTest {
protected:
    void SetUp() override {
        web = t.systemFolder + "/RSV.MDB";
        std::filesystem::copy_file(webPath(), web);
        file = t.userFolder + "/KJV.MDB";
        std::filesystem::copy_file(kjvPath(), file);
        showWindow();
    }
    std::string page() const { return ui().txtMain->toPlainText().toStdString(); }
    int pageLines() const { return static_cast<int>(t.program->VersesPerPage) + 1; }

    std::string web;
};

TEST_F(SwitchRealTranslationsTest, ToTheWebAndBack) {
    const struct {
        const char* what;
        int entry;
        const std::string& path;
        long long records;
        std::string first;
        QString caption;
        std::string romansEnd;  // Romans 16:27 chosen in the boxes shows this verse
    } switches[] = {
        {"the WEB", 2, web, 31095, "Genesis 1:1 In the beginning, God created the heavens and the earth.",
         "Quillora World English Bible with Deuterocanon [Genesis 1:1]", "Romans 16:24"},
        {"the King James again", 1, file, 31102, "Genesis 1:1 In the beginning God created the heaven and the earth.",
         "Quillora King James [Genesis 1:1]", "Romans 16:27"},
    };
    startAt(45, 16, 20);
    for (const auto& change : switches) {
        SCOPED_TRACE(change.what);
        ui().mnuBible[static_cast<size_t>(change.entry)]->trigger();
        ASSERT_EQ(t.program->CurrentTranslation, change.entry);
        EXPECT_EQ(checkedEntry(), change.entry);
        EXPECT_EQ(t.program->MainRecordset.recordCount(), change.records);
        EXPECT_EQ(firstLine(), change.first);
        EXPECT_EQ(page(), pageIn(change.path, 1, 1, 1, pageLines()));
        EXPECT_EQ(captionOf(*window).trimmed(), change.caption);
        EXPECT_EQ(ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                      ui().cboVerse->currentText(),
                  "Genesis 1:1");
        choose(ui().cboBook, "Romans");
        choose(ui().cboChapter, "16");
        choose(ui().cboVerse, "27");
        EXPECT_EQ(shownVerse(), change.romansEnd);
        EXPECT_EQ(("Romans 16:" + ui().cboVerse->currentText()).toStdString(), change.romansEnd);
        choose(ui().cboBook, "Revelation");
        choose(ui().cboChapter, "22");
        choose(ui().cboVerse, "40");
        EXPECT_EQ(shownVerse(), "Revelation 22:21");
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quillora::test
