// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillora {

// A set of row numbers of one file, as bits.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(size_t rows, bool all = false);
    size_t size() const { return rows_; }
    bool test(size_t row) const { return (words_[row >> 6] >> (row & 63)) & 1; }
    void set(size_t row) { words_[row >> 6] |= uint64_t{1} << (row & 63); }
    void reset(size_t row) { words_[row >> 6] &= ~(uint64_t{1} << (row & 63)); }
    void andWith(const RowSet& o);
    // With the words of a set of the same size: 64 rows a word, the first in the lowest bit.
    void andWith(std::span<const uint64_t> words);
    void orWith(const RowSet& o);
    void invert();
    size_t count() const;
    bool none() const;
    // The first member at or after from, or size() when none.
    size_t nextFrom(size_t from) const;
    // The last member at or before from, or size() when none (from < size()).
    size_t previousFrom(size_t from) const;
    std::vector<int> members() const;

private:
    void clearTail();
    size_t rows_ = 0;
    std::vector<uint64_t> words_;
};

}  // namespace quillora
