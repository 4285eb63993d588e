// SPDX-License-Identifier: GPL-2.0-or-later
#include "mode_switch.h"

#include <QCoreApplication>
#include <filesystem>

#include "main_records.h"
#include "program.h"
#include "translation_files.h"
#include "where_files_are.h"

namespace quillora {

QString missingTranslationMessage(const Program& program, const std::string& fileName) {
    // The entry may hold the path where the file was found before: the name is what is sought.
    const std::string name = std::filesystem::path(fileName).filename().string();
    return QCoreApplication::translate("quillora::ModeSwitch", "%1 is not in %2.\r\n\r\n")
               .arg(QString::fromStdString(name), translationFolders(program.places)) +
           makeTranslationAdvice(program, name) + contactSentence(program);
}

namespace {

// The file in use is reopened while it exists, so that a copy of the same translation elsewhere
// never takes its place between two modes (its notes would seem lost).
std::optional<std::string> fileToReopen(const Program& program) {
    if (program.MainDatabase.isOpen() && FileExists(program.MainDatabase.path(), program.places.currentFolder))
        return program.MainDatabase.path();
    return FindTranslationFile(program.TranslationTable, program.CurrentTranslation, program.places);
}

bool reopen(Program& program, bool asTable) {
    const auto found = fileToReopen(program);
    if (!found) {
        const auto& entry = program.TranslationTable[static_cast<size_t>(program.CurrentTranslation)];
        program.messages.show(missingTranslationMessage(program, entry.FileName), MessageIcon::Information);
        return false;
    }
    // Opened in full before anything is closed.
    MainRecords opened;
    opened.workspace = Workspace("Bible", "Admin", "");
    opened.database = opened.workspace.openDatabase(pathToOpen(*found, program.places), &program.verseTexts);
    if (asTable) {
        opened.records = opened.database.openTable();
        opened.records.setIndex("VerseIndex");
    } else {
        opened.records = opened.database.openDynaset();
    }
    replaceMainRecords(program, std::move(opened));
    return true;
}

}  // namespace

bool SwitchToTableMode(Program& program) {
    if (program.StartingUp) return false;
    return reopen(program, true);
}

bool SwitchToFindMode(Program& program) { return reopen(program, false); }

}  // namespace quillora
