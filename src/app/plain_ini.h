// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The settings file as plain text: an INI file whose every value is read as the text it holds.
// The quoting and escapes are those the INI writer of earlier versions used, so either reads
// what the other wrote; a value that writer would take for an encoded object ("@Variant(...",
// "@ByteArray(...") stays the text it is and is never decoded.
#include <QByteArray>
#include <QSettings>
#include <QString>
#include <map>

namespace quillora {

// "section/key" -> value; keys of the [General] section stand without a section.
using IniEntries = std::map<QString, QString>;

IniEntries parsePlainIni(const QByteArray& file);
QByteArray formatPlainIni(const IniEntries& entries);

// The file format of QSettings that reads and writes through the two functions above, saved
// with the extension ".ini".
QSettings::Format plainIniFormat();

}  // namespace quillora
