// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page as plain text for a file, built from the verse records rather than from the screen.
#include <QString>
#include <optional>
#include <string>

namespace quillora {

class Recordset;

// "Bible translation used: <name>", an empty line, then one line per verse of the page that
// starts at the current record ("Genesis 1:1 In the beginning..."), every line ended by CR LF.
// The record set is left on the page's first verse, where the page view leaves it.
std::string FormatPrinterOutput(Recordset& records, long long versesPerPage, const std::string& displayName);

// Writes the text and one more CR LF to the file as UTF-8, replacing what it held. When the text
// cannot be written whole (a full disk), no new file is left and an existing one keeps its old
// content; a device is written in place, never replaced. The reason for a failure, or nothing.
std::optional<QString> writeExportFile(const QString& path, const std::string& text);

}  // namespace quillora
