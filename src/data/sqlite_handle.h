// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// RAII over the SQLite C API: a connection, a prepared statement and a transaction guard.
// Every SQLite return code is checked in one place (check) and turned into the one error type.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "db_error.h"

namespace quillora::sql {

struct ConnectionCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* st) const noexcept { sqlite3_finalize(st); }
};

// The error for a failing SQLite call: the number follows the SQLite code (read-only →
// dberr::ReadOnly, busy / locked → dberr::Locked, not a database / corrupt → dberr::NotADatabase,
// else dberr::Engine); the text is what followed by SQLite's own message; the code is kept.
[[noreturn]] void fail(sqlite3* db, int rc, const Message& what);

// Throws (fail) unless rc is SQLITE_OK, SQLITE_ROW or SQLITE_DONE; what is a text of the
// program's own (QUILLORA_TRANSLATE_NOOP).
inline int check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) fail(db, rc, Message(what, {}));
    return rc;
}

class Statement;

// One connection; movable, not copyable.
class Connection {
public:
    Connection() = default;
    // sqlite3_open_v2 with the given flags (never SQLITE_OPEN_CREATE here). Throws on failure.
    static Connection open(const std::string& path, int flags);

    sqlite3* get() const { return db_.get(); }
    explicit operator bool() const { return db_ != nullptr; }

    Statement prepare(std::string_view sqlText) const;
    // Runs statements that return no rows.
    void exec(const char* sqlText) const;
    // The first column of the first row as a number (a PRAGMA, a count).
    long long queryInteger(const char* sqlText) const;

private:
    std::unique_ptr<sqlite3, ConnectionCloser> db_;
};

// One prepared statement; movable, not copyable.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}

    sqlite3_stmt* get() const { return st_.get(); }

    // true: a row is ready; false: done. Throws on an error.
    bool step();
    // Ends a run of the statement and clears its values; nothing on a statement not prepared.
    void reset() noexcept;

    void bind(int index, long long value);
    void bind(int index, double value);
    void bind(int index, std::string_view text);
    void bind(int index, const std::optional<std::string>& text);  // nullopt binds NULL

    bool isNull(int column) const { return sqlite3_column_type(st_.get(), column) == SQLITE_NULL; }
    long long integer(int column) const { return sqlite3_column_int64(st_.get(), column); }
    std::string_view text(int column) const;  // NULL gives ""

private:
    sqlite3* db_ = nullptr;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> st_;
};

// One run of a statement kept prepared between runs: it starts reset, without values, and is
// reset again however the run ends, so that between runs the statement holds no read of the
// file (which would keep a checkpoint or another writer waiting) and no values.
class StatementRun {
public:
    explicit StatementRun(Statement& st) noexcept : st_(st) { st_.reset(); }
    ~StatementRun() { st_.reset(); }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

private:
    Statement& st_;
};

// BEGIN IMMEDIATE on construction; rolls back in the destructor unless commit() ran.
class Transaction {
public:
    explicit Transaction(const Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    const Connection& c_;
    bool done_ = false;
};

}  // namespace quillora::sql
