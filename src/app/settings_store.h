// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The per-user settings store: named text entries under "Velquin" / "Quillora", entry names
// matched without regard to letter case (an INI file is case-sensitive on its own).
#include <QString>
#include <map>
#include <optional>

namespace quillora {

class SettingsStore {
public:
    // The INI file under the user's configuration folder: Velquin/Quillora.ini.
    static QString defaultFile();

    explicit SettingsStore(QString iniFile);
    const QString& fileName() const { return file_; }

    // The entry's text, whatever the letter case of the name it was written under.
    std::optional<QString> read(const QString& name) const;
    // Writes the entry, replacing one whose name differs only in letter case. Kept in memory
    // until flush().
    void write(const QString& name, const QString& value);
    // Writes every entry to the file, unless none changed since the file was read or last
    // written. Gives what failed, naming the file, when it could not be written; the entries
    // stay in memory either way, and the next flush tries again.
    std::optional<QString> flush();

private:
    QString file_;
    // folded name -> (name as written, value)
    std::map<QString, std::pair<QString, QString>> entries_;
    bool changed_ = false;
};

}  // namespace quillora
