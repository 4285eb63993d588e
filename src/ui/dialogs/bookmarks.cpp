// SPDX-License-Identifier: GPL-2.0-or-later
#include "bookmarks.h"

#include <QCoreApplication>

#include "engine.h"
#include "settings.h"
#include "verse_seek.h"

namespace quillora {

// Works on a bookmark table as a plain list of slots, where an empty text marks a slot as free.
// The editing functions change only the caller's list; commitBookmarks then puts it into the
// program, announces it and saves it.
std::vector<int> filledSlots(const BookmarkList& list) {
    std::vector<int> filled;
    for (int slot = 0; slot < BookmarkSlots; ++slot)
        if (!list[static_cast<size_t>(slot)].text.isEmpty()) filled.push_back(slot);
    return filled;
}

std::optional<int> firstFreeSlot(const BookmarkList& list) {
    for (int slot = 0; slot < AddableBookmarkSlots; ++slot)
        if (list[static_cast<size_t>(slot)].text.isEmpty()) return slot;
    return std::nullopt;
}

BookmarkList withoutGaps(const BookmarkList& list) {
    BookmarkList packed{};
    size_t next = 0;
    for (const Bookmark& bookmark : list)
        if (!bookmark.text.isEmpty()) packed[next++] = bookmark;
    return packed;
}

void removeBookmark(BookmarkList& list, int slot) {
    if (slot < 0 || slot >= BookmarkSlots) return;
    list[static_cast<size_t>(slot)] = Bookmark{};
    // Later bookmarks move up, so slot numbers taken before the call may now stand for others.
    list = withoutGaps(list);
}

void updateDescription(BookmarkList& list, int slot, const QString& description) {
    if (slot < 0 || slot >= BookmarkSlots) return;
    if (description.isEmpty()) removeBookmark(list, slot);
    else list[static_cast<size_t>(slot)].text = description;
}

QString menuCaption(const QString& description, const QFontMetrics& metrics, int room) {
    QString caption = metrics.elidedText(description, Qt::ElideRight, room);
    // Doubled after the cut, so the width is measured on what the menu shows and no pair is split.
    caption.replace('&', QLatin1String("&&"));
    return caption;
}

void commitBookmarks(Program& program, const BookmarkList& list) {
    // In force and announced before the save: when that fails, the new table still holds in
    // memory.
    program.BookmarkTable = list;
    emit program.changes.bookmarksChanged();
    if (const auto failure = SaveBookmarks(program))
        program.messages.show(
            QCoreApplication::translate("quillora::Bookmarks", "Error in Saving Settings: \n\n%1").arg(*failure),
            MessageIcon::Exclamation);
}

void seekBookmarkVerse(Recordset& records, const Bookmark& bookmark) {
    seekVerseOrNearest(records, static_cast<double>(bookmark.book), static_cast<double>(bookmark.chapter),
                       static_cast<double>(bookmark.verse));
}

}  // namespace quillora
