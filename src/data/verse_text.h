// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What of a translation file cannot change under us: the key fields and the verse text of every
// row of tblMain, in ID order, with a folded copy of the text for finds (its base form and its
// marked characters, case_fold.h). The notes are not
// here: any connection may write them at any time, so they are read from the file when asked for.
//
// The keys are read at open, from the index on (book, chapter, verse) where the file has one
// (it holds the row's ID, so the table's pages with the text are never touched). The text is
// read whole only for the first find that looks at it; until then the few verses a page shows
// are read from the file by their key, a run of rows at a time (see VerseFile::body).
//
// Shared by every connection on the file that got it from the same cache (verse_text_cache.h);
// used from one thread at a time: the program runs everything on its UI thread, and a read ahead
// hands over what it built on its own thread only when done.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "case_fold.h"
#include "criteria.h"
#include "pair_index.h"
#include "row_set.h"
#include "sqlite_handle.h"

namespace quillora {

// Rethrows a failure while reading the file with a text that names it.
[[noreturn]] void rethrowForFile(const DbError& e, const std::string& path);

// Tells one file from another while both are open: the inode, and the first and last rows, so
// that a file copied over an open one in place is not taken for it.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    std::string firstAndLast;
    bool operator==(const FileIdentity&) const = default;
};

class VerseText {
public:
    VerseText(const VerseText&) = delete;
    VerseText& operator=(const VerseText&) = delete;

    // Reads the keys of tblMain over the connection: NoSuchTable, NoSuchField, NotADatabase
    // (damaged file).
    static std::shared_ptr<VerseText> load(const sql::Connection& db, const std::string& path, FileIdentity identity);
    // The first and last rows of tblMain as one text (see FileIdentity).
    static std::string firstAndLastRows(const sql::Connection& db);

    const FileIdentity& identity() const { return identity_; }

    // The rows, by row number 0..rowCount()-1 in ID order.
    size_t rowCount() const { return ids_.size(); }
    long long id(int row) const { return ids_[static_cast<size_t>(row)]; }
    long long book(int row) const { return books_[static_cast<size_t>(row)]; }
    long long chapter(int row) const { return chapters_[static_cast<size_t>(row)]; }
    long long verse(int row) const { return verses_[static_cast<size_t>(row)]; }
    // The row's key in the file, by which its text is read while not held here: its ID where
    // that is the table's integer primary key, else its rowid.
    long long key(int row) const { return keys_[static_cast<size_t>(row)]; }
    // The statement that reads the key and text of rows from a key (parameter 1) on, as many as
    // parameter 2 says, in key order: the rows that follow a row here where the keys ascend with
    // the rows, else only the row of that key.
    const char* bodiesFromKey() const {
        if (!keysAscend_)
            return idIsKey_ ? "SELECT ID, body FROM tblMain WHERE ID=? LIMIT ?"
                            : "SELECT rowid, body FROM tblMain WHERE rowid=? LIMIT ?";
        return idIsKey_ ? "SELECT ID, body FROM tblMain WHERE ID>=? ORDER BY ID LIMIT ?"
                        : "SELECT rowid, body FROM tblMain WHERE rowid>=? ORDER BY rowid LIMIT ?";
    }

    // The whole text is held (after loadBodies, or read with the keys where they could not be
    // read alone).
    bool bodiesLoaded() const { return bodiesLoaded_; }
    // Counts a verse asked for while the text is not held; true once so many were (a reader going
    // through many verses) that reading the whole text costs less than going on.
    bool countSingleRead() { return ++singleReads_ >= SingleReadsBeforeWhole; }
    static constexpr size_t SingleReadsBeforeWhole = 1000;
    // Reads the text of every row unless held: NotADatabase (damaged file). Waits for a read
    // ahead and takes what it read.
    void loadBodies(const sql::Connection& db, const std::string& path);

