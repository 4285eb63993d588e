/*
 * Turns a command-bar button's number into its picture, taken from the desktop's icon theme by
 * name, or from the application's style where the theme lacks that name.
 */
#include "command_icons.h"

#include <QApplication>
#include <QStyle>

namespace quillora {

QIcon commandIcon(int button) {
    const char* theme = "";
    // Cases that set no fallback of their own, such as 0, share this plain file picture.
    QStyle::StandardPixmap fallback = QStyle::SP_FileIcon;
    switch (button) {
        case 0: theme = "document-print"; break;
        case 3: theme = "edit-find-replace"; break;
        case 4: theme = "system-search"; break;
        case 5: theme = "view-filter"; break;
        case 6: theme = "view-refresh"; break;
        case 7: theme = "go-previous"; fallback = QStyle::SP_ArrowBack; break;
        case 8: theme = "go-next"; fallback = QStyle::SP_ArrowForward; break;
        case 9: theme = "preferences-system"; break;
        case 10: theme = "help-contents"; fallback = QStyle::SP_DialogHelpButton; break;
        default: break;
    }
    return QIcon::fromTheme(theme, QApplication::style()->standardIcon(fallback));
}

}  // namespace quillora
