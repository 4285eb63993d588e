#pragma once
#include <QIcon>

namespace quillora {

// Quillora's own icon, the one the desktop entry names, at every size it is drawn in.
QIcon programIcon();

}  // namespace quillora
