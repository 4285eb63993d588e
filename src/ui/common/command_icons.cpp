// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_icons.h"

#include <algorithm>
#include <iterator>

#include "drawn_icons.h"

namespace quillora {

namespace {

struct Picture {
    int button;
    DrawnIcon drawn;
    const char* theme;  // the freedesktop name
};

constexpr Picture pictures[] = {
    {0, DrawnIcon::Print, "document-print"},          {3, DrawnIcon::SearchNotes, "edit-find-replace"},
    {4, DrawnIcon::AdvancedSearch, "system-search"},  {5, DrawnIcon::Query, "view-filter"},
    {6, DrawnIcon::UnQuery, "edit-clear"},            {7, DrawnIcon::FindPrevious, "go-previous"},
    {8, DrawnIcon::FindNext, "go-next"},              {9, DrawnIcon::Options, "preferences-system"},
    {10, DrawnIcon::Help, "help-contents"},
};

// The bar takes the desktop's pictures only when its theme has all of them: a row mixing two
// sets looks broken, and Query without UnQuery (or one find arrow without the other) reads wrong.
// A desktop that names no theme leaves only the fallback one, which holds the programs' own
// icons rather than a set of actions; looking into it would cost the start a reading of its
// index for nothing.
bool themeHasWholeBar() {
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QIcon::fallbackThemeName()) return false;
    return std::all_of(std::begin(pictures), std::end(pictures),
                       [](const Picture& p) { return QIcon::hasThemeIcon(QString::fromLatin1(p.theme)); });
}

}  // namespace

QIcon commandIcon(int button) {
    const auto* picture = std::find_if(std::begin(pictures), std::end(pictures),
                                       [button](const Picture& p) { return p.button == button; });
    if (picture == std::end(pictures)) return QIcon();  // 1 and 2 are not used
    QIcon drawn = drawnIcon(picture->drawn);
    if (!themeHasWholeBar()) return drawn;
    return QIcon::fromTheme(QString::fromLatin1(picture->theme), drawn);
}

}  // namespace quillora
