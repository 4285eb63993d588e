// SPDX-License-Identifier: GPL-2.0-or-later
#include "keyboard_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "program.h"
#include "text_styles.h"

namespace quillora {

// Adds entries with shortcuts to two menus and carries out what they ask. Going to a reference is
// handed to a callback from the caller, while finding text only moves the focus. The zoom entries
// all lead to zoom(), which changes the step count held in Program and then calls the restyle
// callback. Either callback may be unset.
KeyboardCommands::KeyboardCommands(Program& program, const KeyboardCommandControls& controls,
                                   KeyboardCommandActions actions)
    : program_(program), c_(controls), actions_(std::move(actions)) {
    c_.searchMenu.addSeparator();
    goToEntry = c_.searchMenu.addAction(tr("&Go to Reference..."));
    goToEntry->setObjectName("mnuGoToReference");
    goToEntry->setShortcut(QKeySequence(tr("Ctrl+L")));
    connect(goToEntry, &QAction::triggered, this, [this] {
        if (actions_.goToReference) actions_.goToReference();
    });
    findEntry = c_.searchMenu.addAction(tr("Find &Text"));
    findEntry->setObjectName("mnuFindText");
    findEntry->setShortcut(QKeySequence(tr("Ctrl+F")));
    connect(findEntry, &QAction::triggered, this, &KeyboardCommands::focusFindBox);

    c_.optionsMenu.addSeparator();
    // Ctrl+= is Ctrl+Plus without Shift on keyboards that have + above =.
    const struct {
        QString caption;
        QList<QKeySequence> keys;
        int steps;
        const char* name;
    } zooms[] = {
        {tr("Text &Larger"), {QKeySequence(tr("Ctrl++")), QKeySequence(tr("Ctrl+="))}, 1, "mnuZoomIn"},
        {tr("Text &Smaller"), {QKeySequence(tr("Ctrl+-"))}, -1, "mnuZoomOut"},
        {tr("Text at Stored Si&ze"), {QKeySequence(tr("Ctrl+0"))}, 0, "mnuZoomStored"},
    };
    // The bound comes from zoomEntries, so the table needs a row for each of its elements.
    for (size_t i = 0; i < zoomEntries.size(); ++i) {
        QAction* entry = c_.optionsMenu.addAction(zooms[i].caption);
        entry->setObjectName(zooms[i].name);
        entry->setShortcuts(zooms[i].keys);
        // The step is copied into the lambda because the table is gone when the constructor
        // returns.
        connect(entry, &QAction::triggered, this, [this, steps = zooms[i].steps] { zoom(steps); });
        zoomEntries[i] = entry;
    }
}

void KeyboardCommands::zoom(int steps) {
    const int before = program_.TextZoomSteps;
    // Zero means back to the stored size, not a move by nothing: from 2 it gives 0 and restyles,
    // from 0 it changes nothing and skips the redraw.
    program_.TextZoomSteps = steps == 0 ? 0 : zoomStepsMoved(before, steps);
    if (program_.TextZoomSteps != before && actions_.restyle) actions_.restyle();
}

void KeyboardCommands::focusFindBox() {
    c_.findBox.setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    c_.findBox.selectAll();
}

}  // namespace quillora
