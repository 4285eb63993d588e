// SPDX-License-Identifier: GPL-2.0-or-later
// The settings store and LoadSettings/SaveSettings, on INI files in temporary folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "fake_seams.h"
#include "program.h"
#include "settings.h"
#include "settings_store.h"

using namespace quillora;

namespace {

// Follows settings from the text in an INI file through SettingsStore into a Program and back,
// along with the number texts used on the way. The store tests deal in names and raw text, while
// the SettingsTest fixture builds a store and a program on temporary folders and runs LoadSettings
// and SaveSettings on them. Files are often written or read by QSettings or as raw bytes instead
// of by the store, so an error that the store's reader and writer share still shows. One table of
// broken files serves both levels.
const std::string Sep(1, QDir::separator().toLatin1());

// The keys of the section exactly as the file spells them.
QStringList fileKeys(const QString& file) {
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup("Quillora");
    return ini.childKeys();
}

// Entries put straight into the file, spelled as given, bypassing the store.
void writeRaw(const QString& file, const std::vector<std::pair<QString, QString>>& entries) {
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup("Quillora");
    // QSettings quotes and escapes where a text needs it, so a value with a comma stays one text.
    for (const auto& [name, value] : entries) ini.setValue(name, value);
    ini.endGroup();
    // Puts the entries on disk, where the store that is opened next looks for them.
    ini.sync();
}

// Makes the missing folders first and replaces what the file held. A failed ASSERT_TRUE here ends
// only this helper: the calling test is marked as failed but runs on.
void writeBytes(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const char GarbageBytes[] = "\x00\xff\xfe[[[=\n\x01\x02\\\n=\"unterminated\n[Quillora\n\x7f\xc3(\n";
// The length is given because the bytes begin with a zero, at which a plain C string would end.
// The 1 taken off is the zero the compiler adds to the literal.
const QByteArray Garbage(GarbageBytes, sizeof GarbageBytes - 1);

// The longest front part that makes a number counts and the rest is dropped; with no such part the
// result is 0. So "12,5" stops at the comma and gives 12, "1e" gives 1 because the exponent has no
// digits, and "- 1" gives 0 because the sign must touch its digit.
TEST(NumberTexts, LeadingNumber) {
    const std::vector<std::pair<QString, double>> cases{
        {"12abc", 12}, {"abc", 0},  {"", 0},     {"-1", -1},      {".6", .6},    {"  42 ", 42},
        {"\t3", 3},    {"+7", 7},   {"12,5", 12}, {"1.5e2x", 150}, {"&H10", 0},  {"-", 0},
        {".", 0},      {"- 1", 0},  {"0.25", .25}, {"1e", 1},       {"16767215", 16767215},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << text.toStdString();
}

// The whole text, apart from spaces around it, must be one number, which may have a fraction: ".6"
// passes and "12abc" does not. Giving nothing instead of 0 lets a caller tell a bad text from a
// stored zero.
TEST(NumberTexts, WholeNumber) {
    const std::vector<std::pair<QString, std::optional<double>>> cases{
        {" 15 ", 15},          {"17280", 17280}, {"-1", -1},          {".6", .6},           {"12abc", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(wholeNumber(text), expected) << text.toStdString();
}

// A fraction is written without the zero before its point, so .6 becomes ".6" and -.5 becomes
// "-.5".
TEST(NumberTexts, StoredTextsReadBack) {
    const std::vector<std::pair<double, QString>> cases{
        {1440, "1440"}, {.6, ".6"},   {-1, "-1"},        {12.5, "12.5"}, {0, "0"},
        {-.5, "-.5"},   {1.25, "1.25"}, {17280, "17280"}, {13824.9, "13824.9"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText(value), text);
        // Compares exactly, not nearly: the text must carry enough digits to give the same double
        // again.
        EXPECT_EQ(wholeNumber(numberText(value)), value) << text.toStdString();
    }
    EXPECT_EQ(flagText(true), "-1");
    EXPECT_EQ(flagText(false), "0");
    // On is whatever has a leading number other than 0, so " -1x" is on through its -1 and "abc"
    // is off through its 0.
    for (const auto& [text, on] : std::vector<std::pair<QString, bool>>{
             {"-1", true}, {"0", false}, {"", false}, {"1", true}, {"abc", false}, {" -1x", true}})
        EXPECT_EQ(flagValue(text), on) << text.toStdString();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // Built from tmp, which therefore has to be declared first. Neither the file nor its two
    // folders exist when a test starts.
    QString ini = tmp.filePath("config/Velquin/Quillora.ini");
};

TEST_F(SettingsStoreTest, DefaultFileIsUnderVelquin) {
    // Only the end is compared, since the folders before it depend on the machine and the user.
    EXPECT_TRUE(SettingsStore::defaultFile().endsWith("Velquin/Quillora.ini")) << SettingsStore::defaultFile().toStdString();
}

TEST_F(SettingsStoreTest, ValuesComeBackAsTheSameText) {
    const QStringList values{"12,5",   "a, b,c", "C:\\quillora\\", "\\", "",      " lead", "trail ", "@at",
                             "\"q\"", "x=y",    ";semi",          "#h", "ünï ΑΩ", "1440",  "-1",     "[Quillora]"};
    {
        // The inner block ends this store before the next one opens, so the values below can come
        // only from the file.
        SettingsStore store(ini);
        for (int i = 0; i < values.size(); ++i) store.write(QString("Value%1").arg(i), values[i]);
        store.flush();
    }
    SettingsStore again(ini);
    for (int i = 0; i < values.size(); ++i) {
        // Written as "Value0" and asked for as "VALUE0": names match without regard to case after
        // a reload too.
        auto read = again.read(QString("VALUE%1").arg(i));
        ASSERT_TRUE(read.has_value()) << i;
        EXPECT_EQ(*read, values[i]) << i;
    }
    // A name never written gives nothing, unlike the empty text among the values, which comes back
    // as a present entry.
    EXPECT_EQ(again.read("Value99"), std::nullopt);
}

TEST_F(SettingsStoreTest, NamesDifferingInCaseAreOneEntry) {
    writeBytes(ini, "[Quillora]\nreportname=old.rpt\nPRINTRIGHTMARGIN=.9\nDecimal=12,5\nKeep=1\n[Other]\nVersesPerPage=3\n");
    SettingsStore store(ini);
    EXPECT_EQ(store.read("Reportname"), "old.rpt");
    EXPECT_EQ(store.read("PrintRightMargin"), ".9");
    EXPECT_EQ(store.read("decimal"), "12,5");  // typed by hand, unquoted
    EXPECT_EQ(store.read("VersesPerPage"), std::nullopt);  // another section

    // Two spellings of one name are written in turn. The last write decides both the text and the
    // spelling, so the entry ends as Reportname with "b.rpt".
    store.write("ReportName", "a.rpt");
    store.write("PrintRightmargin", ".6");
    store.write("Reportname", "b.rpt");
    EXPECT_EQ(store.read("REPORTNAME"), "b.rpt");
    store.flush();

    QStringList keys = fileKeys(ini);
    keys.sort();
    // The written names replaced the file's "reportname" and "PRINTRIGHTMARGIN" instead of joining
    // them, while Decimal and Keep, which nobody wrote, kept their spelling. The list is sorted
    // first so that the order in the file does not matter.
    EXPECT_EQ(keys, (QStringList{"Decimal", "Keep", "PrintRightmargin", "Reportname"}));
    SettingsStore again(ini);
    EXPECT_EQ(again.read("reportNAME"), "b.rpt");
    EXPECT_EQ(again.read("printrightmargin"), ".6");
    QSettings other(ini, QSettings::IniFormat);
    // Rewriting the file must carry over sections the store does not serve.
    EXPECT_EQ(other.value("Other/VersesPerPage").toString(), "3");
}

TEST_F(SettingsStoreTest, FlushWritesOnlyWhatChangedAndTriesAgainAfterAFailure) {
    // Spaced as no writer of ours would: a rewrite would show.
    const QByteArray handMade = "[Quillora]\nKeep = 1\nkeep = 1\n";
    writeBytes(ini, handMade);
    auto bytes = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        SettingsStore store(ini);
        store.flush();  // two spellings of one name are made one
        // The later of the two spellings is the one that stays. The flush had to write here
        // although write was never called.
        EXPECT_EQ(fileKeys(ini), QStringList{"keep"});
    }
    // Starts again from a file with a single spelling, so the merging above can no longer be a
    // reason to write.
    writeBytes(ini, "[Quillora]\nKeep = 1\n");
    SettingsStore store(ini);
    // The text is the one already stored, so the flush succeeds without writing; the spaces around
    // "=" still being there proves it.
    store.write("Keep", "1");
    EXPECT_EQ(store.flush(), std::nullopt);
    EXPECT_EQ(bytes(ini), QByteArray("[Quillora]\nKeep = 1\n"));
    store.write("Keep", "2");
    EXPECT_EQ(store.flush(), std::nullopt);
    // A new store reads the file itself, not what the first one holds in memory.
    EXPECT_EQ(SettingsStore(ini).read("keep"), "2");

    // The folder part of this path is made as an ordinary file next, so neither the folder nor the
    // INI file in it can be created.
    const QString blocked = tmp.filePath("plain/Quillora.ini");
    writeBytes(tmp.filePath("plain"), "not a folder");
    SettingsStore later(blocked);
    later.write("VersesPerPage", "5");
    EXPECT_NE(later.flush(), std::nullopt);
    QFile::remove(tmp.filePath("plain"));
    QDir().mkpath(tmp.filePath("plain"));
    // No write comes between the two flushes: an entry that could not be saved has to stay pending
    // until a flush succeeds.
    EXPECT_EQ(later.flush(), std::nullopt);
    EXPECT_EQ(SettingsStore(blocked).read("VersesPerPage"), "5");
}

// An INI path with something wrong at it. The function in make sets up the obstacle inside the
// given temporary folder and returns the path, so each test that goes through the table gets its
// own copy.
struct BrokenFile {
    const char* label;
    std::function<QString(const QTemporaryDir&)> make;  // gives the INI file name
    bool writable;
    QString failure = {};  // what flush tells, after the file's name
};

// Only the first can be written: its content is damaged, but the path is an ordinary file. In the
// other two the path itself is a folder or leads through a file.
const std::vector<BrokenFile> brokenFiles{
    {"garbage",
     [](const QTemporaryDir& dir) {
         QString f = dir.filePath("garbage.ini");
         writeBytes(f, Garbage);
         return f;
     },
     true},
    {"a folder",
     [](const QTemporaryDir& dir) {
         QDir().mkpath(dir.filePath("folder.ini"));
         return dir.filePath("folder.ini");
     },
     false, " is a folder."},
    {"inside a file",
     [](const QTemporaryDir& dir) {
         writeBytes(dir.filePath("plain"), "not a folder");
         return dir.filePath("plain/Quillora.ini");
     },
     false, " cannot be written."},
};

// Whether a file can be written: a failure names the file and what is wrong with it.
std::optional<QString> expectedFailure(const BrokenFile& broken, const QString& file) {
    // Nothing is also what a successful flush returns, so callers compare both outcomes with a
    // single EXPECT_EQ.
    if (broken.writable) return std::nullopt;
    return "The settings file " + file + broken.failure;
}

TEST_F(SettingsStoreTest, BrokenFilesReadAsEmptyAndTellWhyTheyCannotBeWritten) {
    for (const auto& broken : brokenFiles) {
        SCOPED_TRACE(broken.label);
        const QString file = broken.make(tmp);
        SettingsStore store(file);
        EXPECT_EQ(store.read("VersesPerPage"), std::nullopt);
        store.write("VersesPerPage", "5");
        // Read before the flush, so the value comes from memory: a store keeps working for the run
        // even when its file cannot be written.
        EXPECT_EQ(store.read("versesperpage"), "5");
        EXPECT_EQ(store.flush(), expectedFailure(broken, file));
        // Asks the file through a new store: the value is there only if the flush could write it.
        EXPECT_EQ(SettingsStore(file).read("VersesPerPage"), broken.writable ? std::optional<QString>("5") : std::nullopt);
    }
}

// A Program on temporary folders: the INI file, the current folder and the user data folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(tmp.filePath("current"));
        QDir().mkpath(tmp.filePath("user"));
        current = tmp.filePath("current").toStdString();
        user = tmp.filePath("user").toStdString();
    }

    // Starts a new run of the program on the given file. The reference it returns, like the ones
    // from earlier calls, is good only until the next load.
    Program& load(const QString& file) {
        // The old program was given the old store, so it has to go before the store is replaced on
        // the next line.
        program.reset();
        store = std::make_unique<SettingsStore>(file);
        // The current and user folders were made in SetUp; the system folder is only named, not
        // created.
        program = std::make_unique<Program>(
            Seams{messages, screen, help, *store, dialogs, Places{current, user, tmp.filePath("system").toStdString()}});
        LoadSettings(*program);
        return *program;
    }
    Program& load() { return load(ini); }

    // What a program holds after loading a store that has nothing usable in it. Both an empty
    // store and the broken files are checked against it.
    void expectDefaults(const Program& p) {
        EXPECT_EQ(p.window.top, 0);
        EXPECT_EQ(p.window.left, 0);
        // Comes to 17280, and the height below to 13824.
        EXPECT_EQ(p.window.width, 1280 * 15 * 0.9);
        EXPECT_EQ(p.window.height, 1024 * 15 * 0.9);
        EXPECT_EQ(p.VersesPerPage, 10);
        EXPECT_EQ(p.Path, user + Sep);
        std::array<long long, QueryStyleCount> colors{};
        for (size_t i = 0; i < QueryStyleCount; ++i) {
            const TextStyle& query = p.prefs.QueryStyles[i];
            EXPECT_TRUE(query.bold);
            EXPECT_TRUE(query.underline);
            EXPECT_FALSE(query.italic);
            EXPECT_FALSE(query.strikethrough);
            EXPECT_EQ(query.fontSize, 13);
            // Gathered first and compared as one array, so a failure shows all the colours
            // together. The array type with 7 below also stops compiling if QueryStyleCount
            // changes.
            colors[i] = query.color;
        }
        EXPECT_EQ(colors, (std::array<long long, 7>{255, 16711680, 4227200, 65280, 128, 3278280, 12615808}));
        EXPECT_EQ(p.prefs.NoteHeight, 73);
        EXPECT_EQ(p.prefs.ReportName, "12normal.rpt");
        EXPECT_EQ(p.prefs.PrintRightmargin, .6);
        EXPECT_EQ(p.prefs.NumIndexItems, 50);
        for (const Bookmark& mark : p.BookmarkTable) {
            EXPECT_TRUE(mark.text.isEmpty());
            EXPECT_EQ(mark.book, 0);
            EXPECT_EQ(mark.chapter, 0);
            EXPECT_EQ(mark.verse, 0);
        }
    }

    // Declared first because ini is built from it. Members are destroyed in reverse order, so the
    // folder is removed only after the store and the program are gone.
    QTemporaryDir tmp;
    QString ini = tmp.filePath("config/Quillora.ini");
    std::string current, user;
    // The fakes stand before program, so they are still there while it is destroyed.
    FakeMessages messages;
    FakeScreen screen;
    FakeHelpViewer help;
    FakeCommonDialog dialogs;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Program> program;  // after store: goes first
};

// The text in what names the style in a failure, since the same lines serve the main, note, index
// and query styles.
void expectSameStyle(const TextStyle& a, const TextStyle& b, const std::string& what) {
    EXPECT_EQ(a.fontName, b.fontName) << what;
    EXPECT_EQ(a.fontSize, b.fontSize) << what;
    EXPECT_EQ(a.color, b.color) << what;
    EXPECT_EQ(a.bold, b.bold) << what;
    EXPECT_EQ(a.underline, b.underline) << what;
    EXPECT_EQ(a.italic, b.italic) << what;
    EXPECT_EQ(a.strikethrough, b.strikethrough) << what;
}

// Leaves out NoteHeight, which loads as 73 whatever was stored and is checked by the tests
// themselves. A field added to Preferences needs a line here, or its way through the file goes
// unchecked.
void expectSamePrefs(const Preferences& a, const Preferences& b) {
    expectSameStyle(a.MainStyle, b.MainStyle, "main");
    EXPECT_EQ(a.BackColor, b.BackColor);
    expectSameStyle(a.NoteStyle, b.NoteStyle, "note");
    EXPECT_EQ(a.NoteBackColor, b.NoteBackColor);
    expectSameStyle(a.IndexStyle, b.IndexStyle, "index");
    for (size_t i = 0; i < QueryStyleCount; ++i)
        expectSameStyle(a.QueryStyles[i], b.QueryStyles[i], "query " + std::to_string(i));
    EXPECT_EQ(a.PrintFontSize, b.PrintFontSize);
    EXPECT_EQ(a.PrintPaperMarginSize, b.PrintPaperMarginSize);
    EXPECT_EQ(a.NumPagesToPrint, b.NumPagesToPrint);
    EXPECT_EQ(a.ReportName, b.ReportName);
    EXPECT_EQ(a.NumIndexItems, b.NumIndexItems);
    EXPECT_EQ(a.OptionNumPagesToPrint, b.OptionNumPagesToPrint);
    EXPECT_EQ(a.PrintLeftmargin, b.PrintLeftmargin);
    EXPECT_EQ(a.PrintRightmargin, b.PrintRightmargin);
    EXPECT_EQ(a.PrintTopmargin, b.PrintTopmargin);
    EXPECT_EQ(a.PrintBottommargin, b.PrintBottommargin);
}

// Every entry away from its default, every flag turned over.
Preferences changedPrefs() {
    Preferences p;
    // The comma in the font name is deliberate test matter: unquoted, the INI format would take it
    // as the mark between two values of a list.
    p.MainStyle = {"DejaVu Serif, Book", 9.5, 65280, true, true, true, false};
    p.BackColor = 16777215;
    p.NoteStyle = {"Liberation Sans", 14, 0, false, true, true, false};
    p.NoteBackColor = 12632256;
    // Differs from 73, so a load that took the stored height would show.
    p.NoteHeight = 40;
    // The index style has no colour in the store: it keeps its default.
    p.IndexStyle = {"Noto Sans", 8.25, 0, true, true, true, false};
    // Size and colour differ for each index and the flags follow different patterns, so styles
    // stored under a wrong number show up. Index 6 gets size 14.5, colour 6001, and all flags but
    // the third.
    for (size_t i = 0; i < QueryStyleCount; ++i)
        p.QueryStyles[i] = {QString("Query Font %1").arg(i), 8.5 + static_cast<double>(i),
                            static_cast<long long>(i) * 1000 + 1, i % 2 == 0, i % 3 == 0, i % 2 == 1, i >= 4};
    p.PrintFontSize = 10.5;
    p.PrintPaperMarginSize = 2;
    p.NumPagesToPrint = 7;
    p.ReportName = "10bold.rpt";
    p.NumIndexItems = 99;
    p.OptionNumPagesToPrint = -1;
    p.PrintLeftmargin = .25;
    p.PrintRightmargin = .5;
    p.PrintTopmargin = .75;
    p.PrintBottommargin = 1.25;
    return p;
}

TEST_F(SettingsTest, EmptyStoreGivesDefaults) {
    expectDefaults(load());
    // The defaults exist both in a new Preferences and in what LoadSettings gives for missing
    // entries; this keeps the two in agreement.
    expectSamePrefs(program->prefs, Preferences{});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsTest, EverySettingComesBackWhateverTheCaseOfItsName) {
    Program& saved = load();
    saved.prefs = changedPrefs();
    saved.VersesPerPage = 24;
    saved.Path = "/srv/bibles, old/";
    // Values that must not reach the file: the placement saved is the one currentPlacement
    // reports, so the width stored below is 9000 and not 3.
    saved.window = {1, 2, 3, 4};
    saved.currentPlacement = [] { return WindowPlacement{150, 300, 9000, 6000.5}; };
    // Fills only the even slots, so the free odd ones between them are tested as well. Slot 40
    // gets book 41, chapter 41 and verse 81, and the text has a comma and backslashes, which the
    // INI format must quote or escape.
    for (size_t i = 0; i < BookmarkSlots; i += 2)
        saved.BookmarkTable[i] = {QString("Mark %1, \\x\\").arg(i), static_cast<long long>(i % 66 + 1),
                                  static_cast<long long>(i + 1), static_cast<long long>(2 * i + 1)};
    // Copies, because saved refers to the program that is destroyed below.
    const Preferences prefs = saved.prefs;
    const auto bookmarks = saved.BookmarkTable;
    SaveSettings(saved);
    program.reset();

    // As the store holds them: decimal text without a leading zero, flags as -1/0, free slots 0.
    {
        SettingsStore written(ini);
        const std::vector<std::pair<const char*, QString>> texts{
            {"PrintLeftmargin", ".25"}, {"MainBold", "-1"},     {"NoteBold", "0"},        {"WindowWidth", "9000"},
            {"WindowHeight", "6000.5"}, {"BookmarkBook1", "0"}, {"BookmarkTEXT1", ""},    {"BookmarkVerse40", "81"},
            {"NoteHeight", "40"},       {"MainColor", "65280"}, {"QueryFontSize6", "14.5"}, {"VersesPerPage", "24"},
        };
        for (const auto& [name, text] : texts) EXPECT_EQ(written.read(name), text) << name;
    }

    // Taken from the file itself, so the three copies hold every entry that SaveSettings wrote,
    // not a list that has to be kept up here.
    const QStringList asWritten = fileKeys(ini);
    struct Spelling {
        const char* label;
        std::function<QString(const QString&)> spell;
    };
    const std::vector<Spelling> spellings{
        {"as written", [](const QString& n) { return n; }},
        {"upper case", [](const QString& n) { return n.toUpper(); }},
        {"lower case", [](const QString& n) { return n.toLower(); }},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.label);
        const QString file = tmp.filePath(QString("%1.ini").arg(spelling.label));
        {
            SettingsStore from(ini);
            std::vector<std::pair<QString, QString>> entries;
            // The name was just listed from this same file, so the store has a value for it and
            // the result can be used unchecked.
            for (const QString& name : asWritten) entries.emplace_back(spelling.spell(name), *from.read(name));
            // Written past the store, which would otherwise be free to settle the spelling itself.
            writeRaw(file, entries);
        }
        const Program& loaded = load(file);
        expectSamePrefs(loaded.prefs, [&] {
            Preferences expected = prefs;
            // The file holds 40, but a loaded program starts with 73.
            expected.NoteHeight = 73;
            return expected;
        }());
        EXPECT_EQ(loaded.prefs.NoteHeight, 73);
        EXPECT_EQ(loaded.VersesPerPage, 24);
        EXPECT_EQ(loaded.Path, "/srv/bibles, old/");
        EXPECT_EQ(loaded.window.top, 150);
        EXPECT_EQ(loaded.window.left, 300);
        EXPECT_EQ(loaded.window.width, 9000);
        EXPECT_EQ(loaded.window.height, 6000.5);
        // Goes through the free slots too: they have to come back empty and with zeros.
        for (size_t i = 0; i < BookmarkSlots; ++i) {
            EXPECT_EQ(loaded.BookmarkTable[i].text, bookmarks[i].text) << i;
            EXPECT_EQ(loaded.BookmarkTable[i].book, bookmarks[i].book) << i;
            EXPECT_EQ(loaded.BookmarkTable[i].chapter, bookmarks[i].chapter) << i;
            EXPECT_EQ(loaded.BookmarkTable[i].verse, bookmarks[i].verse) << i;
        }
    }
}

TEST_F(SettingsTest, SavedFileHoldsOneKeyPerName) {
    // Spellings that differ from the program's own, as another writer might leave them.
    writeRaw(ini, {{"REPORTNAME", "old.rpt"},
                   {"printrightmargin", "4"},
                   {"path", "/old/"},
                   {"Printfontsize", "30"},
                   {"versesperpage", "5"}});
    Program& p = load();
    EXPECT_EQ(p.VersesPerPage, 5);
    EXPECT_EQ(p.prefs.PrintFontSize, 30);
    p.prefs.ReportName = "new.rpt";
    SaveSettings(p);

    const QStringList keys = fileKeys(ini);
    QSet<QString> folded;
    // Two keys that differ only in case fold into one element, so the set would be smaller than
    // the list.
    for (const QString& key : keys) folded.insert(key.toCaseFolded());
    EXPECT_EQ(folded.size(), keys.size());
    // Path, window 4, VersesPerPage, query 7 x 7, bookmarks 41 x 4, print margins and size 5,
    // page 7, note 7 + NoteHeight, index 5, paper margin, pages, report, index items, option.
    EXPECT_EQ(keys.size(), 6 + 49 + 164 + 5 + 7 + 8 + 5 + 5);
    // The lookup is case-sensitive: saving puts the program's spelling in place of the file's even
    // where the value is unchanged, as with "printrightmargin", which held 4 before and after.
    for (const char* name : {"ReportName", "PrintRightmargin", "PrintTopmargin", "PrintBottommargin", "PrintFontSize",
                             "Path", "VersesPerPage", "NoteHeight", "BookmarkTEXT40", "QueryStrikeThru6"})
        EXPECT_TRUE(keys.contains(name)) << name;
    SettingsStore again(ini);
    EXPECT_EQ(again.read("Reportname"), "new.rpt");
    EXPECT_EQ(again.read("PrintRightMargin"), "4");
    EXPECT_EQ(again.read("PrintFontSize"), "30");
}

// One entry as it stands in the file, and what a program loaded from it must then hold.
struct StoredText {
    const char* name;
    QString text;
    std::function<void(const Program&)> check;
};

TEST_F(SettingsTest, StoredTextsAreReadByTheirKind) {
    // Window values need the whole text to be a number: " 300 " counts, while "12abc" leaves the
    // top at 0. Counts, colours and font sizes take the leading number, so "24 verses" gives 24
    // and "abc" gives 0. A number too large for its setting does not count either: 1e400 leaves
    // the default height, and 1e99 pages leave 50.
    const std::vector<StoredText> cases{
        {"VersesPerPage", "abc", [](const Program& p) { EXPECT_EQ(p.VersesPerPage, 0); }},
        {"VersesPerPage", "24 verses", [](const Program& p) { EXPECT_EQ(p.VersesPerPage, 24); }},
        // A negative page would stay empty for the whole run: a page of one verse instead.
        {"VersesPerPage", "-1", [](const Program& p) { EXPECT_EQ(p.VersesPerPage, 0); }},
        {"VersesPerPage", "-5", [](const Program& p) { EXPECT_EQ(p.VersesPerPage, 0); }},
        {"WindowTop", "12abc", [](const Program& p) { EXPECT_EQ(p.window.top, 0); }},
        {"WindowLeft", " 300 ", [](const Program& p) { EXPECT_EQ(p.window.left, 300); }},
        // A size that is not a number or not above 0 is absent: the window keeps its default size.
        {"WindowWidth", "abc", [](const Program& p) { EXPECT_EQ(p.window.width, 1280 * 15 * 0.9); }},
        {"WindowWidth", "0", [](const Program& p) { EXPECT_EQ(p.window.width, 1280 * 15 * 0.9); }},
        {"WindowWidth", "-9000", [](const Program& p) { EXPECT_EQ(p.window.width, 1280 * 15 * 0.9); }},
        {"WindowHeight", "", [](const Program& p) { EXPECT_EQ(p.window.height, 1024 * 15 * 0.9); }},
        {"WindowHeight", "-.5", [](const Program& p) { EXPECT_EQ(p.window.height, 1024 * 15 * 0.9); }},
        {"WindowHeight", "1e400", [](const Program& p) { EXPECT_EQ(p.window.height, 1024 * 15 * 0.9); }},
        {"WindowLeft", "-300", [](const Program& p) { EXPECT_EQ(p.window.left, -300); }},
        {"WindowHeight", "9000", [](const Program& p) { EXPECT_EQ(p.window.width, 1280 * 15 * 0.9); }},
        {"NumIndexItems", "12abc", [](const Program& p) { EXPECT_EQ(p.prefs.NumIndexItems, 12); }},
        {"MainColor", "255 red", [](const Program& p) { EXPECT_EQ(p.prefs.MainStyle.color, 255); }},
        {"MainFontSize", "9.5pt", [](const Program& p) { EXPECT_EQ(p.prefs.MainStyle.fontSize, 9.5); }},
        {"MainFontName", "", [](const Program& p) { EXPECT_EQ(p.prefs.MainStyle.fontName, ""); }},
        {"NoteBold", "abc", [](const Program& p) { EXPECT_FALSE(p.prefs.NoteStyle.bold); }},
        // Each flag reaches its own attribute, not a neighbour of the same default.
        {"MainItalic", "-1",
         [](const Program& p) {
             EXPECT_TRUE(p.prefs.MainStyle.italic);
             EXPECT_FALSE(p.prefs.MainStyle.underline);
         }},
        {"NoteUnderline", "-1",
         [](const Program& p) {
             EXPECT_TRUE(p.prefs.NoteStyle.underline);
             EXPECT_FALSE(p.prefs.NoteStyle.italic);
         }},
        {"IndexItalic", "-1",
         [](const Program& p) {
             EXPECT_TRUE(p.prefs.IndexStyle.italic);
             EXPECT_FALSE(p.prefs.IndexStyle.underline);
             EXPECT_FALSE(p.prefs.IndexStyle.bold);
         }},
        {"QueryBold3", "0",
         [](const Program& p) {
             // The number at the end of the name is the index counted from 0, so only style 3
             // changes. Style 2 and the other flag of style 3 keep their defaults.
             EXPECT_FALSE(p.prefs.QueryStyles[3].bold);
             EXPECT_TRUE(p.prefs.QueryStyles[2].bold);
             EXPECT_TRUE(p.prefs.QueryStyles[3].underline);
         }},
        {"NoteHeight", "20", [](const Program& p) { EXPECT_EQ(p.prefs.NoteHeight, 73); }},
        {"BookmarkBook7", "19th", [](const Program& p) { EXPECT_EQ(p.BookmarkTable[7].book, 19); }},
        {"BookmarkTEXT7", "Psalm 23",
         [](const Program& p) {
             EXPECT_EQ(p.BookmarkTable[7].text, "Psalm 23");
             EXPECT_TRUE(p.BookmarkTable[6].text.isEmpty());
         }},
        {"NumPagesToPrint", "1e99", [](const Program& p) { EXPECT_EQ(p.prefs.NumPagesToPrint, 50); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = \"" + c.text.toStdString() + "\"");
        // A new file for each row holds just this one entry, so whatever else the check looks at
        // is at its default.
        const QString file = tmp.filePath(QString("case%1.ini").arg(n++));
        writeRaw(file, {{c.name, c.text}});
        c.check(load(file));
    }
}

// One state of the stored path and the current folder. No stored text means there is no entry at
// all, and literal is used only when expected is Literal.
struct PathCase {
    const char* label;
    std::optional<QString> stored;
    std::vector<QString> filesInCurrent;
    std::vector<QString> foldersInCurrent;
    enum { User, Current, Literal } expected;
    std::string literal = {};
};

// A translation file in the current folder wins over a stored path, and a stored path over the
// user folder. File names match in any letter case, but a folder of that name does not count, nor
// does an .mdb file with an unknown name. The result ends in one separator, added only where it is
// missing: "/srv" becomes "/srv/".
TEST_F(SettingsTest, PathFollowsATranslationInTheCurrentFolder) {
    const std::vector<PathCase> cases{
        {"nothing stored", std::nullopt, {}, {}, PathCase::User},
        {"no separator", "/srv/bibles", {}, {}, PathCase::Literal, "/srv/bibles/"},
        {"separator kept", "/srv/bibles/", {}, {}, PathCase::Literal, "/srv/bibles/"},
        {"KJV.MDB here", "/srv/bibles/", {"KJV.MDB"}, {}, PathCase::Current},
        {"rsv.mdb, nothing stored", std::nullopt, {"rsv.mdb"}, {}, PathCase::Current},
        {"several here", "/srv", {"niv.mdb", "Darby.Mdb"}, {}, PathCase::Current},
        {"a folder named kjv.mdb", "/srv/bibles/", {}, {"kjv.mdb"}, PathCase::Literal, "/srv/bibles/"},
        {"other files", "/srv", {"kjv.txt", "holytext.mdb"}, {}, PathCase::Literal, "/srv/"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A translation file left from the row before would decide this one too.
        QDir(tmp.filePath("current")).removeRecursively();
        QDir here(tmp.filePath("current"));
        QDir().mkpath(here.path());
        for (const QString& name : c.filesInCurrent) writeBytes(here.filePath(name), "x");
        for (const QString& name : c.foldersInCurrent) QDir().mkpath(here.filePath(name));
        const QString file = tmp.filePath(QString("path%1.ini").arg(n++));
        if (c.stored) writeRaw(file, {{"PATH", *c.stored}});
        // The folder names from SetUp have no separator at the end, so it is added here; the
        // literal texts already have theirs.
        const std::string expected =
            c.expected == PathCase::User ? user + Sep : c.expected == PathCase::Current ? current + Sep : c.literal;
        EXPECT_EQ(load(file).Path, expected);
    }
}

TEST_F(SettingsTest, BrokenStoresGiveDefaultsAndSaveQuietly) {
    for (const auto& broken : brokenFiles) {
        SCOPED_TRACE(broken.label);
        const QString file = broken.make(tmp);
        Program& p = load(file);
        expectDefaults(p);
        // Changes a setting, so there is something new to save.
        p.VersesPerPage = 3;
        // The caller decides whether to tell the user.
        EXPECT_EQ(SaveSettings(p), expectedFailure(broken, file));
        // Holds for the failed saves as well: the reason comes back only as the return value, and
        // no message is shown.
        EXPECT_TRUE(messages.shown.empty());
    }
    // What survives of a damaged file is still read.
    const QString partial = tmp.filePath("partial.ini");
    // The good entry stands before the damage, so the broken lines that follow must not cost what
    // was already read.
    writeBytes(partial, "[Quillora]\nversesperpage=5\n" + Garbage);
    EXPECT_EQ(load(partial).VersesPerPage, 5);
}

}  // namespace
