// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The settings in memory announce their change. The code that assigns to the preferences or the
// bookmark table emits; every window that shows them redraws itself, so no dialog reaches into
// another window to lay it out or draw it again.
#include <QObject>

namespace quillora {

class SettingsChanges : public QObject {
    Q_OBJECT
signals:
    // The text styles (fonts and colours of the page, the note, the index and the query terms)
    // or the page size changed: what shows them is styled and drawn again.
    void stylesChanged();
    // A setting the reading window is laid out by changed (the note pane's height).
    void layoutChanged();
    // The bookmark table changed.
    void bookmarksChanged();
    // The names the translation files store for themselves were read again (a file was
    // located, opened or made): what names the translations is named again.
    void translationNamesChanged();
};

}  // namespace quillora
