// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The importer's one error type: what went wrong, in words for the person running it, and the
// line of the input it concerns when there is one.
#include <stdexcept>
#include <string>

namespace quillora {

class ImportError : public std::runtime_error {
public:
    // line 0: the error belongs to no one line of the input.
    explicit ImportError(const std::string& message, int line = 0)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}
    int line() const noexcept { return line_; }

private:
    int line_;
};

}  // namespace quillora
