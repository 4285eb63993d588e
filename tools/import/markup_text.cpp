// SPDX-License-Identifier: GPL-2.0-or-later
#include "markup_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quillora {

namespace {

bool isBlankOrControl(unsigned char c) { return c <= 0x20 || c == 0x7F; }

// The code point text starts with, decoding leniently: a stray byte stands for itself.
char32_t firstCodePoint(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return c;
    size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra >= text.size()) return c;
    char32_t code = c & (0x3Fu >> extra);
    for (size_t k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3Fu);
    return code;
}

// The code point text ends with.
char32_t lastCodePoint(std::string_view text) {
    size_t start = text.size() - 1;
    while (start > 0 && start + 4 > text.size() && (static_cast<unsigned char>(text[start]) & 0xC0u) == 0x80u) --start;
    return firstCodePoint(text.substr(start));
}

// Letters and digits of any script, told apart from punctuation and symbols well enough for
// deciding where a word ends.
bool isWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;  // ª µ º; the rest is punctuation and signs
    if (c == 0xD7 || c == 0xF7) return false;                  // × ÷
    if (c >= 0x2000 && c <= 0x2BFF) return false;              // punctuation, arrows, symbols
    if (c >= 0x3000 && c <= 0x303F) return false;              // CJK punctuation
    if (c >= 0xFE30 && c <= 0xFE6F) return false;              // compatibility punctuation
    if (c >= 0xFF00 && c <= 0xFF0F) return false;
    return true;
}

// Punctuation that a blank follows before the next word. Quotation marks are not among them:
// ’ is also an apostrophe (l’homme), and » or ” open a quotation in some languages.
bool endsAClause(char32_t c) {
    switch (c) {
    case ',': case ';': case ':': case '.': case '!': case '?': case ')': case ']':
        return true;
    default:
        return false;
    }
}

std::string lowered(std::string_view name) {
    std::string low(name);
    for (char& c : low) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return low;
}

// Elements that stand between words as a blank does: lines, paragraphs, divisions, breaks
// (OSIS and ThML), and GBF's paragraph and line marks.
bool separatesWords(const std::string& name) {
    static constexpr std::array<std::string_view, 18> Names = {
        "l",    "lg",   "p",   "div",   "lb",  "br",  "title", "list",  "item",
        "head", "table", "row", "cell", "milestone", "chapter", "verse", "cm", "cl",
    };
    for (const auto n : Names) {
        if (n == name) return true;
    }
    return false;
}

// Elements whose content is never verse text.
bool hidesContent(const std::string& name) { return name == "note" || name == "title"; }

struct Tag {
    enum Kind { Start, End, Empty, Other } kind = Other;
    std::string name;  // in lower case
    std::string_view attributes;
};

Tag parseTag(std::string_view inner) {
    Tag tag;
    if (inner.empty() || inner[0] == '!' || inner[0] == '?') return tag;
    size_t at = 0;
    tag.kind = Tag::Start;
    if (inner[0] == '/') {
        tag.kind = Tag::End;
        at = 1;
    }
    if (inner.back() == '/' && tag.kind == Tag::Start) {
        tag.kind = Tag::Empty;
        inner.remove_suffix(1);
    }
    size_t end = at;
    while (end < inner.size() && !isBlankOrControl(static_cast<unsigned char>(inner[end]))) ++end;
    tag.name = lowered(inner.substr(at, end - at));
    tag.attributes = inner.substr(end);
    return tag;
}

