// SPDX-License-Identifier: GPL-2.0-or-later
#include "keep_in_front.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "frm_working.h"

namespace quillora {

KeepInFront::KeepInFront(QWidget& dialog, Rule rule) : QObject(&dialog), dialog_(dialog), rule_(std::move(rule)) {
    dialog_.setProperty("keepsInFront", true);
    dialog_.installEventFilter(this);
}

void KeepInFront::comeBackIfLeftForTheProgram() {
    if (!dialog_.isVisible() || (rule_.wanted && !rule_.wanted())) return;
    // A message box, a common dialog, the progress window or another window that keeps itself
    // in front is left to the user: coming back over it would take turns with it for ever.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == &dialog_ || QApplication::activeModalWidget() || active->isModal() ||
        active->property("keepsInFront").toBool() || qobject_cast<const frmWorking*>(active))
        return;
    if (rule_.beforeComingBack) rule_.beforeComingBack();
    dialog_.show();
    dialog_.raise();
    if (rule_.focus == Focus::Take) dialog_.activateWindow();
}

bool KeepInFront::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_) {
        // While shown, every window of the program that becomes active is a reason to come back.
        if (event->type() == QEvent::Show) qApp->installEventFilter(this);
        else if (event->type() == QEvent::Hide) qApp->removeEventFilter(this);
        return false;
    }
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        // Decided once the activation has settled, on the window that then has it.
        QTimer::singleShot(0, this, [this] { comeBackIfLeftForTheProgram(); });
    return false;
}

namespace {
class DialogsBackOnceActive : public QObject {
public:
    static constexpr const char* Name = "dialogsBackOnceActive";

    explicit DialogsBackOnceActive(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(Name);
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            window_.removeEventFilter(this);
            // Once the activation has settled, when the window is up.
            QTimer::singleShot(0, this, [this] {
                for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (child->isWindow() && child->isVisible()) child->raise();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
};
}  // namespace

void raiseDialogsOnceActive(QWidget& window) {
    if (!window.findChild<QObject*>(DialogsBackOnceActive::Name, Qt::FindDirectChildrenOnly))
        new DialogsBackOnceActive(window);
}

}  // namespace quillora
