// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One connection to a translation file, as one Database holds it, with the file's verse text
// (verse_text.h) beside it. Notes are read and written through the connection, never held:
// another connection, of this process or another, may write them at any time.
//
// From the first note written on, a file we may write in a folder that can hold the log runs in
// SQLite's write-ahead log with full sync (one flush a commit) and no automatic checkpoints, so
// that other connections, of this process or another, read while it is written; the owner
// checkpoints when idle (checkpoint()). Until a note is written nothing of ours writes to the
// file: opening and leaving a file changes none of its bytes and flushes nothing. The last
// connection in the log to close puts the file back into its own journal mode, so that a closed
// file is one file again.
//
// A file that fails its checks is read, but never written: a header that contradicts itself or
// the file (looked at before SQLite opens the file), an ID standing in two rows (when the text is
// read), or what SQLite's own check of the pages finds before the first note is written.
//
// A file in the log that another program wrote over in place (written_over.h) is neither written
// nor checkpointed: its close leaves out the checkpoint and drops the log, which belongs to the
// content that was there.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "criteria.h"
#include "engine.h"
#include "sqlite_handle.h"
#include "translation_info.h"
#include "verse_text.h"
#include "written_over.h"

namespace quillora {

class VerseTextCache;

class VerseFile {
public:
    // Opens the file; the verse text is taken from cache when it holds this file's, and kept
    // there when read. FileNotFound, NotADatabase, Locked.
    static std::shared_ptr<VerseFile> open(const std::string& path, VerseTextCache* cache);

    // The verse text of the file as open() and text() would read it, over a read-only connection
    // of its own, for any thread; null for a file that fails, or where the read could change
    // what open() finds beside the file (a journal, or a file in log mode without its log).
    static std::shared_ptr<VerseText> readAhead(const std::string& path) noexcept;

    ~VerseFile();
    VerseFile(const VerseFile&) = delete;
    VerseFile& operator=(const VerseFile&) = delete;

    const std::string& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    bool inWriteAheadLog() const { return wal_; }

    // Why no note may be written in this file, in words for the user; nothing while notes may be
    // written. Reads the verse text (text()) unless done.
    std::optional<Message> notesRefusal();
    // The same in English; empty while notes may be written.
    std::string whyNotesAreRefused();
    TranslationInfo translationInfo() const { return readTranslationInfo(db_); }

    // Reads the verse text unless done: NoSuchTable, NoSuchField, NotADatabase (damaged file).
    VerseText& text();

    // The text of every row is in memory (text() read, and its bodies with it, or a read ahead
    // of them done).
    bool holdsText() { return text_ && text_->bodiesReady(); }

    // Reads the text unless done, then starts reading the text of every row, folded and indexed
    // for finds, on a thread of its own over a read-only connection of its own (see
    // VerseText::readBodiesAhead): for an idle moment, so that the first find need not read it.
    // NoSuchTable, NoSuchField, NotADatabase (damaged file).
    void readTextAhead();

    // The verse text of a row: from the text held in memory, or while that is not read yet,
    // from the file. NotADatabase (damaged file).
    std::string body(int row);

    // The note of the record with this ID as the file holds it now (null when there is none).
    std::optional<std::string> note(long long id);

    // The rows meeting a criteria text. The note's part is read from the file row by row each
    // time; what reads only the text may come from an earlier find. SyntaxError.
    std::shared_ptr<const RowSet> matching(const std::string& criteriaText);
    RowSet evaluate(const criteria::Node& tree);

    // The plain evaluation: SQLite runs the condition over tblMain with bound literals.
    std::vector<long long> selectIdsPlain(const std::string& criteriaText);

    // Stores a note (nullopt: NULL) in the record with this ID, committed and on disk when this
    // returns; it changes that one record or nothing. ReadOnly where notes are refused.
    void updateNote(long long id, const std::optional<std::string>& note);
    // The same, only while the file still holds expected as the record's note, compared as the
    // note is shown (a note stored as a number or a blob is its text). Gives whether it was
    // stored, and else the note the file holds now.
    std::pair<bool, std::optional<std::string>> updateNoteIf(long long id, const std::optional<std::string>& expected, const std::optional<std::string>& note);

    // Every note that holds more than blanks, in book, chapter and verse order.
    void forEachNote(const std::function<void(const VerseNote&)>& take);
    // Of these IDs, those whose note holds more than blanks.
    std::vector<long long> notedAmong(const std::vector<long long>& ids);
    // All the changes in one transaction, each only while the file holds its expected note;
    // false (and nothing stored) where one does not.
    bool updateNotesIf(const std::vector<NoteChange>& changes);

    // Copies the log into the file as far as no reader stands in the way; never waits.
    void checkpoint();

private:
    VerseFile() = default;
    // The steps of open(): what the header tells, the connection, the schema and the settings.
    void refuseNotesIfHeaderDamaged(bool logBeside);
    void connect(const std::string& path);
    void readSchemaAndSettle(bool logBeside);
    [[noreturn]] void failToOpen(const std::string& path, const DbError& e) const;
    // In log mode: no automatic checkpoint, the log opened, and the watch for a file written over.
    void watchTheLog();
    void noteJournalMode(bool logBeside);
    void leaveJournalModeAsFound();
    void prepareToWrite();
    void refuseNotesIfUnsound();
    void useLogForWrites();
    std::optional<std::string> noteInTransaction(long long id);
    void storeNote(long long id, const std::optional<std::string>& note);
    [[noreturn]] void refuse() const;
    void requireSameFile() const;
    bool writtenOver();
    void requireNotWrittenOver();
    void closeWrittenOver();
    void noteRows(const criteria::Node& leaf, RowSet& out);
    void readRun(const VerseText& text, size_t row);
    [[noreturn]] void recordGone(long long id) const;

    std::string path_;
    bool readOnly_ = false;
    FileIdentity identity_;  // dev and ino at open; the rows when the text is read
    VerseTextCache* cache_ = nullptr;
    bool wal_ = false;          // this connection runs in the log
    bool logTried_ = false;     // the switch to the log was made or refused
    bool wrote_ = false;        // a note was written over this connection
    bool pagesChecked_ = false;  // SQLite's check of the pages found nothing
    std::string ownMode_;       // the file's own journal mode, put back by the last to close
    std::optional<Message> refusal_;           // why notes are refused; nothing while they are not
    std::shared_ptr<WrittenOverWatch> watch_;  // in log mode

    sql::Connection db_;  // declared before the statements: closed after them
    std::shared_ptr<VerseText> text_;
    // The text of rows read last from the file while the whole text is not held: a page asks for
    // its verses one after another, and one statement for a run of them costs less than one each.
    std::vector<std::string> run_;
    size_t runFirst_ = 0;
    sql::Statement readRun_, readNote_, write_;
};

}  // namespace quillora
