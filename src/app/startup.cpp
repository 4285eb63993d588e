#include "startup.h"

#include <filesystem>

#include "program.h"
#include "settings.h"
#include "translation_files.h"

namespace quillora {

void InitTables(Program& program) {
    program.QueryActive = false;
    program.TotalVerses = "31222";
    program.QueryTerms.fill(QString());
    program.QueryConnectors.fill("OR");
    program.TranslationTable = initialTranslationTable();
}

QString LocateHelpFile(const Places& places) {
    const std::string name = "quillora.HLP";
    const auto found = lastExisting({name, joinPath(places.currentFolder, name), joinPath(places.userFolder, name),
                                     joinPath(places.systemFolder, name), joinPath(places.userFolder, name),
                                     joinPath(places.systemFolder, name)},
                                    places.currentFolder);
    return QString::fromStdString(found.value_or(name));
}

void StartProgram(Program& program) {
    InitTables(program);
    LoadSettings(program);
    program.AppHelpFile = LocateHelpFile(program.places);
}

namespace {

void reportAssignError(Program& program, const DbError& error) {
    program.messages.show("Database Assign Error: " + QString::fromStdString(error.what()), MessageIcon::None);
}

// Runs one step of the opening sequence: a failure is reported and the next step runs.
template <typename Step>
bool assignStep(Program& program, Step step) {
    try {
        step();
        return true;
    } catch (const DbError& error) {
        reportAssignError(program, error);
    } catch (const std::exception& error) {
        reportAssignError(program, DbError(dberr::Engine, error.what()));
    }
    return false;
}

// The file to open for a name the searches found: a relative name lies in the current folder.
std::string pathToOpen(const std::string& found, const Places& places) {
    const std::string real = resolvePath(found, places.currentFolder).value_or(found);
    return std::filesystem::path(real).is_absolute() ? real : joinPath(places.currentFolder, real);
}

std::string folderOf(const std::string& filePath) {
    return withTrailingSeparator(std::filesystem::path(filePath).parent_path().string());
}

}  // namespace

bool LoadDatabases(Program& program, const std::function<void()>& UpdateMenu) {
    std::optional<std::string> located;
    for (int entry = 0; entry < TranslationEntries && !located; ++entry) {
        located = locateAtStartup(program.TranslationTable[static_cast<size_t>(entry)], program.Path, program.places);
        if (located) program.CurrentTranslation = entry;
    }
    if (program.CurrentTranslation == 4) program.CurrentTranslation = 0;

    // A bare name was found in the current folder; open it there.
    const std::string opened = located ? pathToOpen(*located, program.places) : std::string();
    // The folder, not the file: every reader of Path appends a file name to it.
    program.Path = located ? folderOf(opened) : std::string();
    SaveSettings(program);

    if (!located) {
        program.messages.show("Unable to load any Quillora Database [modern.mdb, niv.mdb, kjv.mdb, darby.mdb, "
                              "rsv.mdb]. Download your copy from " +
                                  program.DownloadSiteAddress +
                                  "\n\r\n\rAfter you get it, unzip it into the same directory as quillora.exe",
                              MessageIcon::Critical);
        program.messages.show("Make sure that there is at least one .MDB file in the same directory as quillora.EXE",
                              MessageIcon::Critical);
        return false;
    }

    if (UpdateMenu) UpdateMenu();

    // A step whose object did not open is skipped: it could only repeat the same failure.
    const bool workspaceOpen = assignStep(program, [&] { program.MainWorkspace = Workspace("Bible", "Admin", ""); });
    const bool databaseOpen =
        workspaceOpen && assignStep(program, [&] { program.MainDatabase = program.MainWorkspace.openDatabase(opened); });
    const bool tableOpen =
        databaseOpen && assignStep(program, [&] { program.MainRecordset = program.MainDatabase.openTable(); });
    const bool indexed = tableOpen && assignStep(program, [&] { program.MainRecordset.setIndex("VerseIndex"); });
    if (indexed) assignStep(program, [&] { program.MainRecordset.moveFirst(); });
    program.TranslationTable[static_cast<size_t>(program.CurrentTranslation)].FileName = *located;
    return true;
}

QString missingTranslationMessage(const Program& program, const QString& fileName, const QString& exeName) {
    return fileName + " is not in the same directory as " + exeName + ". Get your free copy from " +
           program.DownloadSiteAddress + "\r\n\r\nContact " + program.SupportMailAddress +
           " for more info if needed.";
}

namespace {

// The file in use is reopened while it exists, so that a copy of the same translation elsewhere
// never takes its place between two modes (its notes would seem lost).
std::optional<std::string> fileToReopen(const Program& program) {
    if (program.MainDatabase.isOpen() && FileExists(program.MainDatabase.path(), program.places.currentFolder))
        return program.MainDatabase.path();
    return FindTranslationFile(program.TranslationTable, program.CurrentTranslation, program.places);
}

bool reopen(Program& program, bool asTable, const QString& exeName) {
    const auto found = fileToReopen(program);
    if (!found) {
        const auto& entry = program.TranslationTable[static_cast<size_t>(program.CurrentTranslation)];
        program.messages.show(missingTranslationMessage(program, QString::fromStdString(entry.FileName), exeName),
                              MessageIcon::Information);
        return false;
    }
    program.MainRecordset.close();
    program.MainDatabase.close();
    program.MainWorkspace.close();
    program.MainWorkspace = Workspace("Bible", "Admin", "");
    program.MainDatabase = program.MainWorkspace.openDatabase(pathToOpen(*found, program.places));
    if (asTable) {
        program.MainRecordset = program.MainDatabase.openTable();
        program.MainRecordset.setIndex("VerseIndex");
    } else {
        program.MainRecordset = program.MainDatabase.openDynaset();
    }
    return true;
}

}  // namespace

bool SwitchToTableMode(Program& program) {
    if (program.StartingUp) return false;
    return reopen(program, true, "quillora.exe");
}

bool SwitchToFindMode(Program& program) { return reopen(program, false, "quillora.EXE"); }

}  // namespace quillora
