// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Changing the translation the reading window shows, and opening a translation's file as a
// table with VerseIndex for any window that reads one.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "engine.h"
#include "main_records.h"

namespace quillora {

class Program;

// Entries of the "Change Bible" menus that open a file; the others name translations we do not ship.
constexpr int InstalledTranslations = 4;

// The answer to the entries that name a translation we do not ship.
QString pluginMessage(const Program& program);
// "Database Assign Error: " and the error's text.
QString assignErrorMessage(const std::exception& error);

// Tells why no note can be saved in the database just opened (a damaged file, an ID standing in
// two verse records), with the exclamation icon; nothing when notes can be saved. The file is
// read all the same.
void tellIfNotesAreRefused(Program& program, const Database& database);

// A translation file opened in full: workspace "Bible" for "Admin", the database, and tblMain as a
// table with VerseIndex on its first record.
using OpenedTranslation = MainRecords;
// Throws the engine's error when the file will not open; nothing is half-open then.
OpenedTranslation openTranslation(Program& program, const std::string& found);

// Looks for entry's file; a missing one is told, with the folders searched, and gives nothing.
std::optional<std::string> findTranslationOrTell(Program& program, int entry);

enum class SwitchResult {
    PlugIn,      // the plug-in message; nothing changed
    Missing,     // no file; told, nothing changed
    OpenFailed,  // the file would not open; told, nothing changed
    Switched,    // MainRecordset reads the new file at its first record
};

// Reopens MainRecordset on the file of the menu entry. Only a switch that succeeds changes
// anything: then beforeReplacing runs while MainRecordset still reads the old file (a pending
// note goes there), the old connection is let go (it lives on while another record set still
// reads through it), CurrentTranslation becomes the entry and a query in force ends: the new
// file's whole text is what the record set holds. The query's terms stay for the query dialog.
// A file that takes no notes is told of. Choosing any of the installed entries reads the names
// the files store again (refreshTranslationNames), whether or not the switch succeeds.
SwitchResult ChangeTranslation(Program& program, int entry, const std::function<void()>& beforeReplacing);

}  // namespace quillora
