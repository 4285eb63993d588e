// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The plain text of one verse entry of a SWORD module, from the markup its global options
// leave in (OSIS, ThML or GBF tags).
#include <string>
#include <string_view>

namespace quillora {

// Tags go; the text of notes and headings goes with them; a quotation's marker stays as text;
// entities (&amp; &#8220; ...) become their characters; a USFM marker left in ("\\nd") goes. Two words that only markup keeps apart
// ("God</w><w>created", "Christ</w>,<w>the", a line break or paragraph between them) come out
// with a blank between them. Runs of blanks, tabs, line ends and other control characters become
// one blank; none at either end. Whatever follows the end of a book is left out.
std::string plainVerseText(std::string_view markup);

// Only the blanks made one and trimmed, for a module whose entries are plain text.
std::string normalisedBlanks(std::string_view text);

}  // namespace quillora
