// SPDX-License-Identifier: GPL-2.0-or-later
#include "bible_entries.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "program.h"
#include "translation_names.h"
#include "translation_switch.h"

namespace quillora {

namespace {

// Must equal the context written out in each entry below, or the lookup misses and the English
// text shows.
constexpr const char* Context = "quillora::BibleEntries";
// The position is the entry number, which also indexes TranslationTable and storedNames, so the
// order here must follow theirs. The macro only marks the text; caption() translates it.
const std::array<const char*, 9> EntryCaptions{
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&NIV"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&King James (Classic)"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&RSV"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&Darby"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&ASV"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "NAS&V"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "King &James (Modern)"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "&Greek"),
    QT_TRANSLATE_NOOP("quillora::BibleEntries", "S&trong's Concordance")};

QString caption(size_t entry) { return QCoreApplication::translate(Context, EntryCaptions[entry]); }

}  // namespace

// The menu owns the actions, so the returned pointers hold only as long as it does.
std::array<QAction*, 9> addBibleEntries(QMenu& menu, bool keysForGreekAndStrongs) {
    std::array<QAction*, 9> entries{};
    for (size_t entry = 0; entry < EntryCaptions.size(); ++entry) {
        QAction* action = menu.addAction(caption(entry));
        action->setObjectName(QString("mnuBible(%1)").arg(entry));
        // Entry 0 gets Ctrl+F1 and entry 6 Ctrl+F7; entries 7 and 8 get theirs only when asked
        // for.
        if (entry < 7 || keysForGreekAndStrongs) action->setShortcut(QKeySequence(QString("Ctrl+F%1").arg(entry + 1)));
        action->setCheckable(static_cast<int>(entry) < InstalledTranslations);
        entries[entry] = action;
    }
    return entries;
}

// Each text is built from the bare caption, not from what the action shows, so calling this again
// replaces the earlier name instead of adding to it.
void nameBibleEntries(const std::array<QAction*, 9>& entries, const Program& program) {
    for (size_t entry = 0; entry < static_cast<size_t>(InstalledTranslations); ++entry)
        entries[entry]->setText(bibleEntryText(caption(entry),
                                               QString::fromStdString(program.TranslationTable[entry].DisplayName),
                                               program.storedNames[entry]));
}

}  // namespace quillora
