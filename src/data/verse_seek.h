// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Going to a verse the open file may lack: translations differ in their verses, and a file may
// hold only a part of the Bible.
namespace quillora {

class Recordset;

// Seeks the verse on a table with its index. One this file lacks (a verse, a chapter or a whole
// book) gives the nearest earlier verse the file holds, and a place before all of them the first
// verse. Only a file without verses leaves no current record.
void seekVerseOrNearest(Recordset& records, double book, double chapter, double verse);

}  // namespace quillora
