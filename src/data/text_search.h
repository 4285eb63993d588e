// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding a literal in folded text held in one buffer: the "contains" part of LIKE.
#include <cstddef>
#include <string_view>
#include <vector>

namespace quillora {

// The first occurrence of needle (non-empty) in hay, or npos.
size_t findBytes(std::string_view hay, std::string_view needle);

inline bool containsBytes(std::string_view hay, std::string_view needle) {
    return findBytes(hay, needle) != std::string_view::npos;
}

// buffer holds rows one after another, row r being [starts[r], starts[r+1]). Calls mark(r),
// in increasing r and once each, for every row that contains needle (non-empty) within it.
template <class Mark>
void markRowsContaining(std::string_view buffer, const std::vector<size_t>& starts, std::string_view needle,
                        Mark mark) {
    size_t pos = 0;
    size_t row = 0;
    const size_t rows = starts.size() - 1;
    while (pos < buffer.size()) {
        const size_t hit = findBytes(buffer.substr(pos), needle);
        if (hit == std::string_view::npos) return;
        const size_t at = pos + hit;
        // The row holding at: the last r with starts[r] <= at (rows may be empty).
        size_t lo = row, hi = rows;  // starts[lo] <= at < starts[hi]
        while (hi - lo > 1) {
            const size_t mid = lo + (hi - lo) / 2;
            if (starts[mid] <= at)
                lo = mid;
            else
                hi = mid;
        }
        row = lo;
        // A hit that runs past its row's end joins two rows; any later hit in this row does too.
        if (at + needle.size() <= starts[row + 1]) mark(row);
        pos = starts[row + 1];
        ++row;
        if (row >= rows) return;
    }
}

}  // namespace quillora
