// SPDX-License-Identifier: GPL-2.0-or-later
#include "case_fold.h"

#include <algorithm>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace quillora {

namespace {

inline char asciiFold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

void appendCodePoint(std::string& out, UChar32 c) {
    uint8_t buf[4];
    int32_t n = 0;
    const auto code = static_cast<uint32_t>(c);
    U8_APPEND_UNSAFE(buf, n, code);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

// The straight form a reader types for a typographic apostrophe, quote or dash; 0 for others.
char straightForm(UChar32 c) {
    switch (c) {
        case 0x2019:  // ’
        case 0x2018:  // ‘
        case 0x02BC:  // ʼ
        case 0x2032:  // ′
            return '\'';
        case 0x201C:  // “
        case 0x201D:  // ”
        case 0x201E:  // „
        case 0x2033:  // ″
            return '"';
        case 0x2013:  // –
        case 0x2014:  // —
            return '-';
        default: return 0;
    }
}

const UNormalizer2* decomposition() {
    static const UNormalizer2* nfd = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* n = unorm2_getNFDInstance(&status);
        return U_SUCCESS(status) ? n : nullptr;
    }();
    return nfd;
}

// The code points of c's canonical decomposition, a letter and its marks (c itself when it has
// none, or when it decomposes into letters, as a Hangul syllable does); gives how many.
int decompose(UChar32 c, UChar32 (&parts)[16]) {
    // Below U+00C0 nothing decomposes.
    if (c >= 0xC0 && decomposition()) {
        UChar units[32];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = unorm2_getDecomposition(decomposition(), c, units, 32, &status);
        if (U_SUCCESS(status) && length > 0) {
            int count = 0;
            for (int32_t i = 0; i < length && count < 16;) {
                UChar32 part;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
                U16_NEXT(units, i, length, part);
#pragma GCC diagnostic pop
                parts[count++] = part;
            }
            bool marksOnly = true;
            for (int k = 1; k < count; ++k) marksOnly = marksOnly && u_charType(parts[k]) == U_NON_SPACING_MARK;
            if (marksOnly) return count;
        }
    }
    parts[0] = c;
    return 1;
}

// The character being folded: where it begins in out, its first code point's full form and the
// marks that followed it; written to MarkedChars when it had marks or was typographic.
class Folder {
public:
    Folder(std::string& out, MarkedChars* marks, std::vector<size_t>* origin)
        : out_(out), marks_(marks), origin_(origin) {}

    void startCharacter(UChar32 full, bool typographic) {
        finish();
        at_ = out_.size();
        full_ = full;
        typographic_ = typographic;
        open_ = true;
    }
    // A mark after a character joins it; one that follows none stands as a character.
    bool takeMark(UChar32 mark) {
        if (!open_) return false;
        if (marks_) marksOfChar_.push_back(mark);
        return true;
    }
    void finish() {
        if (!open_ || !marks_) return;
        open_ = false;
        if (!typographic_ && marksOfChar_.empty()) return;
        // Canonical order: two neighbouring marks of classes a > b > 0 change places.
        for (size_t k = 1; k < marksOfChar_.size(); ++k)
            for (size_t j = k; j > 0; --j) {
                const uint8_t before = u_getCombiningClass(marksOfChar_[j - 1]);
                const uint8_t after = u_getCombiningClass(marksOfChar_[j]);
                if (after == 0 || before <= after) break;
                std::swap(marksOfChar_[j - 1], marksOfChar_[j]);
            }
        marks_->at.push_back(static_cast<uint32_t>(at_));
        appendCodePoint(marks_->keys, full_);
        for (const UChar32 m : marksOfChar_) appendCodePoint(marks_->keys, m);
        marks_->keyStart.push_back(static_cast<uint32_t>(marks_->keys.size()));
        marksOfChar_.clear();
    }
    void noteOrigin(size_t from, size_t bytes) {
        if (origin_) origin_->insert(origin_->end(), bytes, from);
    }
    // After ASCII written straight into out: the last byte is the open character.
    void afterAscii(size_t end) {
        finish();
        if (end == 0) return;
        at_ = end - 1;
        full_ = static_cast<unsigned char>(out_[end - 1]);
        typographic_ = false;
        open_ = true;
    }

private:
    std::string& out_;
    MarkedChars* marks_;
    std::vector<size_t>* origin_;
    bool open_ = false;
    size_t at_ = 0;
    UChar32 full_ = 0;
    bool typographic_ = false;
    std::vector<UChar32> marksOfChar_;
};

}  // namespace

