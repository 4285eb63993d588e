// SPDX-License-Identifier: GPL-2.0-or-later
#include "keyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "keyboard_moves.h"
#include "navigation.h"
#include "page_view.h"
#include "program.h"

namespace quillora {

int modifierBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= ShiftBit;
    if (modifiers & Qt::ControlModifier) bits |= CtrlBit;
    if (modifiers & Qt::AltModifier) bits |= AltBit;
    return bits;
}

namespace {
NavKey navKey(int key) {
    switch (key) {
        case Qt::Key_PageUp: return NavKey::PageUp;
        case Qt::Key_PageDown: return NavKey::PageDown;
        case Qt::Key_Up: return NavKey::Up;
        case Qt::Key_Down: return NavKey::Down;
        default: return NavKey::Other;
    }
}
bool isPageKey(int key) { return key == Qt::Key_PageUp || key == Qt::Key_PageDown; }
// The keys the window's table moves the page with: the Page keys, and the arrows unless with
// exactly Ctrl or exactly Alt (Alt+Down is also how a drop-down list is opened from the keys).
bool movesThePage(int key, Qt::KeyboardModifiers modifiers) {
    if (isPageKey(key)) return true;
    const int bits = modifierBits(modifiers);
    return navKey(key) != NavKey::Other && bits != CtrlBit && bits != AltBit;
}
}  // namespace

Keyboard::Keyboard(Program& program, const KeyboardControls& controls, bool& keyPreview, PageView& page,
                   Navigation& navigation)
    : program_(program), c_(controls), keyPreview_(keyPreview), page_(page), navigation_(navigation) {
    c_.window.installEventFilter(this);
    for (QWidget* child : c_.window.findChildren<QWidget*>()) watch(child);
}

// A key goes first to the control with the focus and then up through its parents; only the
// controls that can take the focus are watched, so each key is seen once.
void Keyboard::watch(QWidget* widget) {
    if (widget->focusPolicy() != Qt::NoFocus && widget->window() == &c_.window) widget->installEventFilter(this);
}

void Keyboard::windowKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool handled =
        applyNavigationKey(program_.MainRecordset, navKey(key), modifierBits(modifiers), program_.VersesPerPage,
                           program_.QueryActive, [] { QCoreApplication::processEvents(); });
    if (!handled) return;
    // Paged off either end, the record set has no current verse and the page starts again at the
    // first one: the boxes name that verse, so the page is drawn before they are set.
    page_.UpDateBibleText();
    navigation_.SyncNavigationBoxes();
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    // Reaching the window itself, the key has already been seen at the control with the focus.
    QWidget* focus = QApplication::focusWidget();
    if (watched == &c_.window && focus && focus != &c_.window) return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const auto modifiers = keyEvent->modifiers();
    const bool inPage = watched == &c_.page;
    const bool inNote = watched == &c_.note;
    const auto& boxes = c_.navigationBoxes;
    const bool inBox = std::find(boxes.begin(), boxes.end(), watched) != boxes.end();

    if (inBox && navigation_.typingInBox()) return QObject::eventFilter(watched, event);

    bool seen = false;
    if (keyPreview_) {
        windowKeyDown(key, modifiers);
        seen = true;
    }
    // A box the user has not typed into (one chosen with the mouse keeps the focus) leaves the
    // moving keys to the window: handed on, they would also step the box's own selection.
    if (inBox && movesThePage(key, modifiers)) {
        if (!seen) windowKeyDown(key, modifiers);
        return true;
    }
    if ((inPage || inNote) && isPageKey(key)) {
        // In the note pane preview is off, so the window has not moved the page yet.
        if (!seen) {
            keyPreview_ = true;
            windowKeyDown(key, modifiers);
        }
        c_.findBox.setFocus();
        if (inNote) keyPreview_ = false;
        return true;
    }
    if (inNote) keyPreview_ = false;
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
