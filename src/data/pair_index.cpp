#include "pair_index.h"

#include <algorithm>

namespace quillora {

namespace {
uint16_t pairAt(std::string_view text, size_t i) {
    return static_cast<uint16_t>(static_cast<unsigned char>(text[i]) << 8 | static_cast<unsigned char>(text[i + 1]));
}
}  // namespace

PairIndex::PairIndex(std::string_view buffer, const std::vector<size_t>& starts)
    : rows_(starts.empty() ? 0 : starts.size() - 1), words_((rows_ + 63) / 64), slots_(65536, NotSeen) {
    // Room for every pair at once, so that no pair's rows move; only what is used is touched.
    rowBits_.reserve(MostPairs * words_);
    // Sixty-four rows at a time, into one word a pair that stays in the nearest cache; each
    // pair's rows lie a long way from the next pair's, and writing there at each pair met would
    // wait on memory.
    std::vector<uint64_t> block(MostPairs, 0);
    const auto* text = reinterpret_cast<const unsigned char*>(buffer.data());
    uint16_t* slots = slots_.data();
    size_t pairs = 0;
    for (size_t word = 0; word < words_; ++word) {
        const size_t last = std::min(rows_, (word + 1) * 64);
        for (size_t row = word * 64; row < last; ++row) {
            const uint64_t bit = uint64_t{1} << (row % 64);
            const size_t end = starts[row + 1];
            for (size_t i = starts[row]; i + 1 < end; ++i) {
                uint16_t& slot = slots[text[i] << 8 | text[i + 1]];
                if (slot == NotIndexed) continue;
                if (slot == NotSeen) {
                    if (pairs == MostPairs) {
                        slot = NotIndexed;
                        continue;
                    }
                    rowBits_.resize(rowBits_.size() + words_);
                    slot = static_cast<uint16_t>(++pairs);
                }
                block[slot - 1u] |= bit;
            }
        }
        for (size_t pair = 0; pair < pairs; ++pair) {
            rowBits_[pair * words_ + word] = block[pair];
            block[pair] = 0;
        }
    }
}

RowSet PairIndex::candidates(std::string_view needle) const {
    RowSet rows(rows_, true);
    if (slots_.empty()) return rows;
    for (size_t i = 0; i + 1 < needle.size(); ++i) {
        const uint16_t slot = slots_[pairAt(needle, i)];
        if (slot == NotSeen) return RowSet(rows_);
        if (slot != NotIndexed) rows.andWith(std::span(rowBits_).subspan((slot - 1u) * words_, words_));
    }
    return rows;
}

}  // namespace quillora
