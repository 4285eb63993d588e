// No command-bar button is ever blank, whatever the desktop's icon theme has.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "command_icons.h"

namespace quillora {
namespace {

int visiblePixels(const QIcon& icon, int size, QIcon::Mode mode) {
    const QImage image = icon.pixmap(size, size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) visible += qAlpha(image.pixel(x, y)) > 64;
    return visible;
}

TEST(CommandIcons, EveryButtonHasAPictureAtEverySize) {
    for (const int button : {0, 3, 4, 5, 6, 7, 8, 9, 10}) {
        const QIcon icon = commandIcon(button);
        ASSERT_FALSE(icon.isNull()) << button;
        for (const int size : {16, 24, 32})
            for (const auto mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_GT(visiblePixels(icon, size, mode), size * size / 20) << button << " at " << size;
    }
}

}  // namespace
}  // namespace quillora
