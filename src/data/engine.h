// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The verse database engine: workspaces, databases and record sets on tblMain, with the cursor
// rules the windows rely on (BOF/EOF, NoMatch, no current record after a missed seek).
//
// Each Database is one connection to its file (verse_file.h). The key fields are held in memory
// (shared through a VerseTextCache when one is given), so moves never touch SQLite; the verse
// text is read whole at the first find that looks at it, and finds and query dynasets answer the
// text's part from a case-folded copy of it. Until then a verse's text is read from the file, as
// the note always is, since another connection may write the note at any time. A note update is one committed SQLite transaction, on
// disk when it returns.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db_error.h"
#include "translation_info.h"

namespace quillora {

class VerseFile;       // verse_file.h
class VerseTextCache;  // verse_text_cache.h

// Field positions of a verse record.
enum FieldOrdinal : int { FieldID = 0, FieldBook = 1, FieldChapter = 2, FieldVerse = 3, FieldBody = 4, FieldNote = 5 };
constexpr int FieldCount = 6;

// One field's value: a whole number (fields 0..3), a text (field 4), a text or null (field 5).
class FieldValue {
public:
    FieldValue() = default;  // null
    explicit FieldValue(long long number) : isNumber_(true), number_(number) {}
    explicit FieldValue(std::string text) : isText_(true), text_(std::move(text)) {}
    static FieldValue fromOptional(const std::optional<std::string>& text) {
        return text ? FieldValue(*text) : FieldValue();
    }

    bool isNull() const { return !isNumber_ && !isText_; }
    bool isNumber() const { return isNumber_; }
    // The number; a text gives its leading number, null fails (error 94 style: NotSupported).
    long long toInteger() const;
    // The text; a number gives its decimal text, null gives "".
    std::string toText() const;
    std::optional<std::string> toOptionalText() const;

private:
    bool isNumber_ = false;
    bool isText_ = false;
    long long number_ = 0;
    std::string text_;
};

class Recordset;

// A note that holds more than blanks, with its verse.
struct VerseNote {
    long long id = 0, book = 0, chapter = 0, verse = 0;
    std::string note;
};

// A note to store in the record of an ID while the file still holds expected there.
struct NoteChange {
    long long id = 0;
    std::optional<std::string> expected;
    std::string note;
};

// A note of blanks, tabs and line breaks only holds nothing (an emptied note is stored as a blank).
bool blankNote(const std::optional<std::string>& note);

// The outcome of a note write that expected the note the file held.
struct NoteWrite {
    bool stored = false;
    std::optional<std::string> current;  // not stored: the file's note now
};

class Database {
public:
    Database() = default;
    // Opens the file shared and writable; a file marked read-only (no write bit, or not writable
    // by this user) is opened for reading. The verse text comes from cache when it holds this
    // file's, and is kept there (the cache must outlive the Database). Fails with FileNotFound,
    // NotADatabase or Locked (another program holds the file locked).
    static Database open(const std::string& path, VerseTextCache* cache = nullptr);

    bool isOpen() const { return file_ != nullptr; }
    bool isReadOnly() const;
    // Why no note may be saved in this file, in words for the user (a damaged file, an ID that
    // stands in two verse records); nothing while notes may be saved. Such a file is still read.
    std::optional<Message> notesRefusal() const;
    // The same in English; empty while notes may be saved.
    std::string whyNotesAreRefused() const;
    const std::string& path() const;
    // The name the file carries for itself (translation_info.h); nothing for a file without one.
    TranslationInfo translationInfo() const;

    // tblMain as a table: no index is current until setIndex("VerseIndex").
    Recordset openTable() const;
    // tblMain as a dynaset in ID order.
    Recordset openDynaset() const;
    // A dynaset from "SELECT * FROM tblMain WHERE <criteria>", in ID order.
    Recordset openDynaset(const std::string& sql) const;

    // The IDs meeting a criteria text, evaluated by SQLite itself on the file, row by row, with
    // every literal bound. The reference the fast path is tested against.
    std::vector<long long> selectIdsPlain(const std::string& criteria) const;

    // The verse text is held in memory: a find or query on the text reads nothing from the file
    // and ends in a few milliseconds. Until it is, the first one reads the whole text.
    bool holdsVerseText() const;
    // Starts reading the whole verse text, folded and indexed for finds, on a thread of its own,
    // so that the first find or query need not: for the first idle moment after the start. The
    // first that needs it waits for what is not read yet. NoSuchTable, NoSuchField, NotADatabase.
    void readVerseTextAhead() const;

    // Copies the write-ahead log into the file as far as it can without waiting; for idle moments.
    void checkpoint() const;

