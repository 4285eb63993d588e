// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Small helpers of the book, chapter and verse boxes and the book scroll bar, for every window
// that has them.
class QComboBox;
class QPushButton;
class QScrollBar;

namespace quillora {

class Screen;

// Sets a box's selection without running its handler.
void selectSilently(QComboBox* box, int index);

// The fly-out beside the book scroll bar, naming the book under the dragged thumb, at the
// thumb's height; its left edge stays where the window's layout put it.
void showBookFlyOut(const Screen& screen, const QScrollBar& bar, QPushButton& flyOut, int value);

}  // namespace quillora
