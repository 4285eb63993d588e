// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The mark on a verse of the page that has a note: its reference is underlined. The mark is
// drawn over the page, never put into its text, so the page's text, its export, its printout
// and what is copied from it stay as they are.
#include <vector>

#include "page_text.h"

class QColor;
class QTextEdit;

namespace quillora {

// Marks the references of the lines (the page's, in order) whose IDs are among noted, and
// takes every other mark away.
void markNotedVerses(QTextEdit& page, const std::vector<PageLine>& lines, const std::vector<long long>& noted,
                     const QColor& color);

}  // namespace quillora
