#pragma once
// One translation file as this process holds it: one SQLite connection and every row of tblMain
// in memory, read once (ORDER BY ID), shared by all Database and Recordset objects on the file.
//
// Built lazily on top of the rows: the (book, chapter, verse) order for indexed tables, and a
// case-folded copy of body (one buffer) and of note for finds and query dynasets.
//
// A process-wide registry, keyed by the file's canonical path, hands out the same VerseFile to
// every open of the file while one is alive, and keeps the two most recently opened alive
// after their last user closes them: the program closes and reopens its database on every
// mode switch. A kept file is reused only while it is still the same file (device and inode,
// size and modification time) and no other connection has written to it (PRAGMA data_version);
// otherwise it is read again. Our own note updates go through the kept connection and update
// the copy in memory.
//
// The registry may be used from any thread; one VerseFile (and the objects sharing it) from one
// thread at a time: the program runs everything on its one UI thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "criteria.h"
#include "sqlite_handle.h"

namespace quillora {

// A set of row numbers of one file, as bits.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(size_t rows, bool all = false);
    size_t size() const { return rows_; }
    bool test(size_t row) const { return (words_[row >> 6] >> (row & 63)) & 1; }
    void set(size_t row) { words_[row >> 6] |= uint64_t{1} << (row & 63); }
    void andWith(const RowSet& o);
    void orWith(const RowSet& o);
    void invert();
    size_t count() const;
    bool none() const;
    // The first member at or after from, or size() when none.
    size_t nextFrom(size_t from) const;
    // The last member at or before from, or size() when none (from < size()).
    size_t previousFrom(size_t from) const;
    std::vector<int> members() const;

private:
    void clearTail();
    size_t rows_ = 0;
    std::vector<uint64_t> words_;
};

class VerseFile {
public:
    // The registry's file for this path (see above). FileNotFound, NotADatabase.
    static std::shared_ptr<VerseFile> open(const std::string& path);
    // Forgets the files kept after their last close (benchmarks of a cold open).
    static void dropKeptFiles();

    ~VerseFile();
    VerseFile(const VerseFile&) = delete;
    VerseFile& operator=(const VerseFile&) = delete;

    const std::string& path() const { return path_; }
    bool readOnly() const { return readOnly_; }

    // Reads tblMain unless done: NoSuchTable, NoSuchField, NotADatabase (damaged file).
    void load();

    // The rows, by row number 0..rowCount()-1 in ID order (after load()).
    size_t rowCount() const { return ids_.size(); }
    long long id(int row) const { return ids_[row]; }
    long long book(int row) const { return books_[row]; }
    long long chapter(int row) const { return chapters_[row]; }
    long long verse(int row) const { return verses_[row]; }
    std::string_view body(int row) const {
        return std::string_view(bodies_).substr(bodyStart_[row], bodyStart_[row + 1] - bodyStart_[row]);
    }
    const std::optional<std::string>& note(int row) const { return notes_[row]; }

    // Row numbers 0..n-1 (ID order), and the (book, chapter, verse) order.
    std::shared_ptr<const std::vector<int>> idOrder();
    std::shared_ptr<const std::vector<int>> verseOrder();

    // tblMain has an index of this name (any letter case).
    bool hasIndex(const std::string& name);

    // The rows meeting a criteria text (parsed and evaluated in memory; the last few are kept
    // until a note changes). SyntaxError.
    std::shared_ptr<const RowSet> matching(const std::string& criteriaText);
    // The same for a parsed tree, not kept.
    RowSet evaluate(const criteria::Node& tree);

    // The plain evaluation: SQLite runs the condition over tblMain with bound literals.
    std::vector<long long> selectIdsPlain(const std::string& criteriaText);

    // Stores a note (nullopt: NULL) for the row, committed and on disk when this returns.
    void updateNote(int row, const std::optional<std::string>& note);

private:
    VerseFile() = default;
    struct Identity {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        struct timespec mtime {};
        bool readOnly = false;
    };
    bool stillCurrent(const Identity& now);
    void ensureFolded();
    void likeRows(const criteria::Node& leaf, RowSet& out);

    std::string path_;
    Identity identity_;
    bool readOnly_ = false;
    sql::Connection db_;
    long long dataVersion_ = 0;

    bool loaded_ = false;
    std::vector<long long> ids_, books_, chapters_, verses_;
    std::string bodies_;
    std::vector<size_t> bodyStart_;  // rowCount()+1 offsets into bodies_
    std::vector<std::optional<std::string>> notes_;
    std::vector<std::string> indexNames_;  // folded to lower case

    std::shared_ptr<const std::vector<int>> idOrder_, verseOrder_;

    bool folded_ = false;
    std::string foldedBodies_;
    std::vector<size_t> foldedStart_;
    std::vector<std::optional<std::string>> foldedNotes_;

    struct Kept {
        std::string text;
        bool usesNote;
        std::shared_ptr<const RowSet> rows;
    };
    std::vector<Kept> kept_;  // most recent last

    sql::Statement update_;
};

}  // namespace quillora
