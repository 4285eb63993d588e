// SPDX-License-Identifier: GPL-2.0-or-later
// Export of the page to a text file: the format, the page at the end of the text and in query
// mode, the dialog it asks through, an existing file, and files that cannot be written.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <fstream>

#include "engine.h"
#include "export_text.h"
#include "output_window.h"
#include "reference.h"

namespace quillora::test {
namespace {

// "Genesis 1:3 And God said..." lines of sampleVerses, CR LF ended.
std::string sampleLines(long long book, const char* name, long long chapter, long long first, long long last) {
    std::string lines;
    // Both ends count: Exodus 3 from 7 to 11 gives five lines. Verses the sample lacks are passed
    // over in silence, so a wrong range shows up as a mismatch in the test that uses it.
    for (const FixtureVerse& verse : sampleVerses())
        if (verse.book == book && verse.chapter == chapter && verse.verse >= first && verse.verse <= last)
            lines += std::string(name) + " " + std::to_string(chapter) + ":" + std::to_string(verse.verse) + " " +
                     verse.body + "\r\n";
    return lines;
}

// The second CR LF makes the empty line under the title. The empty line that ends a file is not
// part of this or of sampleLines; the tests add it.
const std::string Header = "Bible translation used: King James\r\n\r\n";

class ExportTest : public OutputWindowTest {
protected:
    void SetUp() override {
        open();
        // The page holds one verse more than this number, so 4 gives five: Genesis 1:1 to 1:5, or
        // Exodus 3:7 to 3:11. It is set before a test moves to its verse.
        t.program->VersesPerPage = 4;
    }

