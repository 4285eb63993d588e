// SPDX-License-Identifier: GPL-2.0-or-later
#include "sqlite_handle.h"

namespace quillora::sql {

// Turns failing SQLite calls into DbError, with fail choosing the error number and the text. A
// Connection prepares Statements, and these keep a plain pointer to its database for their
// messages. A Transaction holds a reference to its Connection, which must therefore outlive it.
void fail(sqlite3* db, int rc, const Message& what) {
    // Extended codes carry the basic one in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 255 is 5, SQLITE_BUSY. The error still gets the full rc.
    const int primary = rc & 0xff;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The handle may have no error recorded although rc is one; the text for rc then takes its
    // place.
    if (message.empty() || message == "not an error") message = sqlite3_errstr(rc);
    switch (primary) {
        case SQLITE_READONLY:
            throw DbError(dberr::ReadOnly,
                          Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                          "Cannot update. Database or object is read-only. (%1: %2)"),
                                  {what, message}),
                          rc);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw DbError(dberr::Locked, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1: %2"), {what, message}),
                          rc);
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            throw DbError(
                dberr::NotADatabase,
                Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1: the file is not a database or is damaged (%2)"),
                        {what, message}),
                rc);
        default:
            throw DbError(dberr::Engine, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1: %2"), {what, message}),
                          rc);
    }
}

Connection Connection::open(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    // Without the create flag a mistyped path fails instead of leaving a new, empty database
    // behind.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags & ~SQLITE_OPEN_CREATE, nullptr);
    Connection c;
    c.db_.reset(raw);  // closed on every path, also when the open failed
    if (rc != SQLITE_OK)
        fail(raw, rc, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not open '%1'"), {path}));
    sqlite3_extended_result_codes(raw, 1);
    return c;
}

Statement Connection::prepare(std::string_view sqlText) const {
    sqlite3_stmt* st = nullptr;
    // The length goes along because a string_view need not end in a zero byte.
    const int rc = sqlite3_prepare_v2(db_.get(), sqlText.data(), static_cast<int>(sqlText.size()), &st, nullptr);
    Statement s(db_.get(), st);
    if (rc != SQLITE_OK)
        fail(db_.get(), rc,
             Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not prepare '%1'"), {std::string(sqlText)}));
    return s;
}

void Connection::exec(const char* sqlText) const {
    const int rc = sqlite3_exec(db_.get(), sqlText, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db_.get(), rc,
             Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not run '%1'"), {std::string(sqlText)}));
}

long long Connection::queryInteger(const char* sqlText) const {
    Statement s = prepare(sqlText);
    // A query without rows gives 0, just as a stored 0 or NULL does.
    return s.step() ? s.integer(0) : 0;
}

bool Statement::step() {
    const int rc = sqlite3_step(st_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const char* sqlText = sqlite3_sql(st_.get());
    fail(db_, rc,
         Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not run '%1'"),
                 {std::string(sqlText ? sqlText : "")}));
}

void Statement::reset() noexcept {
    if (!st_) return;
    // The result is dropped on purpose: sqlite3_reset only repeats the error of the last step,
    // which step has already thrown.
    sqlite3_reset(st_.get());
    // A reset alone keeps the bound values, and a parameter left unbound in the next run would
    // take the old one.
    sqlite3_clear_bindings(st_.get());
}

void Statement::bind(int index, long long value) {
    check(db_, sqlite3_bind_int64(st_.get(), index, value),
          QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not bind a number"));
}

void Statement::bind(int index, double value) {
    check(db_, sqlite3_bind_double(st_.get(), index, value),
          QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not bind a number"));
}

void Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before step runs.
    check(db_, sqlite3_bind_text64(st_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not bind a text"));
}

void Statement::bind(int index, const std::optional<std::string>& text) {
    if (text)
        bind(index, std::string_view(*text));
    else
        check(db_, sqlite3_bind_null(st_.get(), index),
              QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not bind a null"));
}

std::string_view Statement::text(int column) const {
    // Must come before sqlite3_column_bytes, since it may convert the value and so change its
    // length. The view returned points into SQLite's memory and ends with the next step, reset or
    // finalize.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_.get(), column));
    if (!p) return {};
    return {p, static_cast<size_t>(sqlite3_column_bytes(st_.get(), column))};
}

// IMMEDIATE takes the write lock now, so a file locked by another writer fails here and not
// halfway through the work.
Transaction::Transaction(const Connection& c) : c_(c) { c_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    // Calls SQLite directly because exec can throw, and a throw from a destructor ends the
    // program.
    if (!done_) sqlite3_exec(c_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    c_.exec("COMMIT");
    // Set only after COMMIT went through; if that throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace quillora::sql