// The value of name="..." (or '...') among attributes.
std::optional<std::string_view> attribute(std::string_view attributes, std::string_view name) {
    size_t at = 0;
    while ((at = attributes.find(name, at)) != std::string_view::npos) {
        const bool startsName = at == 0 || isBlankOrControl(static_cast<unsigned char>(attributes[at - 1]));
        size_t after = at + name.size();
        while (after < attributes.size() && attributes[after] == ' ') ++after;
        if (startsName && after < attributes.size() && attributes[after] == '=') {
            ++after;
            while (after < attributes.size() && attributes[after] == ' ') ++after;
            if (after < attributes.size() && (attributes[after] == '"' || attributes[after] == '\'')) {
                const size_t close = attributes.find(attributes[after], after + 1);
                if (close != std::string_view::npos) return attributes.substr(after + 1, close - after - 1);
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character of an entity's name ("amp", "#8220", "#x201C"), or nothing when unknown.
std::optional<std::string> entityText(std::string_view name) {
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name == "nbsp") return "\xC2\xA0";
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t code = 0;
    for (const char c : digits) {
        int value = -1;
        if (c >= '0' && c <= '9') value = c - '0';
        else if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
        if (value < 0) return std::nullopt;
        code = code * (hex ? 16u : 10u) + static_cast<std::uint32_t>(value);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return " ";  // a control character counts as a blank
    std::string text;
    appendUtf8(text, code);
    return text;
}

// The length of a USFM character marker ("\\nd", "\\wj*") that text starts with, or 0. Some
// modules converted from USFM keep a few; no verse text holds a backslash.
size_t usfmMarkerLength(std::string_view text) {
    size_t end = 1;
    while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
    if (end == 1) return 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end < text.size() && text[end] == '*') ++end;
    const bool endsHere = end == text.size() || text[end] == '<' || isBlankOrControl(static_cast<unsigned char>(text[end])) ||
                          !isWordCharacter(firstCodePoint(text.substr(end)));
    return endsHere ? end : 0;
}

// Builds the plain text, deciding at each run of tags whether the words on either side of it
// need a blank between them.
class PlainText {
public:
    void tag(const Tag& t) {
        tagSinceText_ = true;
        if (t.kind == Tag::End) closedSinceText_ = true;
        if ((t.kind == Tag::Start || t.kind == Tag::Empty) && closedSinceText_) siblingsMeet_ = true;
        if (separatesWords(t.name)) blank_ = true;
    }
    // Content removed between two pieces of text parts them like two elements side by side.
    void removedContent() {
        tagSinceText_ = true;
        siblingsMeet_ = true;
    }
    void blank() { blank_ = true; }
    void text(std::string_view piece) {
        if (piece.empty()) return;
        if (!out_.empty() && needsBlankBefore(firstCodePoint(piece))) out_ += ' ';
        out_ += piece;
        tagSinceText_ = closedSinceText_ = siblingsMeet_ = blank_ = false;
    }
    // A quotation's marker is text of the module like any other: its entities decoded, its blanks,
    // tabs and line ends one blank.
    void marker(std::string_view value) {
        if (value.empty()) return;
        if (isBlankOrControl(static_cast<unsigned char>(value.front()))) blank();
        text(plainVerseText(value));
        if (isBlankOrControl(static_cast<unsigned char>(value.back()))) blank();
    }
    std::string result() && { return std::move(out_); }

private:
    bool needsBlankBefore(char32_t next) const {
        if (blank_) return true;
        if (!tagSinceText_ || !isWordCharacter(next)) return false;
        const char32_t previous = lastCodePoint(out_);
        return (siblingsMeet_ && isWordCharacter(previous)) || endsAClause(previous);
    }

    std::string out_;
    bool tagSinceText_ = false, closedSinceText_ = false, siblingsMeet_ = false, blank_ = false;
};

}  // namespace

std::string plainVerseText(std::string_view markup) {
    PlainText plain;
    std::string hidden;  // the element whose content is being left out
    int hiddenDepth = 0;
    size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '<') {
            if (markup.substr(i, 4) == "<!--") {
                const size_t close = markup.find("-->", i + 4);
                i = close == std::string_view::npos ? markup.size() : close + 3;
                continue;
            }
            const size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                const Tag t = parseTag(markup.substr(i + 1, close - i - 1));
                i = close + 1;
                if (hiddenDepth > 0) {
                    if (t.name == hidden && t.kind == Tag::Start) ++hiddenDepth;
                    if (t.name == hidden && t.kind == Tag::End && --hiddenDepth == 0) plain.removedContent();
                    continue;
                }
                if (t.kind == Tag::Start && hidesContent(t.name)) {
                    hidden = t.name;
                    hiddenDepth = 1;
                    if (separatesWords(t.name)) plain.blank();
                    continue;
                }
                // What a module stores after the end of a book (a glossary after Revelation) is no
                // verse's text.
                if (t.name == "div" && t.kind == Tag::Empty && attribute(t.attributes, "type") == "book" &&
                    attribute(t.attributes, "eID"))
                    break;
                plain.tag(t);
                if (t.name == "q" && t.kind != Tag::End) {
                    if (const auto marker = attribute(t.attributes, "marker")) plain.marker(*marker);
                }
                continue;
            }
            // A '<' that opens no tag is text.
        }
        if (hiddenDepth > 0) {
            ++i;
            continue;
        }
        if (isBlankOrControl(static_cast<unsigned char>(c))) {
            plain.blank();
            ++i;
            continue;
        }
        if (c == '&') {
            const size_t semicolon = markup.find(';', i + 1);
            if (semicolon != std::string_view::npos && semicolon - i <= 10) {
                if (const auto decoded = entityText(markup.substr(i + 1, semicolon - i - 1))) {
                    if (*decoded == " ") plain.blank();
                    else plain.text(*decoded);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        if (c == '\\') {
            if (const size_t length = usfmMarkerLength(markup.substr(i))) {
                i += length;
                continue;
            }
        }
        size_t end = i + 1;
        while (end < markup.size() && markup[end] != '<' && markup[end] != '&' && markup[end] != '\\' &&
               !isBlankOrControl(static_cast<unsigned char>(markup[end]))) {
            ++end;
        }
        plain.text(markup.substr(i, end - i));
        i = end;
    }
    return std::move(plain).result();
}

std::string normalisedBlanks(std::string_view text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (isBlankOrControl(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace quillora
