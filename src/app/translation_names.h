// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The names the translation files carry for themselves. The translation table keeps the names
// the program knows its entries by; a file that stores a name of its own ("World English Bible"
// in RSV.MDB) is shown under that name wherever the program names its translation.
#include <QString>
#include <optional>

namespace quillora {

class Database;
class Program;

// Reads the stored name of each entry's file: the open file for CurrentTranslation, the file
// FindTranslationFile finds for the others (what a switch would open). An entry without a file,
// or whose file stores no fit name, keeps the table's name. Tells the windows that show the names
// (program.changes.translationNamesChanged). Run at start, after a switch, and whenever a
// translation file was made or replaced.
void refreshTranslationNames(Program& program);

// The name to show for an entry: the stored name of its file, else the table's DisplayName.
QString translationName(const Program& program, int entry);

// The text of a "Change Bible" entry for a file that stores a name: the entry's caption, followed
// by the name when it differs from the table's name for the entry ("&RSV — World English Bible").
// The name's "&" is doubled, so it stays a character and never becomes the entry's mnemonic.
QString bibleEntryText(const QString& caption, const QString& tableName, const std::optional<QString>& storedName);

}  // namespace quillora
