// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "plain_ini.h"

namespace quillora {

namespace {

const QString Section = QStringLiteral("Quillora");

QString folded(const QString& name) { return name.toCaseFolded(); }

}  // namespace

QString SettingsStore::defaultFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velquin"), Section).fileName();
}

SettingsStore::SettingsStore(QString iniFile) : file_(std::move(iniFile)) {
    if (file_.isEmpty()) return;
    // A missing, unreadable or malformed file leaves whatever could be read: never an error.
    // Every value is read as the text it holds, never decoded as an object of some type.
    QSettings ini(file_, plainIniFormat());
    ini.beginGroup(Section);
    for (const QString& key : ini.childKeys()) {
        if (key.isEmpty()) continue;
        // Two spellings of one name in the file: the next flush keeps one.
        const auto [it, added] = entries_.insert_or_assign(folded(key), std::pair{key, ini.value(key).toString()});
        if (!added) changed_ = true;
    }
}

std::optional<QString> SettingsStore::read(const QString& name) const {
    auto it = entries_.find(folded(name));
    if (it == entries_.end()) return std::nullopt;
    return it->second.second;
}

void SettingsStore::write(const QString& name, const QString& value) {
    if (name.isEmpty()) return;
    std::pair<QString, QString>& entry = entries_[folded(name)];
    if (entry.first == name && entry.second == value) return;
    entry = {name, value};
    changed_ = true;
}

std::optional<QString> SettingsStore::flush() {
    // The save at start writes back what was just read: reading and rewriting the file for it
    // would only slow the start.
    if (file_.isEmpty() || !changed_) return std::nullopt;
    QSettings ini(file_, plainIniFormat());
    ini.beginGroup(Section);
    // The file itself is case-sensitive: drop every spelling of a name but the one we hold.
    for (const QString& key : ini.childKeys()) {
        auto it = entries_.find(folded(key));
        if (it != entries_.end() && it->second.first != key) ini.remove(key);
    }
    for (const auto& [key, entry] : entries_) ini.setValue(entry.first, entry.second);
    ini.endGroup();
    ini.sync();
    if (ini.status() == QSettings::NoError) {
        changed_ = false;
        return std::nullopt;
    }
    const QString named = QDir::toNativeSeparators(file_);
    if (ini.status() == QSettings::FormatError)
        return QCoreApplication::translate("quillora::SettingsStore",
                                           "The settings file %1 is not in the settings format.")
            .arg(named);
    if (QFileInfo(file_).isDir())
        return QCoreApplication::translate("quillora::SettingsStore", "The settings file %1 is a folder.").arg(named);
    return QCoreApplication::translate("quillora::SettingsStore", "The settings file %1 cannot be written.").arg(named);
}

}  // namespace quillora
