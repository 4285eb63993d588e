// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading and writing every setting between the store and the shared variables.
#include <QString>
#include <optional>

namespace quillora {

class Program;

// The leading number of a text, as whole-number and decimal entries are read: leading blanks
// are skipped, "12abc" gives 12, ".6" gives 0.6, "-1" gives -1, a text without one gives 0.
double leadingNumber(const QString& text);
// The whole text as a number (blanks around it allowed), or nothing: the window entries.
std::optional<double> wholeNumber(const QString& text);
// A flag entry: on for a text whose leading number is not 0 ("-1").
bool flagValue(const QString& text);
QString flagText(bool on);
// Numbers as the store holds them: "1440", ".6", "-1".
QString numberText(double value);

// Fills the shared variables from the store, defaults for missing entries; splitter at 73;
// Path adjusted for a translation file in the current folder and given a trailing separator.
void LoadSettings(Program& program);
// Writes every entry under its written name, in the store's order, and flushes the store.
// Gives what failed when the store could not be written; it tells nobody itself.
std::optional<QString> SaveSettings(Program& program);
// Writes the 41 bookmark slots alone and flushes the store, so that a changed table outlives a
// crash. Gives what failed, as SaveSettings does.
std::optional<QString> SaveBookmarks(Program& program);

}  // namespace quillora
