// SPDX-License-Identifier: GPL-2.0-or-later
#include "import_report.h"

#include <array>

#include "canon.h"

namespace quillora {

// Counts the verses written for each book and puts the result in words: a line with the totals
// and, while some book has no verses, one line per testament built from the same counts. A comma
// goes before a digit when the digits left, itself included, are a multiple of three: in 31102
// that is the second 1, with three left. The first digit never gets one, so 100 stays as it is.
std::string withThousands(size_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

namespace {

std::string counted(size_t number, const char* one, const char* many) {
    return withThousands(number) + " " + (number == 1 ? one : many);
}

std::string nameList(const std::vector<long long>& books) {
    std::string names;
    for (const long long book : books) names += (names.empty() ? "" : ", ") + std::string(bookName(book));
    return names;
}

struct Testament {
    const char* name;
    long long first, last;
};

std::string testamentLine(const Testament& t, const std::array<size_t, BookCount>& versesOf) {
    std::vector<long long> present, missing;
    size_t verses = 0;
    // Both ends of the range belong to the testament; book numbers start at 1 and the array at 0,
    // hence the minus 1.
    for (long long book = t.first; book <= t.last; ++book) {
        const size_t count = versesOf[static_cast<size_t>(book - 1)];
        (count > 0 ? present : missing).push_back(book);
        verses += count;
    }
    const std::string line = std::string("  ") + t.name + ": ";
    if (present.empty()) return line + "none";
    const auto books = static_cast<size_t>(t.last - t.first + 1);
    if (missing.empty()) return line + "all " + std::to_string(books) + " books, " + counted(verses, "verse", "verses");
    const std::string counts =
        std::to_string(present.size()) + " of " + std::to_string(books) + " books, " + counted(verses, "verse", "verses");
    // Of 27 books, 13 present are listed by name, while 14 present give the 13 missing.
    return present.size() <= missing.size() ? line + counts + ": " + nameList(present)
                                            : line + counts + "; without " + nameList(missing);
}

}  // namespace

std::string importReport(const std::string& path, const std::vector<TranslationVerse>& verses) {
    std::array<size_t, BookCount> versesOf{};
    for (const auto& v : verses) {
        // The book's number becomes an index, so only a book that has a name is counted; the verse
        // total below takes the whole list.
        if (bookName(v.book)) ++versesOf[static_cast<size_t>(v.book - 1)];
    }
    size_t books = 0;
    for (const size_t count : versesOf) books += count > 0 ? 1 : 0;

    std::string report = "Wrote " + counted(verses.size(), "verse", "verses") + " in " + counted(books, "book", "books") +
                         " to " + path + ".\n";
    if (books < static_cast<size_t>(BookCount)) {
        report += testamentLine({"Old Testament", 1, FirstNewTestamentBook - 1}, versesOf) + "\n";
        report += testamentLine({"New Testament", FirstNewTestamentBook, BookCount}, versesOf) + "\n";
    }
    return report;
}

}  // namespace quillora