    // Starts reading the text of every row, folding it and indexing its pairs on a thread of its
    // own, over the connection connect opens there (a read-only one of its own; an empty one
    // gives up), unless the text is held or being read. What it read is taken by the first use
    // of the text that needs it, waiting for it if need be; a read that fails or finds another
    // file than ours leaves the text to be read as without it.
    using Connect = std::function<sql::Connection()>;
    void readBodiesAhead(Connect connect);
    // Waits for a read ahead and takes what it read. Before a connection of ours opens or closes
    // the file, so that none of ours reads it while that changes the file's journal mode.
    void settleReadAhead();
    // Takes what a read ahead read if it is done, without waiting; gives bodiesLoaded().
    bool bodiesReady();
    // Only while bodiesLoaded().
    std::string_view body(int row) const {
        const auto r = static_cast<size_t>(row);
        return std::string_view(bodies_).substr(bodyStart_[r], bodyStart_[r + 1] - bodyStart_[r]);
    }
    // An ID that stands in more than one row (the least), or nothing: a note addressed by that ID
    // could not tell its row from the other.
    std::optional<long long> repeatedId() const { return repeatedId_; }
    // The row of an ID at or after the row from, or rowCount() (IDs ascend with the rows).
    size_t rowOfId(long long id, size_t from = 0) const;

    // Row numbers 0..n-1 (ID order), and the (book, chapter, verse) order.
    std::shared_ptr<const std::vector<int>> idOrder();
    std::shared_ptr<const std::vector<int>> verseOrder();

    // tblMain has an index of this name (any letter case).
    bool hasIndex(const std::string& name) const;

    // The rows whose body is LIKE the leaf's pattern; reads the text over db when not held.
    void bodyRows(const sql::Connection& db, const std::string& path, const criteria::Node& leaf, RowSet& out);

    // The rows found for a criteria text that reads no note, kept from an earlier find (a few of
    // the last ones; the text never changes, so they stay right). Null when not kept.
    std::shared_ptr<const RowSet> kept(const std::string& criteriaText);
    void keep(const std::string& criteriaText, std::shared_ptr<const RowSet> rows);

private:
    // The text of every row in ID order, its case-folded copy and the pairs of that.
    struct Bodies {
        std::string text;
        std::vector<size_t> starts;  // rowCount()+1 offsets into text
    };
    struct Folded {
        Bodies bodies;  // the base form (case_fold.h)
        MarkedChars marks;
        PairIndex pairs;
    };
    struct ReadAhead {
        Bodies bodies;
        Folded folded;
    };

    VerseText() = default;
    void readKeys(const sql::Connection& db);
    void readKeysAndBodies(const sql::Connection& db);
    void ensureFolded();
    void take(ReadAhead read);
    // The text of the rows of these keys, read over db in one pass.
    static Bodies readBodies(const sql::Connection& db, const std::vector<long long>& keys, bool idIsKey);
    static Folded fold(std::string_view bodies, const std::vector<size_t>& starts);

    FileIdentity identity_;
    bool idIsKey_ = false;
    bool keysAscend_ = false;
    std::vector<long long> ids_, books_, chapters_, verses_, keys_;  // keys_: see key()
    std::optional<long long> repeatedId_;
    bool bodiesLoaded_ = false;
    size_t singleReads_ = 0;
    std::string bodies_;
    std::vector<size_t> bodyStart_;  // rowCount()+1 offsets into bodies_
    std::vector<std::string> indexNames_;  // folded to lower case

    std::shared_ptr<const std::vector<int>> idOrder_, verseOrder_;

    bool folded_ = false;
    std::string foldedBodies_;
    std::vector<size_t> foldedStart_;
    PairIndex foldedPairs_;
    MarkedChars foldedMarks_;  // of foldedBodies_

    struct Kept {
        std::string text;
        std::shared_ptr<const RowSet> rows;
    };
    std::vector<Kept> kept_;  // most recent last

    // The read ahead: what it read, null where it failed. Last: a text let go waits for it here.
    std::future<std::unique_ptr<ReadAhead>> readAhead_;
};

}  // namespace quillora
