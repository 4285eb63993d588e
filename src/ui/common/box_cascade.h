// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The book, chapter and verse boxes over a record set: what a choice in one of them does to the
// others and to the record set, and how they show a place. The reading window and the compare
// window each have a set of boxes over a record set of their own; both follow these rules.
#include "verse_place.h"

class QComboBox;

namespace quillora {

class Recordset;

enum class NavigationBox { Book, Chapter, Verse };

class BoxCascade {
public:
    // The record set may be assigned another table later; the cascade works on what it holds.
    BoxCascade(Recordset& records, QComboBox& bookBox, QComboBox& chapterBox, QComboBox& verseBox);

    // The canon's book names, and the verse numbers 1 to 175, none selected.
    void fillBookList();
    void fillVerseList();
    // Chapter numbers 1 to the book's chapter count.
    void fillChapterList(long long book);

    // What the boxes name: the book chosen, the numbers of the chapter and verse chosen.
    VersePlace place() const;
    // The record set on the verse, or on the nearest one the file holds (a verse, chapter or
    // book it lacks); a table without verses is left without a current record.
    void seek(const VersePlace& place);
    // A choice made in `box`: the boxes below it go to their first entry (a book's chapters
    // listed first), so that they read so even when the file has nothing to show there; then
    // the record set seeks the place the boxes name.
    void seekChoice(NavigationBox box);

    // The boxes show the place, their lists filled for it, without running a handler: the
    // chapters of its book listed, the verse list grown past a verse beyond it.
    void showPlace(const VersePlace& place);
    // The same for the record set's current verse; without one the boxes stay.
    void showCurrentVerse();

private:
    Recordset& records_;
    QComboBox& bookBox_;
    QComboBox& chapterBox_;
    QComboBox& verseBox_;
};

}  // namespace quillora
