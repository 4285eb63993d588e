// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_set.h"

#include <algorithm>
#include <bit>

namespace quillora {

// Keeps one bit per row, 64 rows to a word, and combines sets a whole word at a time. Bits past
// the last row stay zero: the constructor and invert clear them, and counting, listing and
// searching rely on it because they read full words. Both operands of a combination must have the
// same size, as nothing here checks it.
RowSet::RowSet(size_t rows, bool all) : rows_(rows), words_((rows + 63) / 64, all ? ~uint64_t{0} : 0) { clearTail(); }

void RowSet::clearTail() {
    // For 70 rows the last word keeps its low 6 bits. A multiple of 64 is left out because its
    // mask would come out as 0 and wipe a full word.
    if (rows_ % 64 != 0 && !words_.empty()) words_.back() &= (uint64_t{1} << (rows_ % 64)) - 1;
}

void RowSet::andWith(const RowSet& o) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] &= o.words_[i];
}

void RowSet::andWith(std::span<const uint64_t> words) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] &= words[i];
}

void RowSet::orWith(const RowSet& o) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] |= o.words_[i];
}

void RowSet::invert() {
    for (auto& w : words_) w = ~w;
    clearTail();
}

size_t RowSet::count() const {
    size_t n = 0;
    for (auto w : words_) n += static_cast<size_t>(std::popcount(w));
    return n;
}

bool RowSet::none() const {
    return std::all_of(words_.begin(), words_.end(), [](uint64_t w) { return w == 0; });
}

size_t RowSet::nextFrom(size_t from) const {
    if (from >= rows_) return rows_;
    size_t wi = from >> 6;
    uint64_t w = words_[wi] & (~uint64_t{0} << (from & 63));
    while (true) {
        if (w) return (wi << 6) + static_cast<size_t>(std::countr_zero(w));
        if (++wi >= words_.size()) return rows_;
        w = words_[wi];
    }
}

size_t RowSet::previousFrom(size_t from) const {
    if (from >= rows_) return rows_;
    size_t wi = from >> 6;
    const unsigned bit = from & 63;
    // Keeps bits 0 up to bit; bit 63 stands apart because a shift by 64 is undefined.
    uint64_t w = words_[wi] & (bit == 63 ? ~uint64_t{0} : ((uint64_t{1} << (bit + 1)) - 1));
    while (true) {
        if (w) return (wi << 6) + 63 - static_cast<size_t>(std::countl_zero(w));
        if (wi == 0) return rows_;
        w = words_[--wi];
    }
}

std::vector<int> RowSet::members() const {
    std::vector<int> out;
    out.reserve(count());
    for (size_t wi = 0; wi < words_.size(); ++wi) {
        uint64_t w = words_[wi];
        while (w) {
            out.push_back(static_cast<int>((wi << 6) + static_cast<size_t>(std::countr_zero(w))));
            // Drops the lowest set bit, so the rows come out in rising order.
            w &= w - 1;
        }
    }
    return out;
}

}  // namespace quillora
