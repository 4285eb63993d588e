// SPDX-License-Identifier: GPL-2.0-or-later
#include "startup.h"

#include <filesystem>
#include <QCoreApplication>

#include "main_records.h"
#include "program.h"
#include "settings.h"
#include "translation_files.h"
#include "translation_names.h"
#include "translation_switch.h"
#include "where_files_are.h"

namespace quillora {

void InitTables(Program& program) {
    program.QueryActive = false;
    program.TotalVerses = "31222";
    program.QueryTerms.fill(QString());
    program.QueryConnectors.fill("OR");
    program.TranslationTable = initialTranslationTable();
}

QString LocateHelpFile(const Places& places, const std::string& language) {
    const std::string name = "quillora.HLP";
    return QString::fromStdString(findHelpFile(places, name, language).value_or(name));
}

std::optional<LocatedTranslation> locateTranslation(const Program& program) {
    for (int entry = 0; entry < TranslationEntries; ++entry)
        if (auto found =
                locateAtStartup(program.TranslationTable[static_cast<size_t>(entry)], program.Path, program.places))
            return LocatedTranslation{entry, std::move(*found)};
    return std::nullopt;
}

void StartProgram(Program& program) {
    InitTables(program);
    LoadSettings(program);
    program.AppHelpFile = LocateHelpFile(program.places, program.interfaceLanguage);
    // Making the main window takes a while: the verse text of the file LoadDatabases will open
    // is read meanwhile.
    if (const auto first = locateTranslation(program))
        program.verseTexts.prefetch(pathToOpen(first->found, program.places));
}

namespace {

struct StartupTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::Startup)
};

void reportAssignError(Program& program, const std::exception& error) {
    program.messages.show(assignErrorMessage(error), MessageIcon::None);
}

// Runs one step of the opening sequence: a failure is reported and the next step runs.
template <typename Step>
bool assignStep(Program& program, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        reportAssignError(program, error);
    }
    return false;
}

std::string folderOf(const std::string& filePath) {
    return withTrailingSeparator(std::filesystem::path(filePath).parent_path().string());
}

}  // namespace

bool LoadDatabases(Program& program, const std::function<void()>& UpdateMenu,
                   const std::function<bool()>& makeFirstFile) {
    std::optional<std::string> located;
    auto first = locateTranslation(program);
    if (!first && makeFirstFile && makeFirstFile()) first = locateTranslation(program);
    if (first) {
        located = std::move(first->found);
        program.CurrentTranslation = first->entry;
    }
    if (program.CurrentTranslation == 4) program.CurrentTranslation = 0;

    // A bare name was found in the current folder; open it there.
    const std::string opened = located ? pathToOpen(*located, program.places) : std::string();
    // The folder, not the file: every reader of Path appends a file name to it.
    program.Path = located ? folderOf(opened) : std::string();
    SaveSettings(program);

    if (!located) {
        const QString folders = translationFolders(program.places);
        program.messages.show(StartupTexts::tr("Unable to load any Quillora Database [modern.mdb, niv.mdb, kjv.mdb, "
                                               "darby.mdb, rsv.mdb] in %1.\n\r\n\r")
                                      .arg(folders) +
                                  makeTranslationAdvice(program, "KJV.MDB"),
                              MessageIcon::Critical);
        program.messages.show(StartupTexts::tr("Make sure that there is at least one .MDB file in %1.").arg(folders),
                              MessageIcon::Critical);
        return false;
    }

    if (UpdateMenu) UpdateMenu();

    // A step whose object did not open is skipped: it could only repeat the same failure.
    MainRecords fresh;
    const bool workspaceOpen = assignStep(program, [&] { fresh.workspace = Workspace("Bible", "Admin", ""); });
    const bool databaseOpen =
        workspaceOpen && assignStep(program, [&] { fresh.database = fresh.workspace.openDatabase(opened, &program.verseTexts); });
    const bool tableOpen = databaseOpen && assignStep(program, [&] { fresh.records = fresh.database.openTable(); });
    const bool indexed = tableOpen && assignStep(program, [&] { fresh.records.setIndex("VerseIndex"); });
    if (indexed) assignStep(program, [&] { fresh.records.moveFirst(); });
    // What opened is kept: the program goes on with it.
    replaceMainRecords(program, std::move(fresh));
    if (tableOpen) tellIfNotesAreRefused(program, program.MainDatabase);
    program.TranslationTable[static_cast<size_t>(program.CurrentTranslation)].FileName = *located;
    refreshTranslationNames(program);
    return true;
}

void ReadVerseTextAhead(Program& program) {
    try {
        program.MainDatabase.readVerseTextAhead();
    } catch (const std::exception&) {
        // Read again, and told, by the find that needs the text.
    }
}

}  // namespace quillora
