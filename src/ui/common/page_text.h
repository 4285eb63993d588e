// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page drawn from the shared record set, without any widget.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

class Recordset;

// A line of the page: the verse's record ID (0 where none could be read) and how many
// characters its reference ("Genesis 1:1") takes at the start of the line.
struct PageLine {
    long long id = 0;
    int referenceLength = 0;
};

struct PageText {
    std::string text;             // one line per verse, each ending in a line feed
    std::vector<PageLine> lines;  // one for each line of text
    bool reachedFirstRecord = false;  // the whole record set is on this page: the scroll bar goes to 1
};

// Builds the page of versesPerPage + 1 verses from the current record and leaves the record set
// on the page's first verse again. Every step ignores its own failure, as the page must always
// draw.
PageText buildPageText(Recordset& records, long long versesPerPage);

// The note as the pane shows it: a null note is one blank, a note shorter than two characters
// gains a blank.
std::string noteDisplayText(const std::optional<std::string>& note);

// The longest run of characters without a blank, tab or line break, in UTF-8 bytes.
size_t longestUnbrokenRun(std::string_view text);

}  // namespace quillora
