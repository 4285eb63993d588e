// SPDX-License-Identifier: GPL-2.0-or-later
#include "text_search.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillora {

// Finds a byte string in stages: trivial lengths first, then blocks of sixteen start positions
// where SSE2 is present, then memmem for the starts that remain. The index i carries the progress
// over, so memmem neither repeats nor skips a start. Results are offsets from the beginning of
// hay.
size_t findBytes(std::string_view hay, std::string_view needle) {
    const size_t n = hay.size(), k = needle.size();
    if (k == 0) return 0;
    if (k > n) return std::string_view::npos;
    const char* h = hay.data();
    if (k == 1) {
        const void* p = std::memchr(h, needle[0], n);
        return p ? static_cast<size_t>(static_cast<const char*>(p) - h) : std::string_view::npos;
    }
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen candidate positions at a time: those whose first and last bytes both fit are
    // compared in full (W. Muła's "generic SIMD" substring search).
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[k - 1]);
    // The second load ends at byte i + k + 14, which must lie inside hay. With n 20 and k 3 one
    // block fits, and memmem goes on from 16.
    for (; i + k - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + k - 1));
        auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const auto bit = static_cast<size_t>(__builtin_ctz(mask));
            // Both end bytes already match, so k - 2 remain, none when k is 2.
            if (std::memcmp(h + i + bit + 1, needle.data() + 1, k - 2) == 0) return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    const void* p = ::memmem(h + i, n - i, needle.data(), k);
    return p ? static_cast<size_t>(static_cast<const char*>(p) - h) : std::string_view::npos;
}

}  // namespace quillora
