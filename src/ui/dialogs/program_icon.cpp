#include "program_icon.h"

// The pictures sit in the static UI library; nothing else refers to them, so the linker would
// leave them out unless they are brought in by name.
static void bringInIcons() { Q_INIT_RESOURCE(icons); }

namespace quillora {

QIcon programIcon() {
    bringInIcons();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/quillora-%1.png").arg(size));
    return icon;
}

}  // namespace quillora