    // Every note that holds more than blanks, in canon order (book, chapter, verse), read from
    // the file one at a time: memory stays flat however many and large the notes.
    void forEachNote(const std::function<void(const VerseNote&)>& take) const;
    // Stores all the changes in one committed transaction, only while every note is still the
    // one expected (compared as updateNoteIf compares); else stores nothing and gives false.
    bool updateNotesIf(const std::vector<NoteChange>& changes) const;

    // The connection closes once no record set opened from it is left.
    void close() {
        file_.reset();
        path_.clear();
    }

private:
    void requireOpen() const;
    std::shared_ptr<VerseFile> file_;
    std::string path_;
};

// A workspace groups databases under a user; the program opens "Bible" for "Admin".
class Workspace {
public:
    Workspace() = default;
    Workspace(std::string name, std::string user, std::string password);
    bool isOpen() const { return open_; }
    const std::string& name() const { return name_; }
    Database openDatabase(const std::string& path, VerseTextCache* cache = nullptr) const;
    void close() { open_ = false; }

private:
    std::string name_, user_, password_;
    bool open_ = false;
};

class Recordset {
public:
    enum class Kind { Table, Dynaset };

    Recordset() = default;  // closed
    bool isOpen() const { return file_ != nullptr; }
    Kind kind() const { return kind_; }
    long long recordCount() const;

    // Table record sets only; the one index is "VerseIndex" (any letter case).
    void setIndex(const std::string& indexName);
    // Seek "=" on VerseIndex (also "<", "<=", ">", ">=": the last / first record on that side).
    // Chapter and verse may be decimals of whole value. A miss sets noMatch() and leaves no
    // current record. Only on a table with its index set (else NotSupported).
    void seek(const std::string& comparison, double book, double chapter, double verse);

    // On a closed record set: bof() and eof() are true, hasCurrent() false, recordCount() 0;
    // every other operation fails with ObjectClosed. An empty set is at BOF and EOF at once.
    bool bof() const;
    bool eof() const;
    bool noMatch() const { return noMatch_; }
    bool hasCurrent() const;

    void moveFirst();
    void moveLast();
    void moveNext();      // past the last record gives EOF; from EOF or no current record fails
    void movePrevious();  // before the first gives BOF; from BOF or no current record fails

    // Dynasets only. A miss sets noMatch() and leaves the current record where it was.
    void findFirst(const std::string& criteria);
    void findLast(const std::string& criteria);
    void findNext(const std::string& criteria);
    void findPrevious(const std::string& criteria);

    // Fails with NoCurrentRecord without a current record.
    FieldValue field(int ordinal) const;

    // Edit the current record, assign the note (only field 5 may be assigned), update: the note
    // is committed to the file when update() returns. Moving cancels a pending edit.
    void edit();
    void setField(int ordinal, const std::optional<std::string>& value);
    void update();
    void cancelUpdate();

    // Stores note in the current record only while the file still holds expected there (the
    // note as it was read when shown); otherwise gives the note the file holds now, unchanged.
    // Committed to the file when it returns. Cancels a pending edit.
    NoteWrite updateNoteIf(const std::optional<std::string>& expected, const std::optional<std::string>& note);
    // The same for the record of this ID in the set's file, wherever the set stands: a pane
    // stores the verse it shows even after the set has moved on.
    NoteWrite updateNoteIf(long long id, const std::optional<std::string>& expected,
                           const std::optional<std::string>& note);
    // The note of the record of this ID as the file holds it now.
    std::optional<std::string> noteOf(long long id) const;
    // Of these IDs, those whose note in the file holds more than blanks now, in the order given.
    std::vector<long long> notedAmong(const std::vector<long long>& ids) const;

    void close();

private:
    friend class Database;
    enum class State { Bof, Eof, OnRecord, NoCurrent };
    void requireOpen() const;
    void cancelEdit();
    void placeFirst();
    void find(const std::string& criteria, bool forward, long long from);
    int currentRow() const;

    std::shared_ptr<VerseFile> file_;
    Kind kind_ = Kind::Table;
    bool indexed_ = false;
    // Row numbers of the file's rows in this set's order.
    std::shared_ptr<const std::vector<int>> rows_;
    bool identityRows_ = false;  // rows_ is 0, 1, 2, ... (every row in ID order)
    State state_ = State::Bof;
    long long position_ = 0;     // the current record's position in rows_ while OnRecord
    bool noMatch_ = false;
    bool editing_ = false;
    bool noteAssigned_ = false;
    std::optional<std::string> pendingNote_;
};

}  // namespace quillora
