// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A variable of the environment changed for one scope and put back after it, so that a test
// leaves the environment as it found it.
#include <cstdlib>
#include <optional>
#include <string>

namespace quillora::test {

class EnvironmentValue {
public:
    // Keeps the variable as it is until set() or unset().
    explicit EnvironmentValue(const char* name) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
    }
    // Sets it to value, or unsets it when value is nothing.
    EnvironmentValue(const char* name, const std::optional<std::string>& value) : EnvironmentValue(name) {
        if (value) {
            set(*value);
        } else {
            unset();
        }
    }
    ~EnvironmentValue() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

    void set(const std::string& value) const { ::setenv(name_, value.c_str(), 1); }
    void unset() const { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace quillora::test
