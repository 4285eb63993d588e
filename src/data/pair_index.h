// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which rows of a text hold each pair of adjacent bytes. Every row that holds a literal holds
// each pair of bytes in it, so a find need look for the literal only in the rows that hold all
// of its pairs, rather than pass over the whole text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "row_set.h"

namespace quillora {

class PairIndex {
public:
    // At most this many pairs get rows of their own (about 4 KB each for a Bible of 31,102
    // verses; a text in an alphabet of our own letters has under a thousand). Pairs met after
    // them are not indexed, and limit nothing.
    static constexpr size_t MostPairs = 1024;

    PairIndex() = default;
    // buffer holds the rows one after another, row r being [starts[r], starts[r+1]); a pair
    // across two rows belongs to neither.
    PairIndex(std::string_view buffer, const std::vector<size_t>& starts);

    size_t rowCount() const { return rows_; }
    // The rows that may hold needle (two bytes or more): every row that holds it, and maybe
    // others.
    RowSet candidates(std::string_view needle) const;

private:
    static constexpr uint16_t NotSeen = 0;
    static constexpr uint16_t NotIndexed = MostPairs + 1;
    size_t rows_ = 0;
    size_t words_ = 0;  // of a pair's rows, 64 rows a word
    std::vector<uint16_t> slots_;  // by pair: NotSeen, NotIndexed or 1 + its rows' place
    std::vector<uint64_t> rowBits_;  // the rows of each indexed pair, one after another
};

}  // namespace quillora
