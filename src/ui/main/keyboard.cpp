#include "keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "frm_main.h"
#include "keyboard_moves.h"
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
}  // namespace

Keyboard::Keyboard(Program& program, frmMain& window) : QObject(&window), program_(program), window_(window) {
    window_.installEventFilter(this);
    for (QWidget* child : window_.findChildren<QWidget*>()) watch(child);
}

// A key goes first to the control with the focus and then up through its parents; only the
// controls that can take the focus are watched, so each key is seen once.
void Keyboard::watch(QWidget* widget) {
    if (widget->focusPolicy() != Qt::NoFocus && widget->window() == &window_) widget->installEventFilter(this);
}

void Keyboard::windowKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool handled =
        applyNavigationKey(program_.MainRecordset, navKey(key), modifierBits(modifiers), program_.VersesPerPage,
                           program_.QueryActive, [] { QCoreApplication::processEvents(); });
    if (!handled) return;
    window_.SyncNavigationBoxes();
    window_.UpDateBibleText();
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    // Reaching the window itself, the key has already been seen at the control with the focus.
    if (watched == &window_ && QApplication::focusWidget() && QApplication::focusWidget() != &window_)
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const auto modifiers = keyEvent->modifiers();
    const bool inPage = watched == window_.txtMain;
    const bool inNote = watched == window_.txtNote;

    bool seen = false;
    if (window_.KeyPreview) {
        windowKeyDown(key, modifiers);
        seen = true;
    }
    if ((inPage || inNote) && isPageKey(key)) {
        // In the note pane preview is off, so the window has not moved the page yet.
        if (!seen) {
            window_.KeyPreview = true;
            windowKeyDown(key, modifiers);
        }
        window_.txtFind->setFocus();
        if (inNote) window_.KeyPreview = false;
        return true;
    }
    if (inNote) window_.KeyPreview = false;
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
