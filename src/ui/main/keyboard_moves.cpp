// SPDX-License-Identifier: GPL-2.0-or-later
#include "keyboard_moves.h"

#include "canon.h"
#include "engine.h"

namespace quillora {

namespace {

// Steps one record at a time and halts as soon as a step runs past the last record, so a count
// larger than what remains ends at eof, not on the last verse.
void stepForward(Recordset& records, long long count) {
    for (long long i = 0; i < count; ++i) {
        // Preset to true: a move that fails never reaches the assignment below, and the loop ends
        // instead of repeating the failure.
        bool stop = true;
        ignoringErrors([&] {
            records.moveNext();
            stop = records.eof();
        });
        if (stop) return;
    }
}

void stepBackward(Recordset& records, long long count) {
    for (long long i = 0; i < count; ++i) {
        bool stop = true;
        ignoringErrors([&] {
            records.movePrevious();
            stop = records.bof();
        });
        if (stop) return;
    }
}

struct Position {
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;
    bool known = false;
};

Position currentPosition(const Recordset& records) {
    Position position;
    ignoringErrors([&] {
        position.book = records.field(FieldBook).toInteger();
        position.chapter = records.field(FieldChapter).toInteger();
        position.verse = records.field(FieldVerse).toInteger();
        // Set last, so a failed read of any field leaves the position unknown and the chapter and
        // book keys stay put.
        position.known = true;
    });
    return position;
}

double number(long long value) { return static_cast<double>(value); }

// The start of the chapter; where the file lacks it, the start of the nearest chapter it holds
// on the way the key goes, in the same book when withinBook (the chapter keys) and in any book
// else (the book keys). With none there the page stays where it was.
void seekStart(Recordset& records, const Position& from, long long book, long long chapter, bool forward,
               bool withinBook) {
    ignoringErrors([&] {
        records.seek("=", number(book), number(chapter), 1);
        if (!records.noMatch()) return;
        if (forward) {
            // Lands on the next verse held: with chapter 4 lacking, 3 to 4 gives 5:1, or the next
            // book if no later chapter exists.
            records.seek(">=", number(book), number(chapter), 1);
        } else {
            // The last verse before the chapter or book the key left, then the start of its chapter
            // or book.
            records.seek("<", number(from.book), number(withinBook ? from.chapter : 1), 1);
            // From book 5 chapter 7 with chapter 6 lacking, the first seek finds the last verse of
            // chapter 5, the second its start. For a book key the chapter sought is 1, which gives
            // the start of the earlier book.
            if (!records.noMatch()) {
                const long long reached = records.field(FieldBook).toInteger();
                records.seek(">=", number(reached), withinBook ? number(records.field(FieldChapter).toInteger()) : 1, 1);
            }
        }
        // A chapter key that ran into another book counts as a miss, and the verse it left is
        // sought again.
        if (!records.noMatch() && (!withinBook || records.field(FieldBook).toInteger() == book)) return;
        records.seek("=", number(from.book), number(from.chapter), number(from.verse));
    });
}

}  // namespace

bool applyNavigationKey(Recordset& records, NavKey key, int modifiers, long long versesPerPage, bool queryActive,
                        const std::function<void()>& letEventsRun) {
    const long long n = versesPerPage;
    // Other combinations, such as Ctrl+Shift (3), go on to the plain steps below.
    if (modifiers == AltBit || modifiers == CtrlBit) {
        if (queryActive) return false;
        const bool alt = modifiers == AltBit;
        if (!alt && key != NavKey::PageUp && key != NavKey::PageDown) return false;
        // Read before letEventsRun, so the target counts from where the key was pressed.
        const Position at = currentPosition(records);
        if (alt && key == NavKey::PageDown) {
            if (at.known && at.chapter < chapterCount(at.book))
                seekStart(records, at, at.book, at.chapter + 1, true, true);
        } else if (alt && key == NavKey::PageUp) {
            if (at.known && at.chapter - 1 > 0) seekStart(records, at, at.book, at.chapter - 1, false, true);
        } else if (key == NavKey::PageDown) {
            if (letEventsRun) letEventsRun();
            if (at.known && at.book != BookCount) seekStart(records, at, at.book + 1, 1, true, false);
        } else if (key == NavKey::PageUp) {
            if (at.known && at.book != 1) seekStart(records, at, at.book - 1, 1, false, false);
        }
        // Also true at the first or last chapter or book, and for Alt with other keys, where
        // nothing moves.
        return true;
    }
    const bool shift = modifiers == ShiftBit;
    switch (key) {
        // With n = 10 this steps 11 verses, or 21 with Shift.
        case NavKey::PageDown: stepForward(records, shift ? 2 * n + 1 : n + 1); return true;
        case NavKey::PageUp: stepBackward(records, shift ? 2 * n + 1 : n + 1); return true;
        case NavKey::Down:
            ignoringErrors([&] {
                if (!records.eof()) records.moveNext();
            });
            return true;
        case NavKey::Up:
            ignoringErrors([&] {
                if (!records.bof()) records.movePrevious();
            });
            return true;
        case NavKey::Other: return false;
    }
    return false;
}

}  // namespace quillora
