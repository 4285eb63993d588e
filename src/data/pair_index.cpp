// SPDX-License-Identifier: GPL-2.0-or-later
#include "pair_index.h"

#include <algorithm>
#include <cstring>

namespace quillora {

namespace {
// The pair of bytes at i, as one number (in the machine's order: the same for the text and a
// needle).
uint16_t pairAt(const char* text, size_t i) {
    uint16_t pair;
    std::memcpy(&pair, text + i, sizeof pair);
    return pair;
}
}  // namespace

PairIndex::PairIndex(std::string_view buffer, const std::vector<size_t>& starts)
    : rows_(starts.empty() ? 0 : starts.size() - 1), words_((rows_ + 63) / 64), slots_(65536, NotSeen) {
    // Room for every pair at once, so that no pair's rows move; only what is used is touched.
    rowBits_.reserve(MostPairs * words_);
    // Sixty-four rows at a time, into one word a pair that stays in the nearest cache; each
    // pair's rows lie a long way from the next pair's, and writing there at each pair met would
    // wait on memory. A pair not indexed writes into a word of its own that is never read.
    std::vector<uint64_t> block(NotIndexed + 1, 0);
    const char* text = buffer.data();
    uint16_t* slots = slots_.data();
    size_t pairs = 0;
    for (size_t word = 0; word < words_; ++word) {
        const size_t last = std::min(rows_, (word + 1) * 64);
        for (size_t row = word * 64; row < last; ++row) {
            const uint64_t bit = uint64_t{1} << (row % 64);
            const size_t end = starts[row + 1];
            for (size_t i = starts[row]; i + 1 < end; ++i) {
                uint16_t& slot = slots[pairAt(text, i)];
                if (slot == NotSeen) [[unlikely]] {
                    if (pairs == MostPairs) {
                        slot = NotIndexed;
                    } else {
                        rowBits_.resize(rowBits_.size() + words_);
                        slot = static_cast<uint16_t>(++pairs);
                    }
                }
                block[slot] |= bit;
            }
        }
        for (size_t pair = 1; pair <= pairs; ++pair) {
            rowBits_[(pair - 1) * words_ + word] = block[pair];
            block[pair] = 0;
        }
    }
}

RowSet PairIndex::candidates(std::string_view needle) const {
    RowSet rows(rows_, true);
    if (slots_.empty()) return rows;
    for (size_t i = 0; i + 1 < needle.size(); ++i) {
        const uint16_t slot = slots_[pairAt(needle.data(), i)];
        if (slot == NotSeen) return RowSet(rows_);
        if (slot != NotIndexed) rows.andWith(std::span(rowBits_).subspan((slot - 1u) * words_, words_));
    }
    return rows;
}

}  // namespace quillora
