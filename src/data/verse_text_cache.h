#pragma once
// The verse texts of the files opened last, kept after their connections close: the program
// closes and reopens its database on every mode switch, and reading the text anew costs more
// than a find. An entry serves only the same file (see FileIdentity). The program owns one.
#include <memory>
#include <vector>

#include "verse_text.h"

namespace quillora {

class VerseTextCache {
public:
    explicit VerseTextCache(size_t capacity = 2) : capacity_(capacity) {}

    // The kept text of this file, or null.
    std::shared_ptr<VerseText> find(const FileIdentity& identity);
    // Keeps text as the most recent; the oldest beyond the capacity is let go.
    void keep(std::shared_ptr<VerseText> text);
    void clear() { texts_.clear(); }

private:
    size_t capacity_;
    std::vector<std::shared_ptr<VerseText>> texts_;  // most recent last
};

}  // namespace quillora
