// SPDX-License-Identifier: GPL-2.0-or-later
#include "first_translation.h"

#include "frm_add_translation.h"
#include "new_translation_file.h"
#include "program.h"

namespace quillora {

bool offerFirstTranslation(Program& program) {
    std::vector<InstalledBible> bibles = installedBibles();
    if (bibles.empty()) return false;
    frmAddTranslation dialog(program, frmAddTranslation::Purpose::FirstFile, std::move(bibles));
    bool made = false;
    dialog.placeFile = [&](int entry, const std::string& file) {
        const PlacedFile placed = placeOrRemove(file, entryPlace(program, entry).target);
        if (!placed.error.empty()) {
            program.messages.show(QString::fromStdString(placed.error), MessageIcon::Exclamation);
            return false;
        }
        made = true;
        return true;
    };
    // The start waits for the choice; the events of the dialog and the import run meanwhile.
    dialog.exec();
    return made;
}

}  // namespace quillora
