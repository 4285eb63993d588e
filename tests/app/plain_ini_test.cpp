// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file read and written as plain text, and read by the INI reader of earlier versions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "plain_ini.h"
#include "settings_store.h"

using namespace quillora;

namespace {

class PlainIniTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString ini = tmp.filePath("Velquin/Quillora.ini");

    void writeBytes(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(ini).path());
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes() {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A value the INI reader would decode as an object of some type is the text it holds; decoded,
// "@Variant(" with a large count asks for gigabytes before it finds the data is not there.
TEST_F(PlainIniTest, ValuesThatLookLikeEncodedObjectsAreTheirText) {
    struct Case {
        const char* name;
        QByteArray stored;  // as it stands after "=" in the file
        QString read;
    };
    const Case cases[] = {
        {"Number", QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)"),
         QString("@Variant(") + QChar(0) + QChar(0) + QChar(0) + QChar(2) + QChar(0) + QChar(0) + QChar(0) +
             QChar(0) + QChar(5) + ")"},
        {"HugeList", QByteArray("@Variant(\\0\\0\\0\\t\\0\\xff\\xff\\xff\\xf0)"),
         QString("@Variant(") + QChar(0) + QChar(0) + QChar(0) + QChar('\t') + QChar(0) + QChar(0xff) +
             QChar(0xff) + QChar(0xff) + QChar(0xf0) + ")"},
        {"Bytes", "@ByteArray(Times New Roman)", "@ByteArray(Times New Roman)"},
        {"Rect", "@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
        {"Invalid", "@Invalid()", "@Invalid()"},
        {"Doubled", "@@at", "@at"},
        {"HandTyped", "12,5", "12,5"},
        {"Spaced", "a, b ,c", "a, b ,c"},
        {"Quoted", "\"12,5\"", "12,5"},
        {"Escaped", "\"C:\\\\q\\\\\" \\\"x\\\"", "C:\\q\\\"x\""},
        {"Comment", "1440 ; set by hand", "1440"},
        {"Blank", "", ""},
    };
    QByteArray file = "[Quillora]\n";
    for (const Case& c : cases) file += QByteArray(c.name) + "=" + c.stored + "\n";
    writeBytes(file);

    SettingsStore store(ini);
    for (const Case& c : cases) {
        const auto read = store.read(c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(*read, c.read) << c.name;
    }
}

// Values written by the store read back the same by the INI reader of earlier versions, and the
// other way round: the file stays one both can use, other sections included.
TEST_F(PlainIniTest, TheEarlierReaderAndWriterAgreeOnEveryText) {
    const QStringList values{"12,5",
                             "a, b,c",
                             "C:\\quillora\\",
                             " lead",
                             "trail ",
                             "@at",
                             "@@twice",
                             "@Variant(x)",
                             "@ByteArray(y)",
                             "\"q\"",
                             "x=y",
                             ";semi",
                             "#h",
                             "ünï ΑΩ 😀",
                             "tab\tline\nend\r",
                             QString("bell") + QChar(7) + "a" + QChar(1) + "F",
                             "[Quillora]",
                             "",
                             "-1"};
    {
        SettingsStore store(ini);
        for (int i = 0; i < values.size(); ++i) store.write(QString("Ours%1").arg(i), values[i]);
        ASSERT_EQ(store.flush(), std::nullopt);
    }
    {
        QSettings earlier(ini, QSettings::IniFormat);
        for (int i = 0; i < values.size(); ++i)
            EXPECT_EQ(earlier.value(QString("Quillora/Ours%1").arg(i)).toString(), values[i]) << i;
        for (int i = 0; i < values.size(); ++i) earlier.setValue(QString("Quillora/Theirs%1").arg(i), values[i]);
        earlier.setValue("Other/Kept", "3");
        earlier.setValue("Loose", "4");
    }
    SettingsStore again(ini);
    for (int i = 0; i < values.size(); ++i) {
        EXPECT_EQ(again.read(QString("Ours%1").arg(i)), values[i]) << i;
        EXPECT_EQ(again.read(QString("Theirs%1").arg(i)), values[i]) << i;
    }
    again.write("Ours0", "changed");
    ASSERT_EQ(again.flush(), std::nullopt);
    QSettings earlier(ini, QSettings::IniFormat);
    EXPECT_EQ(earlier.value("Quillora/Ours0").toString(), "changed");
    EXPECT_EQ(earlier.value("Other/Kept").toString(), "3");
    EXPECT_EQ(earlier.value("Loose").toString(), "4");
}

// Whatever the bytes, reading gives what could be read and never fails.
TEST(PlainIni, BrokenLinesAreSkipped) {
    const QByteArray file("\xef\xbb\xbf[Quillora]\n=no name\nno equals\n  Spaced  =  kept inside  \n"
                          "Continued=one\\\ntwo\n[Half\nKey=in Half\n[Quillora]\nLast=\"open quote\n");
    const IniEntries entries = parsePlainIni(file);
    EXPECT_EQ(entries.at("Quillora/Spaced"), "kept inside");
    EXPECT_EQ(entries.at("Quillora/Continued"), "onetwo");
    EXPECT_EQ(entries.at("Half/Key"), "in Half");
    EXPECT_EQ(entries.at("Quillora/Last"), "open quote");
    EXPECT_EQ(entries.count("Quillora/no equals"), 0u);
}

}  // namespace
