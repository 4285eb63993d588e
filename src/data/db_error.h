#pragma once
// The one error type of the verse database: a number and a text, as callers show them.
#include <stdexcept>
#include <string>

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
constexpr int Engine = 3000;            // any other SQLite failure, its own text attached
}  // namespace dberr

class DbError : public std::runtime_error {
public:
    DbError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const noexcept { return number_; }

private:
    int number_;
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