    // The answer must be queued before the export starts, since the dialog asks for it while the
    // command runs. A missing file gives a text that no export contains, so the comparison fails
    // readably instead of throwing.
    std::string exportedFile(const std::string& name = "page.txt") {
        const std::string path = t.root.file(name);
        t.dialogs.saveFiles.push_back(QString::fromStdString(path));
        exportPage();
        return readWholeFile(path).value_or("(no file)");
    }
};

TEST_F(ExportTest, APageOfFiveVersesFromGenesisOneOne) {
    startAt(1, 1, 1);
    const std::string expected =
        "Bible translation used: King James\r\n"
        "\r\n"
        "Genesis 1:1 In the beginning God created the heaven and the earth.\r\n"
        "Genesis 1:2 And the earth was without form, and void; and darkness was upon the face of the deep. And the "
        "Spirit of God moved upon the face of the waters.\r\n"
        "Genesis 1:3 And God said, Let there be light: and there was light.\r\n"
        "Genesis 1:4 And God saw the light, that it was good: and God divided the light from the darkness.\r\n"
        "Genesis 1:5 And God called the light Day, and the darkness he called Night. And the evening and the "
        "morning were the first day.\r\n"
        "\r\n";
    EXPECT_EQ(exportedFile(), expected);
    ASSERT_EQ(t.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.dialogs.saveRequests[0].title, "Save King James text");
    EXPECT_EQ(t.dialogs.saveRequests[0].folder, QDir::homePath());
    EXPECT_EQ(t.dialogs.saveRequests[0].filter, "Text File (*.txt)");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(shownVerse(), "Genesis 1:1");
    // The export must leave the record set on the page's first verse, not on the last one written.
    EXPECT_EQ(referenceOf(t.program->MainRecordset), "Genesis 1:1");
}

TEST_F(ExportTest, ThePagesAsTheScreenShowsThemAndTheRecordSetStaysOnTheirFirstVerse) {
    struct Case {
        const char* what;
        std::function<void()> show;
        std::string lines;
        const char* firstVerse;
    };
    // Five verses fill a page: 1:29 to 1:31 and then 2:1 and 2:2 cross the chapter, while
    // Revelation 22:19 to 22:21 ends after three. The query case leaves QueryActive set for
    // anything added after it.
    const Case cases[] = {
        {"a page in the middle of a chapter", [&] { startAt(2, 3, 7); }, sampleLines(2, "Exodus", 3, 7, 11),
         "Exodus 3:7"},
        {"a page across two chapters", [&] { startAt(1, 1, 29); },
         sampleLines(1, "Genesis", 1, 29, 31) + sampleLines(1, "Genesis", 2, 1, 2), "Genesis 1:29"},
        {"the last, shorter page of the text", [&] { startAt(66, 22, 19); },
         sampleLines(66, "Revelation", 22, 19, 21), "Revelation 22:19"},
        {"a page of a query's matches, in their order", [&] { query("light"); },
         sampleLines(1, "Genesis", 1, 3, 5), "Genesis 1:3"},
    };
    for (const Case& c : cases) {
        c.show();
        const QString page = ui().txtMain->toPlainText();
        EXPECT_EQ(exportedFile(), Header + c.lines + "\r\n") << c.what;
        EXPECT_EQ(referenceOf(t.program->MainRecordset), c.firstVerse) << c.what;
        EXPECT_EQ(ui().txtMain->toPlainText(), page) << c.what;
    }
    EXPECT_TRUE(messages().empty());
}

TEST(ExportText, TextBeyondAsciiIsWrittenAsUtf8) {
    TempFolder folder;
    const std::string path = folder.file("accents.mdb");
    writeFixtureTranslation(path, {{43, 1, 1, "Au commencement était la Parole — Λόγος", {}}});
    Database database = Database::open(path);
    Recordset records = database.openDynaset();
    records.moveFirst();
    // One record with a limit of 10: formatting stops at the end of the records. The verse is
    // stored under book 43, and the name John is put in its place. The closing empty line is not
    // in this result; writeExportFile appends it, as the next check shows.
    EXPECT_EQ(FormatPrinterOutput(records, 10, "Segond"),
              "Bible translation used: Segond\r\n\r\nJohn 1:1 Au commencement était la Parole — Λόγος\r\n");
    ASSERT_FALSE(writeExportFile(QString::fromStdString(folder.file("été.txt")), "Ça\r\n"));
    EXPECT_EQ(readWholeFile(folder.file("été.txt")), "Ça\r\n\r\n");
}

TEST_F(ExportTest, AnExistingFileIsReplacedWhole) {
    const std::string path = t.root.file("old.txt");
    // Far longer than the page, so writing over it without cutting it short would leave x's at the
    // end; the exported verses contain none. The temporary stream closes at the end of the
    // statement, before the export.
    std::ofstream(path) << std::string(20000, 'x');
    startAt(1, 1, 1);
    const std::string content = exportedFile("old.txt");
    EXPECT_EQ(content.substr(0, Header.size()), Header);
    EXPECT_EQ(content.find('x'), std::string::npos);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ExportTest, CancelWritesNothingAndSaysNothing) {
    // No answer is queued, which the dialog reports as Cancel.
    exportPage();
    EXPECT_EQ(t.dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(QDir(QString::fromStdString(t.root.path())).entryList({"*.txt"}).isEmpty());
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsToldAndAnOldOneKept) {
    const std::string blocker = t.root.file("a file");
    std::ofstream(blocker) << "kept";
    struct Case {
        const char* what;
        std::string path;
    };
    std::vector<Case> cases = {
        {"a folder that does not exist", t.root.file("nowhere/page.txt")},
        {"a file where the folder should be", blocker + "/page.txt"},
    };
    const std::string locked = t.root.folder("locked");
    std::ofstream(locked + "/page.txt") << "kept";
    // Replacing a file by renaming needs write permission on the folder, and writing into it needs
    // it on the file, so both are taken away once the file is made.
    chmod(locked.c_str(), 0555);
    chmod((locked + "/page.txt").c_str(), 0444);
    // Permissions do not stop the superuser.
    if (geteuid() != 0) cases.push_back({"a read-only file in a read-only folder", locked + "/page.txt"});
    for (const Case& c : cases) {
        messages().clear();
        t.dialogs.saveFiles.push_back(QString::fromStdString(c.path));
        exportPage();
        ASSERT_EQ(messages().size(), 1u) << c.what;
        const QString shown = messages()[0].first;
        // Just the beginning is compared, as the system's reason after the colon depends on the
        // case.
        EXPECT_TRUE(shown.startsWith("Error in Exporting Text: \n\nCannot write " +
                                     QDir::toNativeSeparators(QString::fromStdString(c.path)) + ": "))
            << c.what << ": " << shown.toStdString();
        EXPECT_EQ(messages()[0].second, MessageIcon::Exclamation) << c.what;
    }
    EXPECT_EQ(readWholeFile(blocker), "kept");
    EXPECT_EQ(readWholeFile(locked + "/page.txt"), "kept");
    // Entries of a folder without write permission cannot be deleted, so it is given back for the
    // cleanup.
    chmod(locked.c_str(), 0755);
}

}  // namespace
}  // namespace quillora::test
