// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// State that holds for a scope and is given back when the scope ends, however it ends: an
// exception inside a redraw must not leave the pointer busy or the boxes deaf.
namespace quillora {

// A flag set for a scope; at its end the flag has the value it had before.
class FlagHeld {
public:
    explicit FlagHeld(bool& flag, bool value = true) : flag_(flag), before_(flag) { flag_ = value; }
    ~FlagHeld() { flag_ = before_; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& flag_;
    bool before_;
};

// The hourglass for a scope. One shows at most: a guard made while one shows leaves it to the
// guard that showed it.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // The normal pointer back before the scope ends: a message is about to be shown.
    void release();

private:
    bool shown_ = false;
};

}  // namespace quillora
