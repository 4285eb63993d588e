// SPDX-License-Identifier: GPL-2.0-or-later
#include "notes_carry.h"

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine.h"
#include "notes_out.h"

namespace quillora {

namespace {

// Another writer (a reading window storing a key's note) holds the file for a moment only.
constexpr int LockAttempts = 50;
constexpr auto LockPause = std::chrono::milliseconds(100);
// A note changed between the read and the write is read again; a file that changes at every
// attempt is told.
constexpr int ChangeAttempts = 10;

// Device and inode are compared rather than the paths, so a symbolic or hard link to the file
// counts as the same one. Where either path cannot be looked up the answer is false, and the
// opening that follows has to deal with it.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string referenceOfCurrent(const Recordset& rs) {
    return verseReference(rs.field(FieldBook).toInteger(), rs.field(FieldChapter).toInteger(),
                          rs.field(FieldVerse).toInteger());
}

// Whether note holds piece whole on lines of their own, as a carry before would have left it.
bool holdsAlready(const std::optional<std::string>& note, const std::string& piece) {
    if (!note || piece.empty()) return false;
    // The search goes on one byte after a hit that is not on lines of its own: for the piece "a"
    // in "ba\na" the hit at 1 follows a 'b' and is passed over, the one at 3 follows a line break
    // and ends the note, so it counts.
    for (size_t at = note->find(piece); at != std::string::npos; at = note->find(piece, at + 1)) {
        const size_t end = at + piece.size();
        if ((at == 0 || (*note)[at - 1] == '\n') && (end == note->size() || (*note)[end] == '\n')) return true;
    }
    return false;
}

}  // namespace

CarriedNotes carryNotes(const std::string& fromPath, const std::string& toPath, VerseTextCache* cache) {
    if (sameFile(fromPath, toPath))
        throw DbError(dberr::ReadOnly,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                      "'%1' and '%2' are the same file: its notes are there already."),
                              {fromPath, toPath}));
    const Database source = Database::open(fromPath);
    const Database target = Database::open(toPath, cache);
    if (target.isReadOnly())
        throw DbError(dberr::ReadOnly, Message(QUILLORA_TRANSLATE_NOOP(
                                                   "quillora::data",
                                                   "The file '%1' may not be written, so no note was carried into it."),
                                               {toPath}));
    if (auto why = target.notesRefusal())
        throw DbError(
            dberr::ReadOnly,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1 No note was carried into it."), {std::move(*why)}));

    Recordset verses = target.openTable();
    verses.setIndex("VerseIndex");
    // The check lets the fallback to moveFirst() below count on there being a verse.
    if (verses.recordCount() == 0)
        throw DbError(
            dberr::NoCurrentRecord,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The file '%1' holds no verse to carry notes into."),
                    {toPath}));

    // The pieces each target verse takes, in canon order of the source.
    CarriedNotes result;
    std::map<long long, std::vector<std::string>> pieces;
    std::vector<long long> order;
    source.forEachNote([&](const VerseNote& n) {
        const auto book = static_cast<double>(n.book), chapter = static_cast<double>(n.chapter),
                   verse = static_cast<double>(n.verse);
        verses.seek("=", book, chapter, verse);
        std::string piece = n.note;
        if (verses.noMatch()) {
            // With John 3:16 missing and 3:15 the nearest before it, the piece becomes "John 3:16:
            // ..." and moved gains "John 3:16 -> John 3:15".
            verses.seek("<", book, chapter, verse);
            if (verses.noMatch()) verses.moveFirst();
            const std::string reference = verseReference(n.book, n.chapter, n.verse);
            result.moved.push_back(reference + " -> " + referenceOfCurrent(verses));
            piece = reference + ": " + piece;
        }
        const long long id = verses.field(FieldID).toInteger();
        auto& list = pieces[id];
        // An ID enters order only with its first piece, so a verse that takes several notes is
        // still written by one change.
        if (list.empty()) order.push_back(id);
        list.push_back(std::move(piece));
    });

    // Only the target's notes are read anew in each round; the pieces stay as gathered. The counts
    // start from zero with it, so a round that was not stored leaves nothing in the result.
    for (int changed = 0;; ++changed) {
        std::vector<NoteChange> changes;
        size_t carried = 0, already = 0;
        for (const long long id : order) {
            NoteChange change{id, verses.noteOf(id), {}};
            // A blank note is built over as if it were missing, so no empty line comes first,
            // while expected keeps the value as read, for the conditional write to compare.
            std::optional<std::string> note = blankNote(change.expected) ? std::nullopt : change.expected;
            for (const std::string& piece : pieces[id]) {
                // note already includes the pieces added in this round, so two equal pieces for
                // one verse are added once and the second counts as already there.
                if (holdsAlready(note, piece)) {
                    ++already;
                    continue;
                }
                note = note ? *note + "\n" + piece : piece;
                ++carried;
            }
            if (note == change.expected || !note) continue;
            change.note = std::move(*note);
            changes.push_back(std::move(change));
        }
        bool stored = false;
        for (int attempt = 1;; ++attempt) {
            try {
                stored = target.updateNotesIf(changes);
                break;
            } catch (const DbError& e) {
                if (e.number() != dberr::Locked || attempt == LockAttempts) throw;
                std::this_thread::sleep_for(LockPause);
            }
        }
        if (stored) {
            result.carried = carried;
            result.alreadyThere = already;
            return result;
        }
        // changed is 0 in the first round, so the first try and ten repeats have failed by the
        // time this throws.
        if (changed == ChangeAttempts)
            throw DbError(
                dberr::Engine,
                Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                "The notes of '%1' kept changing while they were carried; none was."),
                        {toPath}));
    }
}

}  // namespace quillora
