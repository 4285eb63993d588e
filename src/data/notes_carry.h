// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Notes carried from one translation file into another by reference (book, chapter, verse),
// never by ID: two files number their verses each their own way.
#include <string>
#include <vector>

namespace quillora {

class VerseTextCache;

struct CarriedNotes {
    size_t carried = 0;  // notes of the source now in the target
    size_t alreadyThere = 0;  // notes the target held already (a carry made before)
    // The verses the target lacks, each as "John 3:16 -> John 3:15": where its note went.
    std::vector<std::string> moved;
};

// Copies every note of the file at fromPath that holds more than blanks into the file at toPath.
// A note goes into the verse of its reference; where the target lacks that verse, into the
// nearest earlier verse it holds (the first, where it holds none earlier) with the reference in
// front ("John 3:16: ..."), so nothing is dropped. A target note that holds more than blanks is
// kept, with the carried notes after it, a line break between each; a note the target holds
// already as it would be carried is not added again.
//
// The target may be open in a reading window: all the notes go in one committed transaction of
// the engine's conditional write, against the notes as read just before, so that either all are
// carried or none, and a note the window writes meanwhile is never written over (the notes are
// read again and the carry made again). A lock held by another writer is waited for a while.
// A target that is damaged, written over, read only or the source itself is refused, before
// anything is written. Throws DbError (or Failure) in words for the user.
CarriedNotes carryNotes(const std::string& fromPath, const std::string& toPath, VerseTextCache* cache = nullptr);

}  // namespace quillora
