// SPDX-License-Identifier: GPL-2.0-or-later
#include "page_text.h"

#include <algorithm>

#include "engine.h"
#include "reference.h"

namespace quillora {

namespace {
size_t characterCount(const std::string& utf8) {
    size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

PageText buildPageText(Recordset& records, long long versesPerPage) {
    PageText page;
    const long long passes = versesPerPage + 1;
    long long movedForward = 0;
    for (long long pass = 0; pass < passes; ++pass) {
        ignoringErrors([&] {
            if (records.bof()) records.moveFirst();
        });
        bool pastEnd = false;
        ignoringErrors([&] {
            if (records.eof()) {
                pastEnd = true;
                records.moveLast();
            }
        });
        if (pastEnd) {
            --movedForward;  // back on the last record
            // The whole record set fits on this page: the scroll bar goes back to its top.
            ignoringErrors([&] { page.reachedFirstRecord = records.recordCount() <= passes; });
            break;
        }
        PageLine line;
        const std::optional<std::string> reference = referenceOf(records);
        if (auto shown = reference ? verseLine(records, *reference) : std::nullopt) {
            page.text += *shown;
            ignoringErrors([&] {
                line.id = records.field(FieldID).toInteger();
                line.referenceLength = static_cast<int>(characterCount(*reference));
            });
        }
        page.lines.push_back(line);
        page.text += '\n';
        ignoringErrors([&] {
            records.moveNext();
            ++movedForward;
        });
    }
    // Back to the page's first verse, also when the page met the end of the text: the note
    // pane must show and store the note of the verse its label names.
    for (long long step = 0; step < movedForward; ++step) {
        bool atStart = false;
        ignoringErrors([&] { atStart = records.bof(); });
        if (atStart) {
            ignoringErrors([&] { records.moveFirst(); });
            page.reachedFirstRecord = true;
            break;
        }
        ignoringErrors([&] { records.movePrevious(); });
    }
    return page;
}

size_t longestUnbrokenRun(std::string_view text) {
    size_t longest = 0, run = 0;
    for (const char c : text) {
        run = (c == ' ' || c == '\t' || c == '\n' || c == '\r') ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::string noteDisplayText(const std::optional<std::string>& note) {
    if (!note) return " ";
    if (characterCount(*note) < 2) return *note + ' ';
    return *note;
}

}  // namespace quillora
