// SPDX-License-Identifier: GPL-2.0-or-later
#include "mnemonic_clashes.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace quillora::test {

namespace {

// Texts by the mnemonic they carry; a text with none ("&&" is none) is left out.
class Mnemonics {
public:
    void add(const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) texts_[key.toString(QKeySequence::PortableText)].append(text);
    }
    void addTo(QStringList& clashes, const QString& where) const {
        for (auto entry = texts_.begin(); entry != texts_.end(); ++entry) {
            QStringList texts = entry.value();
            texts.sort();
            const QString clash =
                where + QLatin1String(": ") + entry.key() + QLatin1String(": ") + texts.join(QLatin1String(", "));
            if (entry.value().size() > 1 && !clashes.contains(clash)) clashes.append(clash);
        }
    }

private:
    QMap<QString, QStringList> texts_;
};

QString nameOf(const QWidget& widget) {
    const QString title = widget.windowTitle();
    return QString::fromLatin1(widget.metaObject()->className()) +
           (title.isEmpty() ? QString() : QLatin1String(" \"") + title + QLatin1Char('"'));
}

// The controls of the window the user sees at once.
void addControls(QWidget& window, QStringList& clashes) {
    Mnemonics marks;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A window of its own made by this one (a dialog) is walked apart.
        if (widget->window() != &window || !widget->isVisibleTo(&window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) marks.add(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) marks.add(label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget)) marks.add(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (tabs->isTabVisible(tab)) marks.add(tabs->tabText(tab));
    }
    marks.addTo(clashes, nameOf(window));
}

}  // namespace

QStringList mnemonicClashes(const QMenu& menu, const QString& where) {
    QStringList clashes;
    Mnemonics marks;
    const QString here = where + QLatin1String(" > ") + menu.title();
    for (QAction* action : menu.actions()) {
        if (!action->isVisible() || action->isSeparator()) continue;
        marks.add(action->text());
        if (const QMenu* submenu = action->menu()) clashes += mnemonicClashes(*submenu, here);
    }
    QStringList own;
    marks.addTo(own, here);
    return own + clashes;
}

QStringList mnemonicClashes(const QMenuBar& bar, const QString& where) {
    QStringList clashes;
    Mnemonics marks;
    for (QAction* action : bar.actions()) {
        if (!action->isVisible() || action->isSeparator()) continue;
        marks.add(action->text());
        if (const QMenu* menu = action->menu()) clashes += mnemonicClashes(*menu, where);
    }
    QStringList own;
    marks.addTo(own, where + QLatin1String(" menu bar"));
    return own + clashes;
}

QStringList mnemonicClashes(QWidget& window) {
    QStringList clashes;
    // Each page of each tab widget in turn, the page shown at the end as at the start.
    const QList<QTabWidget*> tabWidgets = window.findChildren<QTabWidget*>();
    if (tabWidgets.isEmpty()) addControls(window, clashes);
    for (QTabWidget* tabs : tabWidgets) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            addControls(window, clashes);
        }
        tabs->setCurrentIndex(shown);
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->window() == &window && bar->isVisibleTo(&window)) clashes += mnemonicClashes(*bar, nameOf(window));
    // The window's pop-up menus (a page's context menu), each by itself; the menus of a bar or of
    // another menu are reached through those.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        const QWidget* owner = menu->parentWidget();
        if (!owner || owner->window() != &window) continue;
        const QList<QObject*> holders = menu->menuAction()->associatedObjects();
        const bool held = std::any_of(holders.begin(), holders.end(), [](const QObject* holder) {
            return qobject_cast<const QMenu*>(holder) || qobject_cast<const QMenuBar*>(holder);
        });
        if (!held) clashes += mnemonicClashes(*menu, nameOf(window));
    }
    return clashes;
}

}  // namespace quillora::test
