// SPDX-License-Identifier: GPL-2.0-or-later
#include "reference_parser.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "canon.h"

namespace quillora {

namespace {

using Names = std::span<const std::string_view>;

// Written as the book part of a reference reads once it is folded (see foldBookName): lower case,
// no blanks or dots, a book's number in front as a digit.
constexpr std::string_view Gen[] = {"gen", "ge", "gn"};
// A book's full name need not stand in its list, since bookNames() adds the canon's name too. The
// lookup is of the whole folded word and never of a beginning, so each short form has to be
// listed.
constexpr std::string_view Exod[] = {"exod", "exo", "ex"};
constexpr std::string_view Lev[] = {"lev", "le", "lv"};
constexpr std::string_view Num[] = {"num", "nu", "nm", "nb"};
constexpr std::string_view Deut[] = {"deut", "deu", "de", "dt"};
constexpr std::string_view Josh[] = {"josh", "jos", "jsh"};
constexpr std::string_view Judg[] = {"judg", "jdg", "jdgs", "jg"};
constexpr std::string_view Ruth[] = {"rth", "ru"};
// The digit is part of the name: "I Sam", "1 Sam." and "First Sam" all fold to "1sam".
constexpr std::string_view Sam1[] = {"1samuel", "1sam", "1sa", "1sm"};
constexpr std::string_view Sam2[] = {"2samuel", "2sam", "2sa", "2sm"};
constexpr std::string_view Kgs1[] = {"1kings", "1kgs", "1kin", "1ki"};
constexpr std::string_view Kgs2[] = {"2kings", "2kgs", "2kin", "2ki"};
constexpr std::string_view Chr1[] = {"1chronicles", "1chron", "1chr", "1ch"};
constexpr std::string_view Chr2[] = {"2chronicles", "2chron", "2chr", "2ch"};
// "ez" leads here, while "eze" leads to Ezek; whole words are compared, so the two do not clash.
constexpr std::string_view Ezra[] = {"ezr", "ez"};
constexpr std::string_view Neh[] = {"neh", "ne"};
constexpr std::string_view Esth[] = {"esth", "est", "es"};
constexpr std::string_view Job[] = {"jb"};
constexpr std::string_view Ps[] = {"psalm", "psa", "psm", "pss", "ps"};
constexpr std::string_view Prov[] = {"prov", "pro", "prv", "pr"};
constexpr std::string_view Eccl[] = {"eccl", "eccles", "ecc", "ec", "qoh", "qoheleth"};
constexpr std::string_view Song[] = {"song", "songofsongs", "sos", "so", "ss", "canticles", "cant"};
constexpr std::string_view Isa[] = {"isa", "is"};
constexpr std::string_view Jer[] = {"jer", "je", "jr"};
constexpr std::string_view Lam[] = {"lam", "la"};
constexpr std::string_view Ezek[] = {"ezek", "eze", "ezk"};
constexpr std::string_view Dan[] = {"dan", "da", "dn"};
constexpr std::string_view Hos[] = {"hos", "ho"};
constexpr std::string_view Joel[] = {"jl"};
constexpr std::string_view Amos[] = {"am"};
constexpr std::string_view Obad[] = {"obad", "ob"};
constexpr std::string_view Jonah[] = {"jon", "jnh"};
constexpr std::string_view Mic[] = {"mic", "mc"};
constexpr std::string_view Nah[] = {"nah", "na"};
constexpr std::string_view Hab[] = {"hab", "hb"};
constexpr std::string_view Zeph[] = {"zeph", "zep", "zp"};
constexpr std::string_view Hag[] = {"hag", "hg"};
constexpr std::string_view Zech[] = {"zech", "zec", "zc"};
constexpr std::string_view Mal[] = {"mal", "ml"};
constexpr std::string_view Matt[] = {"matt", "mat", "mt"};
constexpr std::string_view Mark[] = {"mrk", "mar", "mk", "mr"};
constexpr std::string_view Luke[] = {"luk", "lk"};
constexpr std::string_view John[] = {"joh", "jhn", "jn"};
constexpr std::string_view Acts[] = {"act", "ac"};
constexpr std::string_view Rom[] = {"rom", "ro", "rm"};
constexpr std::string_view Cor1[] = {"1corinthians", "1cor", "1co"};
constexpr std::string_view Cor2[] = {"2corinthians", "2cor", "2co"};
constexpr std::string_view Gal[] = {"gal", "ga"};
constexpr std::string_view Eph[] = {"eph", "ephes"};
// "phil" leads here, and "philem" to Phlm.
constexpr std::string_view Phil[] = {"phil", "php", "pp"};
constexpr std::string_view Col[] = {"col"};
constexpr std::string_view Thess1[] = {"1thessalonians", "1thess", "1thes", "1th"};
constexpr std::string_view Thess2[] = {"2thessalonians", "2thess", "2thes", "2th"};
constexpr std::string_view Tim1[] = {"1timothy", "1tim", "1ti"};
constexpr std::string_view Tim2[] = {"2timothy", "2tim", "2ti"};
constexpr std::string_view Titus[] = {"tit", "ti"};
constexpr std::string_view Phlm[] = {"philem", "phlm", "phm"};
constexpr std::string_view Heb[] = {"heb"};
constexpr std::string_view Jas[] = {"jas", "jm"};
constexpr std::string_view Pet1[] = {"1peter", "1pet", "1pe", "1pt"};
constexpr std::string_view Pet2[] = {"2peter", "2pet", "2pe", "2pt"};
constexpr std::string_view John1[] = {"1john", "1jn", "1jhn", "1jo"};
constexpr std::string_view John2[] = {"2john", "2jn", "2jhn", "2jo"};
constexpr std::string_view John3[] = {"3john", "3jn", "3jhn", "3jo"};
constexpr std::string_view Jude[] = {"jud", "jd"};
constexpr std::string_view Rev[] = {"rev", "re", "rv", "revelations"};

// The order has to be that of CanonTable, since bookNames() pairs both by position: John, book 43,
// is at index 42. A list out of place would send its short forms to the wrong book without any
// error.
constexpr std::array<Names, BookCount> Abbreviations = {
    Gen,   Exod, Lev,  Num,  Deut, Josh,   Judg,   Ruth, Sam1, Sam2, Kgs1,   Kgs2,  Chr1, Chr2,  Ezra,
    Neh,   Esth, Job,  Ps,   Prov, Eccl,   Song,   Isa,  Jer,  Lam,  Ezek,   Dan,   Hos,  Joel,  Amos,
    Obad,  Jonah, Mic, Nah,  Hab,  Zeph,   Hag,    Zech, Mal,  Matt, Mark,   Luke,  John, Acts,  Rom,
    Cor1,  Cor2, Gal,  Eph,  Phil, Col,    Thess1, Thess2, Tim1, Tim2, Titus, Phlm, Heb,  Jas,   Pet1,
    Pet2,  John1, John2, John3, Jude, Rev};

// Only the ASCII letters change; the bytes of longer UTF-8 sequences pass through, and no locale
// has a say.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The number a word stands for in front of a book's name ("I", "2nd", "Second"), or 0.
char bookNumber(const std::string& word) {
    static const std::array<std::pair<std::string_view, char>, 12> Words{{{"1", '1'}, {"i", '1'}, {"1st", '1'},
                                                                           {"first", '1'}, {"2", '2'}, {"ii", '2'},
                                                                           {"2nd", '2'}, {"second", '2'}, {"3", '3'},
                                                                           {"iii", '3'}, {"3rd", '3'}, {"third", '3'}}};
    // word must be in lower case already, as foldBookName makes it: "ii" gives '2', but "II" would
    // not be found.
    for (const auto& [spelled, digit] : Words)
        if (word == spelled) return digit;
    return 0;
}

// Lower case, the words joined without blanks or dots, the book's number as a leading digit,
// whether written in front ("I Samuel", "1 Sam") or behind as the canon's names are ("Samuel I").
std::string foldBookName(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : name) {
        // A dot ends a word as a blank does, so "1.Sam" and "1 Sam" give the same two words;
        // "1Sam" stays one word and folds to the same "1sam".
        if (isBlank(c) || c == '.') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += lower(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    if (words.empty()) return {};
    std::string folded;
    // Behind the name only a spelled number counts, not one beginning with a digit: "Samuel II"
    // becomes "2samuel", but "Samuel 2" stays "samuel2", as a digit there would be a chapter. A
    // number in front is taken before one behind.
    if (words.size() > 1 && !bookNumber(words.front()) && bookNumber(words.back()) && !isDigit(words.back()[0])) {
        folded += bookNumber(words.back());
        words.pop_back();
    } else if (words.size() > 1 && bookNumber(words.front())) {
        folded += bookNumber(words.front());
        words.erase(words.begin());
    }
    for (const std::string& w : words) folded += w;
    return folded;
}

const std::unordered_map<std::string, int>& bookNames() {
    // Built once, at the first call, which C++ guarantees even when several threads come at the
    // same time.
    static const std::unordered_map<std::string, int> names = [] {
        std::unordered_map<std::string, int> map;
        for (int book = 1; book <= BookCount; ++book) {
            // emplace keeps the entry that came first, so a spelling listed twice would stay with
            // the earlier book. The canon's name is folded here, whereas the short forms go in as
            // written and must be folded already.
            map.emplace(foldBookName(CanonTable[static_cast<size_t>(book - 1)].BookName), book);
            for (const std::string_view name : Abbreviations[static_cast<size_t>(book - 1)])
                map.emplace(std::string(name), book);
        }
        return map;
    }();
    return names;
}

// A verse number has at most three digits; more is no reference.
constexpr size_t MaxDigits = 3;

// The number that ends text[0, end), moving end to its first digit; nothing when none ends it.
std::optional<long long> numberBefore(std::string_view text, size_t& end) {
    // For "John 3:16" with end at 9 this gives 16 and moves end to 7. On failure end stays where
    // it was.
    size_t start = end;
    while (start > 0 && isDigit(text[start - 1])) --start;
    // The limit also keeps std::stoll from overflowing, and the check for no digits keeps it from
    // throwing.
    if (start == end || end - start > MaxDigits) return std::nullopt;
    const long long value = std::stoll(std::string(text.substr(start, end - start)));
    end = start;
    return value;
}

}  // namespace

std::optional<int> bookOfName(std::string_view name) {
    const auto found = bookNames().find(foldBookName(name));
    if (found == bookNames().end()) return std::nullopt;
    return found->second;
}

// The span points at the constant table, so it stays valid for the whole run; index 0 is book 1.
std::span<const std::span<const std::string_view>> bookAbbreviations() { return Abbreviations; }

std::optional<VersePlace> parseReference(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
    end = text.size();

    // From the end: a verse after a separator, or a chapter alone, or neither (a book alone).
    long long chapter = 1, verse = 1;
    // The text is read from its end because a book's name may itself begin with a number. "John"
    // alone ends in no digit and gives chapter 1, verse 1.
    if (end > 0 && isDigit(text[end - 1])) {
        const auto last = numberBefore(text, end);
        if (!last) return std::nullopt;
        size_t before = end;
        while (before > 0 && (isBlank(text[before - 1]) || text[before - 1] == ':' || text[before - 1] == '.')) --before;
        const bool separated = before < end;
        // first moves on trial: end takes it over only once what stands before it proves to be a
        // book.
        size_t first = before;
        std::optional<long long> chapterNumber;
        // In "John 3:16" before is 6 once the colon is passed, so 3 is read and first becomes 5.
        // In "1 John 3" an 'n' stands before the blank, so no second number is read and 3 is the
        // chapter.
        if (separated && before > 0 && isDigit(text[before - 1])) chapterNumber = numberBefore(text, first);
        // "1 John 3" names the chapter of a book with a number; "John 3 16" a verse of a chapter.
        if (chapterNumber && bookOfName(text.substr(0, first))) {
            chapter = *chapterNumber;
            verse = *last;
            end = first;
        } else {
            chapter = *last;
        }
    }
    // Zero is the one value to refuse, since the digits carry no sign. Whether the book has that
    // chapter and verse is not checked here: "John 99:999" passes.
    if (chapter < 1 || verse < 1) return std::nullopt;
    // A blank or dot left before end, as in "John 3" with end at 5, is dropped by the folding.
    const auto book = bookOfName(text.substr(0, end));
    if (!book) return std::nullopt;
    return VersePlace{*book, chapter, verse};
}

}  // namespace quillora
