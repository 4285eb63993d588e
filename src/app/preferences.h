// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one in-memory record of text styles and the other display and output preferences,
// copied whole by the options dialog. Colours are 24-bit values with red in the lowest byte.
#include <array>
#include <QString>

namespace quillora {

constexpr int QueryStyleCount = 7;

// The look of one kind of text. The index style has no colour and only the query styles are
// ever struck through: the fields a style set lacks keep their defaults and are never stored.
struct TextStyle {
    QString fontName = "MS Sans Serif";
    double fontSize = 12;
    long long color = 0;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    bool strikethrough = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

namespace detail {
inline TextStyle queryStyle(long long color) {
    return TextStyle{.fontSize = 13, .color = color, .bold = true, .underline = true};
}
}  // namespace detail

struct Preferences {
    TextStyle MainStyle;
    long long BackColor = 12632256;

    TextStyle NoteStyle{.color = 16767215, .bold = true};
    long long NoteBackColor = 16711680;

    double NoteHeight = 73;

    TextStyle IndexStyle{.fontSize = 10};

    // Element i belongs to query term i + 1.
    std::array<TextStyle, QueryStyleCount> QueryStyles{
        detail::queryStyle(255),    detail::queryStyle(16711680), detail::queryStyle(4227200),
        detail::queryStyle(65280),  detail::queryStyle(128),      detail::queryStyle(3278280),
        detail::queryStyle(12615808)};

    double PrintFontSize = 12;
    double PrintPaperMarginSize = 1;
    long long NumPagesToPrint = 50;
    QString ReportName = "12normal.rpt";
    long long NumIndexItems = 50;
    long long OptionNumPagesToPrint = 0;
    double PrintLeftmargin = .6;
    double PrintRightmargin = .6;
    double PrintTopmargin = .6;
    double PrintBottommargin = .6;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

}  // namespace quillora
