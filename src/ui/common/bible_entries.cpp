// SPDX-License-Identifier: GPL-2.0-or-later
#include "bible_entries.h"

#include <QAction>
#include <QMenu>

#include "program.h"
#include "translation_names.h"
#include "translation_switch.h"

namespace quillora {

namespace {

const std::array<const char*, 9> EntryCaptions{"&NIV",  "&King James (Classic)", "&RSV",
                                               "&Darby", "&ASV", "NAS&V", "King &James (Modern)", "&Greek",
                                               "S&trong's Concordance"};

}  // namespace

std::array<QAction*, 9> addBibleEntries(QMenu& menu, bool keysForGreekAndStrongs) {
    std::array<QAction*, 9> entries{};
    for (size_t entry = 0; entry < EntryCaptions.size(); ++entry) {
        QAction* action = menu.addAction(EntryCaptions[entry]);
        action->setObjectName(QString("mnuBible(%1)").arg(entry));
        if (entry < 7 || keysForGreekAndStrongs) action->setShortcut(QKeySequence(QString("Ctrl+F%1").arg(entry + 1)));
        action->setCheckable(static_cast<int>(entry) < InstalledTranslations);
        entries[entry] = action;
    }
    return entries;
}

void nameBibleEntries(const std::array<QAction*, 9>& entries, const Program& program) {
    for (size_t entry = 0; entry < static_cast<size_t>(InstalledTranslations); ++entry)
        entries[entry]->setText(bibleEntryText(EntryCaptions[entry],
                                               QString::fromStdString(program.TranslationTable[entry].DisplayName),
                                               program.storedNames[entry]));
}

}  // namespace quillora
