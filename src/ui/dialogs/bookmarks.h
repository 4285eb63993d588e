// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The bookmark table without any widget: which slots are filled, where a new one goes, closing a
// gap, putting a changed table into force, and the verse a bookmark stands on in the open
// translation.
#include <QFontMetrics>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "program.h"

namespace quillora {

class Recordset;

using BookmarkList = std::array<Bookmark, BookmarkSlots>;

// New bookmarks go into slots 0 to 39; slot 40 only holds one the settings brought.
constexpr int AddableBookmarkSlots = 40;

// The filled slots in order: list row n and menu entry 3 + n stand for element n. While the run
// is unbroken that is slot n; a store with gaps in it still lists every bookmark once.
std::vector<int> filledSlots(const BookmarkList& list);

// The first free slot a bookmark may be added in, or nothing when the table is full.
std::optional<int> firstFreeSlot(const BookmarkList& list);

// The filled slots moved up to one unbroken run from slot 0, in their order; the rest free with
// their numbers 0.
BookmarkList withoutGaps(const BookmarkList& list);

// Frees the slot and closes the gap.
void removeBookmark(BookmarkList& list, int slot);

// The description exactly as typed; an empty one removes the bookmark, so the run stays unbroken.
void updateDescription(BookmarkList& list, int slot, const QString& description);

// A menu caption that shows the description as typed: an ampersand is not a mnemonic. One wider
// than room pixels in the menu's font ends in "…" there.
QString menuCaption(const QString& description, const QFontMetrics& metrics, int room);

// The table becomes BookmarkTable, the windows that show it are told, and the slots are stored
// at once; a store that fails is told to the user.
void commitBookmarks(Program& program, const BookmarkList& list);

// Seeks the bookmark's verse on a table with its index; a verse this translation lacks gives the
// nearest earlier one, and one before every verse the first verse.
void seekBookmarkVerse(Recordset& records, const Bookmark& bookmark);

}  // namespace quillora
