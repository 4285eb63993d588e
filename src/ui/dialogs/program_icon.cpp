#include "program_icon.h"

#include <QCoreApplication>

// The pictures sit in the static UI library; nothing else refers to them, so the linker would
// leave them out unless they are brought in by name.
static void bringInIcons() { Q_INIT_RESOURCE(icons); }

namespace quillora {

namespace {
QIcon* decoded = nullptr;
}  // namespace

QIcon programIcon() {
    // Decoded once, when first asked for: every window shows the same pictures, and the start
    // asks for them twice. Let go with the application, before the pictures' system is.
    if (!decoded) {
        bringInIcons();
        decoded = new QIcon();
        for (const int size : {16, 32, 48, 64, 128, 256})
            decoded->addFile(QString(":/icons/quillora-%1.png").arg(size));
        qAddPostRoutine([] {
            delete decoded;
            decoded = nullptr;
        });
    }
    return *decoded;
}

}  // namespace quillora
