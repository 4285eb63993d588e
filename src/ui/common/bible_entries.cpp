#include "bible_entries.h"

#include <QAction>
#include <QMenu>

#include "translation_switch.h"

namespace quillora {

std::array<QAction*, 9> addBibleEntries(QMenu& menu, bool keysForGreekAndStrongs) {
    const std::array<const char*, 9> captions{"&NIV",  "&King James (Classic)", "&RSV",
                                              "&Darby", "&ASV", "NAS&V", "King &James (Modern)", "&Greek",
                                              "S&trong's Concordance"};
    std::array<QAction*, 9> entries{};
    for (size_t entry = 0; entry < captions.size(); ++entry) {
        QAction* action = menu.addAction(captions[entry]);
        action->setObjectName(QString("mnuBible(%1)").arg(entry));
        if (entry < 7 || keysForGreekAndStrongs) action->setShortcut(QKeySequence(QString("Ctrl+F%1").arg(entry + 1)));
        action->setCheckable(static_cast<int>(entry) < InstalledTranslations);
        entries[entry] = action;
    }
    return entries;
}

}  // namespace quillora
