// SPDX-License-Identifier: GPL-2.0-or-later
// The rows a find looks into: every row that holds the text, whatever the pairs of bytes in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pair_index.h"

namespace quillora {
namespace {

struct Rows {
    std::string buffer;
    std::vector<size_t> starts{0};
    explicit Rows(const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
            buffer += row;
            starts.push_back(buffer.size());
        }
    }
    bool holds(size_t row, const std::string& needle) const {
        return std::string_view(buffer).substr(starts[row], starts[row + 1] - starts[row]).find(needle) !=
               std::string_view::npos;
    }
};

std::vector<int> candidates(const PairIndex& index, const std::string& needle) {
    return index.candidates(needle).members();
}

TEST(PairIndex, TheRowsHoldingEveryPairOfTheText) {
    const Rows rows({"abc", "bcd", "ab", "", "xab", "abxbc", "λόγος", "a"});
    const PairIndex index(rows.buffer, rows.starts);
    struct Case {
        const char* needle;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"ab", {0, 2, 4, 5}},
        {"bc", {0, 1, 5}},
        {"abc", {0, 5}},  // the last holds both pairs apart; the find looks and does not find it
        {"cb", {}},       // only across the first two rows
        {"bca", {}},
        {"zz", {}},
        {"λόγ", {6}},
        {"όγο", {6}},
        {"λλ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(candidates(index, c.needle), c.rows) << c.needle;
        for (size_t row = 0; row + 1 < rows.starts.size(); ++row) {
            if (rows.holds(row, c.needle)) {
                EXPECT_TRUE(index.candidates(c.needle).test(row)) << c.needle << " " << row;
            }
        }
    }
}

TEST(PairIndex, PairsPastTheMostIndexedLimitNothing) {
    // Each row its own pair: the first MostPairs are indexed, the others are not.
    std::vector<std::string> texts;
    const size_t count = PairIndex::MostPairs + 10;
    for (size_t i = 0; i < count; ++i)
        texts.push_back({static_cast<char>('A' + i / 64), static_cast<char>('A' + i % 64)});
    const Rows rows(texts);
    const PairIndex index(rows.buffer, rows.starts);
    EXPECT_EQ(candidates(index, texts[5]), std::vector<int>{5});
    EXPECT_EQ(index.candidates(texts[count - 1]).count(), count);
    EXPECT_EQ(candidates(index, "!!"), std::vector<int>{});
}

TEST(PairIndex, AnEmptyText) {
    const Rows rows({});
    const PairIndex index(rows.buffer, rows.starts);
    EXPECT_EQ(index.rowCount(), 0u);
    EXPECT_EQ(candidates(index, "ab"), std::vector<int>{});
}

}  // namespace
}  // namespace quillora
