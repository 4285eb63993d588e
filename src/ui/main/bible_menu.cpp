// SPDX-License-Identifier: GPL-2.0-or-later
#include "bible_menu.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <filesystem>

#include "bible_entries.h"
#include "caption.h"
#include "error_text.h"
#include "frm_add_translation.h"
#include "new_translation_file.h"
#include "notes_carry.h"
#include "navigation.h"
#include "note_pane.h"
#include "page_view.h"
#include "program.h"
#include "scoped_state.h"
#include "show_window.h"
#include "translation_switch.h"

namespace quillora {

namespace {

// Holds the page's drawing while it lives, and draws what was held when it ends.
class HeldDrawing {
public:
    explicit HeldDrawing(PageView& page) : page_(page) { page_.holdDrawing(); }
    ~HeldDrawing() {
        ignoringErrors([this] { page_.drawHeld(); });
    }
    HeldDrawing(const HeldDrawing&) = delete;
    HeldDrawing& operator=(const HeldDrawing&) = delete;

private:
    PageView& page_;
};

}  // namespace

BibleMenu::BibleMenu(Program& program, const BibleMenuControls& controls, PageView& page, Navigation& navigation,
                     NotePane& notePane)
    : program_(program), c_(controls), page_(page), navigation_(navigation), notePane_(notePane) {
    for (size_t entry = 0; entry < c_.entries.size(); ++entry) {
        QAction* action = c_.entries[entry];
        connect(action, &QAction::triggered, this, [this, entry] { mnuBible_Click(static_cast<int>(entry)); });
    }
    nameBibleEntries(c_.entries, program_);
    connect(&program_.changes, &SettingsChanges::translationNamesChanged, this,
            [this] { nameBibleEntries(c_.entries, program_); });
    connect(&c_.addTranslation, &QAction::triggered, this, &BibleMenu::showAddTranslation);
}

void BibleMenu::showAddTranslation() {
    showWindow(addTranslation, [this] {
        auto* dialog = new frmAddTranslation(program_, frmAddTranslation::Purpose::AddFile, installedBibles(), &c_.window);
        dialog->setWindowFlag(Qt::Window);
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        dialog->placeFile = [this](int entry, const std::string& made) { return placeNewFile(entry, made); };
        return dialog;
    });
}

namespace {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

}  // namespace

bool BibleMenu::placeNewFile(int entry, const std::string& made) {
    const EntryPlace place = entryPlace(program_, entry);
    // The file read now is let go before it is renamed: its notes and its log go with it, and
    // no connection of ours writes into a file that no longer bears its name.
    const bool readNow =
        place.existing && program_.MainDatabase.isOpen() && sameFile(program_.MainDatabase.path(), place.target);
    if (readNow) {
        if (!notePane_.mayLeave()) {
            removeMadeFile(made);
            return false;
        }
        notePane_.leaveFile();
        replaceMainRecords(program_, MainRecords{});
    }
    const PlacedFile placed = placeOrRemove(made, place.target);
    if (!placed.error.empty()) {
        program_.messages.show(tr("The new file could not take its place: %1").arg(QString::fromStdString(placed.error)),
                               MessageIcon::Exclamation);
        if (readNow) mnuBible_Click(program_.CurrentTranslation);
        return false;
    }
    if (placed.keptAs) carryNotesOfKeptFile(*placed.keptAs, place.target);
    mnuBible_Click(entry);
    if (program_.CurrentTranslation == entry && program_.MainDatabase.isOpen()) return true;
    // The new file would not open (told): the window goes on with the file it read.
    if (readNow && placed.keptAs) {
        ignoringErrors([&] { replaceMainRecords(program_, openTranslation(program_, *placed.keptAs)); });
        ignoringErrors([&] { page_.UpDateBibleText(); });
    }
    return true;
}

void BibleMenu::carryNotesOfKeptFile(const std::string& kept, const std::string& made) {
    const QString keptName = QString::fromStdString(std::filesystem::path(kept).filename().string());
    try {
        const CarriedNotes carried = carryNotes(kept, made, &program_.verseTexts);
        if (carried.carried == 0 && carried.moved.empty()) return;
        QString told = tr("%n note(s) of %1 are now in the new file, each on the verse of its reference.", "",
                          static_cast<int>(carried.carried))
                           .arg(keptName);
        if (!carried.moved.empty()) {
            QStringList moved;
            for (const std::string& line : carried.moved) moved << QString::fromStdString(line);
            told += tr("\n\nThe new file lacks these verses; their notes went to the verse before:\n%1")
                        .arg(moved.join("\n"));
        }
        program_.messages.show(told, MessageIcon::Information);
    } catch (const std::exception& error) {
        // The kept file still holds every note: nothing is lost, the user is told where they are.
        program_.messages.show(tr("The notes could not be carried into the new file: %1\n\nThey are kept in %2.")
                                   .arg(errorText(error), keptName),
                               MessageIcon::Exclamation);
    }
}

void BibleMenu::mnuBible_Click(int entry) {
    // A note that cannot be stored is not dropped unasked; on No the file stays.
    if (!notePane_.mayLeave()) return;
    const BusyPointer busy;
    // The notes of the file in use are stored in it before another file takes its place.
    const SwitchResult result = ChangeTranslation(program_, entry, [this] { notePane_.leaveFile(); });
    // A checkable entry checks itself when chosen; the marks follow CurrentTranslation only.
    page_.UpdateMenu();
    if (result != SwitchResult::Switched) return;
    for (QComboBox* box : c_.boxes) box->setEnabled(true);
    // The first page and the boxes' cascade after it each draw the same page: it is drawn
    // once, when the boxes are set.
    const HeldDrawing once(page_);
    page_.UpDateBibleText();
    setCaption(c_.window, page_.captionBase());
    const FlagHeld startingUp(program_.StartingUp);
    ignoringErrors([&] {
        navigation_.selectTestament(0);
        if (c_.boxes[1]->count() > 0) navigation_.selectBook(0);
    });
}

}  // namespace quillora
