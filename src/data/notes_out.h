// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Every note of a translation file written out as text, so that it can be read, kept and
// carried anywhere.
#include <cstddef>
#include <string>

namespace quillora {

class Database;

enum class NotesFormat {
    // "John 3:16" on a line, the note, an empty line; CR LF line ends, also inside a note.
    Text,
    // A header line, then one row a note: reference, book, chapter, verse, note. A field holding
    // a comma, a quote, a CR or an LF is quoted with its quotes doubled; rows end in CR LF; the
    // note is given as stored.
    Csv,
};

// "John 3:16"; a book outside the canon is "book 67 3:16".
std::string verseReference(long long book, long long chapter, long long verse);

// Writes every note of db that holds more than blanks, in canon order (book, chapter, verse),
// as UTF-8 to the file at outputPath, and gives how many. The file is written under another name
// beside it and renamed when whole, so a failure leaves no file of ours behind. An existing
// outputPath is replaced only when replace is true, else refused. Throws Failure (DbError for
// the database) with the reason in words for the user.
size_t writeNotesFile(const Database& db, const std::string& outputPath, NotesFormat format, bool replace);

}  // namespace quillora
