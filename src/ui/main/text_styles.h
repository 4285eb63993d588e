#pragma once
// Fonts and colours of the page and note panes.
#include <QColor>
#include <QFont>
#include <QString>

namespace quillora {

struct Preferences;
class frmMain;

// A stored colour value: red in the lowest byte, then green, then blue.
QColor colorFromValue(long long value);
long long valueFromColor(const QColor& color);

QFont styleFont(const QString& name, double pointSize, bool bold, bool italic, bool underline, bool strikeOut = false);

// Applies the main style to the page and the note style to the note pane.
void FormatText(const Preferences& prefs, frmMain& window);

}  // namespace quillora
