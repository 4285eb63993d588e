// SPDX-License-Identifier: GPL-2.0-or-later
#include "translation_names.h"

#include <QCoreApplication>

#include "program.h"
#include "translation_files.h"
#include "translation_info.h"
#include "translation_switch.h"

namespace quillora {

namespace {

// Keeps, for each translation entry, the name its file stores about itself, and picks the name to
// show. refreshTranslationNames fills program.storedNames and then signals the change;
// translationName reads that array and falls back to the table, so what it shows is as fresh as
// the last refresh. An empty optional means that no stored name is known.
std::optional<QString> storedNameOf(const TranslationInfo& info) {
    if (!info.name) return std::nullopt;
    return QString::fromStdString(*info.name);
}

}  // namespace

void refreshTranslationNames(Program& program) {
    for (int entry = 0; entry < TranslationEntries; ++entry) {
        auto& held = program.storedNames[static_cast<size_t>(entry)];
        // Cleared first, so a name from an earlier refresh does not outlive a file that has gone
        // or no longer stores one.
        held.reset();
        // The fifth entry has no menu entry of its own: it stands for the first one's file.
        if (entry >= InstalledTranslations) continue;
        // The file shown is the one whose name the captions give, wherever it was found.
        if (entry == program.CurrentTranslation && program.MainDatabase.isOpen()) {
            held = storedNameOf(program.MainDatabase.translationInfo());
            continue;
        }
        if (const auto found = FindTranslationFile(program.TranslationTable, entry, program.places))
            held = storedNameOf(readTranslationInfo(pathToOpen(*found, program.places)));
    }
    // Sent once, after the loop, so that listeners meet the finished array.
    emit program.changes.translationNamesChanged();
}

QString translationName(const Program& program, int entry) {
    if (entry < 0 || entry >= TranslationEntries) return {};
    const auto index = static_cast<size_t>(entry);
    if (const auto& stored = program.storedNames[index]) return *stored;
    return QString::fromStdString(program.TranslationTable[index].DisplayName);
}

QString Program::displayName() const { return translationName(*this, CurrentTranslation); }

QString bibleEntryText(const QString& caption, const QString& tableName, const std::optional<QString>& storedName) {
    if (!storedName || *storedName == tableName) return caption;
    QString shown = *storedName;
    shown.replace("&", "&&");
    // Both values go in with one arg call, so a "%2" inside the caption stays plain text.
    return QCoreApplication::translate("quillora::TranslationNames", "%1 \u2014 %2").arg(caption, shown);
}

}  // namespace quillora
