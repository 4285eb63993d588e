// SPDX-License-Identifier: GPL-2.0-or-later
#include "file_header.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include <sys/stat.h>

namespace quillora {

namespace {

constexpr size_t HeaderSize = 100;

// Folds in one byte per step, most significant first: 0x10 then 0x00 gives 16, then 16 * 256 =
// 4096. The result holds at most eight bytes, so count must not exceed 8.
unsigned long long bigEndian(const unsigned char* bytes, int count) {
    unsigned long long value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

// The checks run from the cheapest fact to the derived ones, and the first that fails gives the
// message. Later steps rely on earlier ones: the page size must have passed before anything is
// subtracted from it or divided by it.
std::optional<Message> headerDamage(const std::string& path, bool inLog) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) return {};
    const auto fileSize = static_cast<unsigned long long>(st.st_size);
    if (fileSize < HeaderSize)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "it ends inside its header"), {});
    unsigned char h[HeaderSize] = {};
    {
        std::ifstream in(path, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(h), HeaderSize)) return {};
    }
    // The 16 bytes compared are the 15 visible characters and the literal's closing zero byte.
    if (std::memcmp(h, "SQLite format 3", 16) != 0)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "it does not begin as a database file begins"), {});
    // Two bytes cannot hold 65536, so the format writes that size as 1.
    const unsigned long long pageSize = bigEndian(h + 16, 2) == 1 ? 65536 : bigEndian(h + 16, 2);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992 and is refused.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives a page size of %1 bytes"),
                       {std::to_string(pageSize)});
    if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives the format versions %1 and %2"),
                       {std::to_string(h[18]), std::to_string(h[19])});
    if (h[21] != 64 || h[22] != 32 || h[23] != 32)
        return Message(
            QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives other shares of a page than 64, 32 and 32"),
            {});
    // The subtraction cannot wrap, as the page size is at least 512 here and one byte reserves at
    // most 255. A page of 512 bytes may reserve 32, not 33.
    if (pageSize - h[20] < 480)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header reserves %1 bytes of every page"),
                       {std::to_string(h[20])});
    for (size_t i = 72; i < 92; ++i)
        if (h[i] != 0)
            return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header holds bytes where none may stand"),
                           {});
    if (h[44] > 4)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives the schema format %1"),
                       {std::to_string(h[44])});
    if (bigEndian(h + 56, 4) > 3)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives the text encoding %1"),
                       {std::to_string(bigEndian(h + 56, 4))});
    // Pages may still stand only in the log, so the comparisons with the file's size below would
    // report a sound file.
    if (inLog) return {};
    if (fileSize % pageSize != 0)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its size is not a whole number of its pages"), {});
    const unsigned long long pages = fileSize / pageSize;
    // The page count is only kept in the header by writers that also keep the number beside it.
    const unsigned long long headerPages = bigEndian(h + 28, 4);
    // A count of 0, or two differing numbers, means the count is not kept up and proves nothing.
    // With 4096-byte pages, 245760 bytes make 60 pages, so a kept count of 120 is reported.
    if (headerPages != 0 && bigEndian(h + 24, 4) == bigEndian(h + 92, 4) && headerPages != pages)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives %1 pages, but the file holds %2"),
                       {std::to_string(headerPages), std::to_string(pages)});
    // Pages are numbered from 1, so the first free page may be the last page itself; the number of
    // free pages must stay below the total, since page 1 holds this header and is never free.
    if (bigEndian(h + 32, 4) > pages || bigEndian(h + 36, 4) >= pages)
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "its header gives free pages the file does not hold"),
                       {});
    return {};
}

std::string damageInHeader(const std::string& path, bool inLog) {
    const auto damage = headerDamage(path, inLog);
    return damage ? damage->english() : std::string();
}

}  // namespace quillora
