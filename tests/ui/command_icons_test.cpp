// SPDX-License-Identifier: GPL-2.0-or-later
// No command-bar button is ever blank, whatever the desktop's icon theme has.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "command_icons.h"

namespace quillora {
namespace {

// Checks that the pictures from commandIcon can be seen and that they come from the right theme.
// visiblePixels renders an icon and counts the pixels with an alpha above 64 of 255, after a
// conversion that gives each pixel its own alpha. The theme test builds its themes on disk with
// writeTheme; the theme settings it changes belong to the whole process, so it saves them first
// and puts them back at the end.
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
        // The least count is a twentieth of the area in whole numbers: more than 12 pixels at 16,
        // 28 at 24 and 51 at 32.
        for (const int size : {16, 24, 32})
            for (const auto mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_GT(visiblePixels(icon, size, mode), size * size / 20) << button << " at " << size;
    }
}

// A theme folder holding every picture of the bar.
void writeTheme(const QString& root, const QString& name) {
    const QString folder = root + "/" + name + "/16x16/actions";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file is closed, and so written out, when the function returns, before a test looks up
    // the theme.
    QFile index(root + "/" + name + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=" + name.toUtf8() +
                "\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    for (const char* icon : {"document-print", "edit-find-replace", "system-search", "view-filter", "edit-clear",
                             "go-previous", "go-next", "preferences-system", "help-contents"})
        ASSERT_TRUE(picture.save(folder + "/" + icon + ".png"));
}

TEST(CommandIcons, TheBarTakesADesktopThemeWithEveryPictureButNotTheFallbackTheme) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    writeTheme(root.path(), "Complete");
    // This theme is as complete as the other, so a missing picture cannot be the reason why it is
    // passed over.
    writeTheme(root.path(), QIcon::fallbackThemeName());
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({root.path()});
    const struct {
        QString theme;
        QString picture;  // of the print button; none for our own
    } cases[] = {{"Complete", "document-print"}, {QIcon::fallbackThemeName(), ""}};
    for (const auto& c : cases) {
        QIcon::setThemeName(c.theme);
        EXPECT_EQ(commandIcon(0).name(), c.picture) << c.theme.toStdString();
    }
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
}

}  // namespace
}  // namespace quillora