std::string_view MarkedChars::keyAt(size_t baseOffset) const {
    const auto it = std::lower_bound(at.begin(), at.end(), baseOffset);
    if (it == at.end() || *it != baseOffset) return {};
    const auto i = static_cast<size_t>(it - at.begin());
    return std::string_view(keys).substr(keyStart[i], keyStart[i + 1] - keyStart[i]);
}

void appendFolded(std::string& out, std::string_view utf8, MarkedChars* marks, std::vector<size_t>* origin) {
    const char* s = utf8.data();
    const auto* bytes = reinterpret_cast<const uint8_t*>(s);  // as ICU reads UTF-8
    const auto length = static_cast<int32_t>(utf8.size());
    const size_t start = out.size();
    int32_t i = 0;
    if (!origin) {
        out.resize(start + utf8.size());  // ASCII keeps its length; cut back below if need be
        char* o = out.data() + start;
        // ASCII runs: eight bytes at a time while none has the high bit set.
        while (i < length) {
            if (i + 8 <= length) {
                uint64_t w;
                std::memcpy(&w, s + i, 8);
                if ((w & 0x8080808080808080ULL) == 0) {
                    // Eight ASCII bytes at once: the high bit of each byte tells >= 'A' and > 'Z'
                    // (no byte carries into the next, all being below 0x80); 'A'..'Z' gain 0x20.
                    constexpr uint64_t ones = 0x0101010101010101ULL;
                    const uint64_t atLeastA = w + (0x80 - 'A') * ones;
                    const uint64_t aboveZ = w + (0x80 - 'Z' - 1) * ones;
                    w |= ((atLeastA & ~aboveZ) & 0x8080808080808080ULL) >> 2;
                    std::memcpy(o + i, &w, 8);
                    i += 8;
                    continue;
                }
            }
            if (static_cast<unsigned char>(s[i]) < 0x80) {
                o[i] = asciiFold(s[i]);
                ++i;
                continue;
            }
            break;  // the first non-ASCII byte: the rest goes through ICU
        }
        if (i == length) return;
        out.resize(start + static_cast<size_t>(i));
    }
    Folder folder(out, marks, origin);
    if (i > 0) folder.afterAscii(out.size());
    while (i < length) {
        const auto from = static_cast<size_t>(i);
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            folder.startCharacter(asciiFold(static_cast<char>(b)), false);
            out.push_back(asciiFold(static_cast<char>(b)));
            folder.noteOrigin(from, 1);
            ++i;
            continue;
        }
        UChar32 c;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
        U8_NEXT(bytes, i, length, c);  // an ill-formed sequence gives c < 0
#pragma GCC diagnostic pop
        if (c < 0) c = 0xFFFD;
        if (const char straight = straightForm(c)) {
            folder.startCharacter(c, true);
            out.push_back(straight);
            folder.noteOrigin(from, 1);
            continue;
        }
        UChar32 parts[16];
        const int count = decompose(c, parts);
        for (int k = 0; k < count; ++k) {
            const UChar32 part = parts[k];
            if (u_charType(part) == U_NON_SPACING_MARK && folder.takeMark(part)) continue;
            const UChar32 letter = u_foldCase(part, U_FOLD_CASE_DEFAULT);
            folder.startCharacter(letter, false);
            const size_t before = out.size();
            appendCodePoint(out, letter);
            folder.noteOrigin(from, out.size() - before);
        }
    }
    folder.finish();
    if (origin) origin->push_back(utf8.size());
}

char32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char b = p[i];
    if (b < 0x80) {
        ++i;
        return b;
    }
    if (b < 0xE0) {
        const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
        i += 2;
        return c;
    }
    if (b < 0xF0) {
        const char32_t c =
            (static_cast<char32_t>(b & 0x0F) << 12) | (static_cast<char32_t>(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
        i += 3;
        return c;
    }
    const char32_t c = (static_cast<char32_t>(b & 0x07) << 18) | (static_cast<char32_t>(p[i + 1] & 0x3F) << 12) |
                       (static_cast<char32_t>(p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
    i += 4;
    return c;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = asciiFold(c);
    return out;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiFold(a[i]) != asciiFold(b[i])) return false;
    return true;
}

}  // namespace quillora
