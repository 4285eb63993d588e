// SPDX-License-Identifier: GPL-2.0-or-later
#include "program_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <future>
#include <vector>

// The pictures sit in the static UI library; nothing else refers to them, so the linker would
// leave them out unless they are brought in by name.
static void bringInIcons() { Q_INIT_RESOURCE(icons); }

namespace quillora {

namespace {

QIcon* decoded = nullptr;
std::future<std::vector<QImage>> readAhead;

std::vector<QImage> readPictures() {
    std::vector<QImage> pictures;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QImageReader reader(QString(":/icons/quillora-%1.png").arg(size));
        // Asked for its format, as an icon asks, the reader guesses it from the content.
        if (reader.format().isEmpty()) continue;
        if (QImage picture = reader.read(); !picture.isNull()) pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace

ProgramIconAhead::ProgramIconAhead() {
    bringInIcons();
    if (!decoded && !readAhead.valid()) readAhead = std::async(std::launch::async, readPictures);
}

ProgramIconAhead::~ProgramIconAhead() {
    // Not taken (the start ended early): the pictures go with the application.
    if (readAhead.valid()) readAhead = {};
}

QIcon programIcon() {
    // Decoded once, when first asked for: every window shows the same pictures, and the start
    // asks for them twice. Let go with the application, before the pictures' system is.
    if (!decoded) {
        bringInIcons();
        const std::vector<QImage> pictures = readAhead.valid() ? readAhead.get() : readPictures();
        decoded = new QIcon();
        for (const QImage& picture : pictures) decoded->addPixmap(QPixmap::fromImage(picture));
        qAddPostRoutine([] {
            delete decoded;
            decoded = nullptr;
        });
    }
    return *decoded;
}

}  // namespace quillora
