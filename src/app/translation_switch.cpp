// SPDX-License-Identifier: GPL-2.0-or-later
#include "translation_switch.h"

#include <QCoreApplication>

#include "error_text.h"
#include "mode_switch.h"
#include "program.h"
#include "translation_files.h"
#include "translation_names.h"
#include "where_files_are.h"

namespace quillora {

namespace {
// Moves the program to another translation file in stages: find the file, open it aside, then
// replace the main records. ChangeTranslation runs the stages and leaves at the first that fails,
// with a message shown and the current records untouched. findTranslationOrTell and
// openTranslation hold the first two stages, each usable without a switch.
struct TranslationSwitchTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::TranslationSwitch)
};
}  // namespace

QString pluginMessage(const Program& program) {
    return TranslationSwitchTexts::tr("The plugin requested has not been downloaded. Get your free copy from %1")
               .arg(program.DownloadSiteAddress) +
           contactSentence(program);
}

QString assignErrorMessage(const std::exception& error) {
    return TranslationSwitchTexts::tr("Database Assign Error: %1").arg(errorText(error));
}

void tellIfNotesAreRefused(Program& program, const Database& database) {
    std::optional<Message> why;
    // A failure while asking for the reason counts as having none: no message is shown.
    if (!ignoringErrors([&] { why = database.notesRefusal(); }) || !why) return;
    program.messages.show(
        TranslationSwitchTexts::tr("%1\r\n\r\nThe file is open for reading; notes cannot be saved in it.")
            .arg(messageText(*why)),
        MessageIcon::Exclamation);
}

OpenedTranslation openTranslation(Program& program, const std::string& found) {
    OpenedTranslation opened;
    opened.workspace = Workspace("Bible", "Admin", "");
    opened.database = opened.workspace.openDatabase(pathToOpen(found, program.places), &program.verseTexts);
    opened.records = opened.database.openTable();
    opened.records.setIndex("VerseIndex");
    opened.records.moveFirst();
    return opened;
}

std::optional<std::string> findTranslationOrTell(Program& program, int entry) {
    auto found = FindTranslationFile(program.TranslationTable, entry, program.places);
    if (!found) {
        // The entry indexes the table unchecked, so callers must pass one inside it;
        // ChangeTranslation tests the range beforehand.
        const auto& name = program.TranslationTable[static_cast<size_t>(entry)].FileName;
        program.messages.show(missingTranslationMessage(program, name), MessageIcon::Information);
    }
    return found;
}

SwitchResult ChangeTranslation(Program& program, int entry, const std::function<void()>& beforeReplacing) {
    if (entry < 0 || entry >= InstalledTranslations) {
        program.messages.show(pluginMessage(program), MessageIcon::Information);
        return SwitchResult::PlugIn;
    }
    // Files may have come or gone since the names were read: a failed switch reads them too.
    const auto found = findTranslationOrTell(program, entry);
    if (!found) {
        refreshTranslationNames(program);
        return SwitchResult::Missing;
    }
    // Opened into a local, so an exception on the way leaves the main records as they were.
    OpenedTranslation opened;
    try {
        opened = openTranslation(program, *found);
    } catch (const std::exception& error) {
        program.messages.show(assignErrorMessage(error), MessageIcon::None);
        refreshTranslationNames(program);
        return SwitchResult::OpenFailed;
    }
    // Stands outside the try: an exception from the callback goes to the caller, with the old
    // records still in place.
    if (beforeReplacing) beforeReplacing();
    replaceMainRecords(program, std::move(opened));
    // Must be set before the names are refreshed, since that takes the current entry's name from
    // the open database. On a switch from 1 to 2, a stale 1 would give entry 1 the name stored in
    // entry 2's file.
    program.CurrentTranslation = entry;
    program.QueryActive = false;
    program.QueryLock = false;
    program.SuppressNavEvents = false;
    refreshTranslationNames(program);
    tellIfNotesAreRefused(program, program.MainDatabase);
    return SwitchResult::Switched;
}

}  // namespace quillora
