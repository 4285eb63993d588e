// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The verse texts of the files opened last, kept after their connections close: the program
// closes and reopens its database on every mode switch, and reading the text anew costs more
// than a find. An entry serves only the same file (see FileIdentity). The program owns one.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "verse_text.h"

namespace quillora {

class VerseTextCache {
public:
    explicit VerseTextCache(size_t capacity = 2) : capacity_(capacity) {}

    // Starts reading the keys of the file at path on a thread of its own, to be kept here for the
    // next open of that file: the program's start reads them while its window is being made.
    // A file that fails is left for that open to tell of.
    void prefetch(const std::string& path);
    // Waits for a prefetch and keeps what it read, and for the read ahead of every text kept.
    // Before a connection of ours opens a file or takes it into the log, so that none of ours
    // reads it while its journal mode changes.
    void settle();

    // The kept text of this file, or null.
    std::shared_ptr<VerseText> find(const FileIdentity& identity);
    // Keeps text as the most recent; the oldest beyond the capacity is let go.
    void keep(std::shared_ptr<VerseText> text);
    void clear() { texts_.clear(); }

private:
    size_t capacity_;
    std::vector<std::shared_ptr<VerseText>> texts_;  // most recent last
    std::future<std::shared_ptr<VerseText>> pending_;
};

}  // namespace quillora
