// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QIcon>

namespace quillora {

// Quillora's own icon, the one the desktop entry names, at every size it is drawn in.
QIcon programIcon();

// Reads the icon's pictures on a thread of its own while the start goes on; programIcon() takes
// them from there. The first picture read by content loads every image plugin installed, which
// the menu bar's own pictures then find loaded. It waits for the thread as it goes, so it must
// live inside the application.
class ProgramIconAhead {
public:
    ProgramIconAhead();
    ~ProgramIconAhead();
    ProgramIconAhead(const ProgramIconAhead&) = delete;
    ProgramIconAhead& operator=(const ProgramIconAhead&) = delete;
};

}  // namespace quillora
