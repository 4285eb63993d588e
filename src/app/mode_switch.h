// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The two modes of MainRecordset: the table with VerseIndex and the dynaset for criteria finds.
#include <QString>

namespace quillora {

class Program;

// Reopen MainRecordset on the current translation's file as a table with VerseIndex, or as a
// dynaset. A file that cannot be found is reported and the record set is left as it was (false);
// an error while opening passes to the caller, with the record set still as it was. The caller
// restores the position.
bool SwitchToTableMode(Program& program);
bool SwitchToFindMode(Program& program);

// The message for a translation file that is missing: the folders searched and how to make it.
QString missingTranslationMessage(const Program& program, const std::string& fileName);

}  // namespace quillora
