// SPDX-License-Identifier: GPL-2.0-or-later
// The messages about a missing translation file name the folders really searched and commands
// that make the file: typed as the message gives them, they do.
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "mode_switch.h"
#include "reading_window.h"
#include "translation_switch.h"

namespace quillora::test {
namespace {

// The indented lines of the message: the commands, in order.
QStringList commandsIn(const QString& message) {
    QStringList commands;
    for (const QString& line : message.split(QRegularExpression("[\r\n]+")))
        if (line.startsWith("    ")) commands.append(line.trimmed());
    return commands;
}

// Runs a command as a shell would, quillora-import being the one built with the tests; gives
// its standard output, or fails the test.
QString run(const QString& command) {
    QString line = command;
    const QString tool = QStringLiteral("quillora-import ");
    if (line.startsWith(tool)) line = QStringLiteral(QUILLORA_IMPORT_TOOL " ") + line.mid(tool.size());
    QProcess shell;
    shell.start("/bin/sh", {"-c", line});
    EXPECT_TRUE(shell.waitForFinished(120000)) << command.toStdString();
    EXPECT_EQ(shell.exitCode(), 0) << command.toStdString() << "\n" << shell.readAllStandardError().toStdString();
    return QString::fromUtf8(shell.readAllStandardOutput());
}

TEST(MissingFileMessages, TheCommandsGivenMakeTheMissingFile) {
    TestProgram t;
    // A user folder that does not exist yet, with a blank in its name.
    t.program->places.userFolder = t.root.path() + "/my data/quillora";
    const std::string folders =
        t.currentFolder + "/, " + t.root.path() + "/my data/quillora/ or " + t.systemFolder + "/";
    for (const std::string name : {"KJV.MDB", "DARBY.MDB"}) {
        SCOPED_TRACE(name);
        const QString message = missingTranslationMessage(*t.program, name);
        EXPECT_TRUE(message.startsWith(QString::fromStdString(name + " is not in " + folders + ".\r\n\r\n")))
            << message.toStdString();
        EXPECT_FALSE(message.contains("quillora.exe", Qt::CaseInsensitive));
        EXPECT_FALSE(message.contains('@')) << "no support address is set";
        QStringList commands = commandsIn(message);
        ASSERT_FALSE(commands.isEmpty()) << message.toStdString();
        for (QString command : commands) {
            if (command.contains("MODULE")) {
                // The list's first column names the modules installed.
                const QString list = run("quillora-import sword --list");
                const QString module = list.section('\n', 0, 0).section(' ', 0, 0);
                if (module.isEmpty()) GTEST_SKIP() << "no SWORD module is installed";
                command.replace("MODULE", module);
            }
            run(command);
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(t.program->places.userFolder + "/" + name));
    }
}

TEST(MissingFileMessages, TheMessagesNameNoOtherSystemAndNoAddressNoMailReaches) {
    TestProgram t;
    StartProgram(*t.program);
    const QString texts[] = {missingTranslationMessage(*t.program, "RSV.MDB"), pluginMessage(*t.program)};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        for (const char* untrue : {"quillora.exe", "c:\\", "d:\\", "unzip", "same directory", "quillora.example", "@"})
            EXPECT_FALSE(text.contains(untrue, Qt::CaseInsensitive)) << untrue;
    }
    // With no translation anywhere, both messages at the start name the folders searched.
    frmMain window(*t.program);
    EXPECT_FALSE(window.load());
    ASSERT_EQ(t.messages.shown.size(), 2u);
    for (const auto& [text, icon] : t.messages.shown) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QString::fromStdString(t.userFolder + "/")));
        for (const char* untrue : {"quillora.exe", "c:\\", "unzip", "same directory", "@"})
            EXPECT_FALSE(text.contains(untrue, Qt::CaseInsensitive)) << untrue;
    }
}

}  // namespace
}  // namespace quillora::test
