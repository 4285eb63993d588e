#include "bible_menu.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "bible_entries.h"
#include "caption.h"
#include "navigation.h"
#include "note_pane.h"
#include "page_view.h"
#include "program.h"
#include "scoped_state.h"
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
