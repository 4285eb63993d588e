// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the window's keys do to the shared record set, without widgets.
#include <functional>

namespace quillora {

class Recordset;

// Modifier bits, compared as a whole value: Ctrl means exactly Ctrl.
enum KeyModifierBits : int { ShiftBit = 1, CtrlBit = 2, AltBit = 4 };
enum class NavKey { PageUp, PageDown, Up, Down, Other };

// Moves the record set for one key; versesPerPage is n, a page being n + 1 verses. Gives true
// when the key is one the window handles (then the caller syncs the boxes and redraws, moved or
// not), false when it is ignored. Moves and seeks that fail are ignored.
bool applyNavigationKey(Recordset& records, NavKey key, int modifiers, long long versesPerPage, bool queryActive,
                        const std::function<void()>& letEventsRun = {});

}  // namespace quillora
