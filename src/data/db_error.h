// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one error type of the verse database: a number and a text, as callers show them, and
// SQLite's own result code where SQLite failed, so that "locked" can be told from the rest.
#include <string>

#include "message.h"

namespace quillora {

namespace dberr {
constexpr int NotSupported = 3251;      // operation not allowed on this kind of record set
constexpr int NoCurrentRecord = 3021;
constexpr int UpdateWithoutEdit = 3020;
constexpr int FieldNotUpdatable = 3164;
constexpr int FileNotFound = 3024;
constexpr int NotADatabase = 3343;
constexpr int NoSuchTable = 3078;
constexpr int NoSuchField = 3265;
constexpr int NoSuchIndex = 3800;
constexpr int SyntaxError = 3075;
constexpr int ReadOnly = 3027;
constexpr int ObjectClosed = 3420;
constexpr int Locked = 3260;            // another connection holds the file locked (busy)
constexpr int Engine = 3000;            // any other SQLite failure, its own text attached
}  // namespace dberr

class DbError : public Failure {
public:
    // A failure in the program's own words, to be shown in the user's language.
    DbError(int number, Message message, int sqliteCode = 0)
        : Failure(std::move(message)), number_(number), sqliteCode_(sqliteCode) {}
    // A failure in words that are not the program's own, shown as they are.
    DbError(int number, const std::string& text, int sqliteCode = 0)
        : Failure(Message(text)), number_(number), sqliteCode_(sqliteCode) {}
    int number() const noexcept { return number_; }
    // The extended SQLite result code, or 0 when the error is not SQLite's.
    int sqliteCode() const noexcept { return sqliteCode_; }

private:
    int number_;
    int sqliteCode_;
};

// Runs one step of a sequence whose steps each ignore their own failure, as the reading
// window's do: a step that fails is skipped and the next one runs. Gives whether it ran through.
template <typename Step>
bool ignoringErrors(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quillora
