// SPDX-License-Identifier: GPL-2.0-or-later
// A long bookmark description keeps the bookmark menu within the screen: the entry is cut short
// and its tooltip shows it whole.
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include "reading_window.h"

namespace quillora::test {
namespace {

class BookmarkMenuWidthTest : public ReadingWindowTest {};

TEST_F(BookmarkMenuWidthTest, ALongDescriptionIsCutShortInTheMenuAndWholeInItsTooltip) {
    QString longText;
    while (longText.size() < 300) longText += "In the beginning & the Word ";
    longText.truncate(300);
    const std::pair<const char*, QString> marks[] = {{"0", "Short & sweet"}, {"1", longText}};
    for (const auto& [slot, text] : marks) {
        t.settings->write(QString("BookmarkTEXT") + slot, text);
        t.settings->write(QString("BookmarkBook") + slot, "1");
        t.settings->write(QString("BookmarkChapter") + slot, "1");
        t.settings->write(QString("BookmarkVerse") + slot, "1");
    }
    open();
    QMenu* menu = ui().mnuBookmarkMenu;
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    QAction* shortEntry = actions[3];
    QAction* longEntry = actions[4];
    EXPECT_EQ(shortEntry->text(), "Short && sweet");
    EXPECT_EQ(shortEntry->toolTip(), "Short & sweet");  // the caption, as every entry's own
    EXPECT_TRUE(longEntry->text().endsWith(QChar(0x2026))) << longEntry->text().toStdString();
    EXPECT_TRUE(longText.startsWith(longEntry->text().chopped(1).replace("&&", "&")));

    // The screen is 1280 pixels wide: the menu takes at most about half of it.
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    EXPECT_LE(menu->width(), 700);
    // The pointer resting on the entry shows the whole description.
    const QPoint onEntry = menu->actionGeometry(longEntry).center();
    QHelpEvent rest(QEvent::ToolTip, onEntry, menu->mapToGlobal(onEntry));
    QCoreApplication::sendEvent(menu, &rest);
    EXPECT_EQ(QToolTip::text(), longText);
    menu->hide();
}

}  // namespace
}  // namespace quillora::test
