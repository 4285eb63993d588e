// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The entries of a "Change Bible" menu, one for each translation of the table.
#include <array>

class QAction;
class QMenu;

namespace quillora {

class Program;

// Adds the nine translation entries to a "Change Bible" menu, the installable ones checkable. The
// reading window leaves Greek and Strong's without a key; the compare window gives them Ctrl+F8, F9.
std::array<QAction*, 9> addBibleEntries(QMenu& menu, bool keysForGreekAndStrongs);

// Gives the installable entries their captions with the names their files store, where those
// differ from the table's ("&RSV — World English Bible"); an entry whose file stores none, or
// the table's own name, reads as its caption alone.
void nameBibleEntries(const std::array<QAction*, 9>& entries, const Program& program);

}  // namespace quillora
