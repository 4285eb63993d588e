// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Pictures of our own for the command bar, drawn in code at whatever size a control asks for
// and in the colours of the palette in force, so they read on light and dark desktops alike.
#include <QIcon>

class QPainter;
class QPalette;
class QRectF;

namespace quillora {

enum class DrawnIcon {
    Print,
    SearchNotes,
    AdvancedSearch,
    Query,
    UnQuery,
    Options,
    FindPrevious,
    FindNext,
    Help,
    SplitterGrip,
};

QIcon drawnIcon(DrawnIcon which);

// Paints the picture into rect (the square pictures into its centred square).
void paintDrawnIcon(QPainter& painter, const QRectF& rect, DrawnIcon which, QIcon::Mode mode,
                    const QPalette& palette);

}  // namespace quillora
