#include "keyboard_moves.h"

#include "canon.h"
#include "engine.h"

namespace quillora {

namespace {

void stepForward(Recordset& records, long long count) {
    for (long long i = 0; i < count; ++i) {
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
    bool known = false;
};

Position currentPosition(const Recordset& records) {
    Position position;
    ignoringErrors([&] {
        position.book = records.field(FieldBook).toInteger();
        position.chapter = records.field(FieldChapter).toInteger();
        position.known = true;
    });
    return position;
}

void seekStart(Recordset& records, long long book, long long chapter) {
    ignoringErrors([&] { records.seek("=", static_cast<double>(book), static_cast<double>(chapter), 1); });
}

}  // namespace

bool applyNavigationKey(Recordset& records, NavKey key, int modifiers, long long versesPerPage, bool queryActive,
                        const std::function<void()>& letEventsRun) {
    const long long n = versesPerPage;
    if (modifiers == AltBit || modifiers == CtrlBit) {
        if (queryActive) return false;
        const bool alt = modifiers == AltBit;
        if (!alt && key != NavKey::PageUp && key != NavKey::PageDown) return false;
        const Position at = currentPosition(records);
        if (alt && key == NavKey::PageDown) {
            if (at.known && at.chapter < chapterCount(at.book)) seekStart(records, at.book, at.chapter + 1);
        } else if (alt && key == NavKey::PageUp) {
            if (at.known && at.chapter - 1 > 0) seekStart(records, at.book, at.chapter - 1);
        } else if (key == NavKey::PageDown) {
            if (letEventsRun) letEventsRun();
            if (at.known && at.book != BookCount) seekStart(records, at.book + 1, 1);
        } else if (key == NavKey::PageUp) {
            if (at.known && at.book != 1) seekStart(records, at.book - 1, 1);
        }
        return true;
    }
    const bool shift = modifiers == ShiftBit;
    switch (key) {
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
