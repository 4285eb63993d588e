#pragma once
// The entries of a "Change Bible" menu, one for each translation of the table.
#include <array>

class QAction;
class QMenu;

namespace quillora {

// Adds the nine translation entries to a "Change Bible" menu, the installable ones checkable. The
// reading window leaves Greek and Strong's without a key; the compare window gives them Ctrl+F8, F9.
std::array<QAction*, 9> addBibleEntries(QMenu& menu, bool keysForGreekAndStrongs);

}  // namespace quillora
