// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QIcon>

namespace quillora {

// The picture of command-bar button n: the desktop's icon theme where it has the whole bar,
// otherwise one of our own, so that no button is ever blank.
QIcon commandIcon(int button);

}  // namespace quillora
