#pragma once
// The one in-memory record of text styles and the other display and output preferences,
// copied whole by the options dialog. Colours are 24-bit values with red in the lowest byte.
#include <array>
#include <QString>

namespace quillora {

constexpr int QueryStyleCount = 7;

struct Preferences {
    QString MainFontName = "MS Sans Serif";
    double MainFontSize = 12;
    long long MainColor = 0;
    bool MainBold = false;
    bool MainUnderline = false;
    bool MainItalic = false;
    long long BackColor = 12632256;

    QString NoteFontName = "MS Sans Serif";
    double NoteFontSize = 12;
    long long NoteColor = 16767215;
    bool NoteBold = true;
    bool NoteUnderline = false;
    bool NoteItalic = false;
    long long NoteBackColor = 16711680;

    double NoteHeight = 73;

    QString IndexFontName = "MS Sans Serif";
    double IndexFontSize = 10;
    bool IndexBold = false;
    bool IndexUnderline = false;
    bool IndexItalic = false;

    std::array<QString, QueryStyleCount> QueryFont{"MS Sans Serif", "MS Sans Serif", "MS Sans Serif", "MS Sans Serif",
                                                   "MS Sans Serif", "MS Sans Serif", "MS Sans Serif"};
    std::array<double, QueryStyleCount> QueryFontSize{13, 13, 13, 13, 13, 13, 13};
    std::array<long long, QueryStyleCount> QueryColor{255, 16711680, 4227200, 65280, 128, 3278280, 12615808};
    std::array<bool, QueryStyleCount> QueryBold{true, true, true, true, true, true, true};
    std::array<bool, QueryStyleCount> QueryUnderline{true, true, true, true, true, true, true};
    std::array<bool, QueryStyleCount> QueryItalic{};
    std::array<bool, QueryStyleCount> QueryStrikeThru{};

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
};

}  // namespace quillora
