#include "settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "program.h"

namespace quillora {

namespace {

// The number at the start of the text: [blanks] [sign] digits [. digits] [e [sign] digits].
// Gives the number and where it ends, or nothing when no digit comes first.
std::optional<std::pair<double, qsizetype>> scanNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    while (i < n && text[i].isSpace()) ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool digits = false;
    while (isDigit(i)) ++i, digits = true;
    if (i < n && text[i] == u'.') {
        ++i;
        while (isDigit(i)) ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < n && (text[e] == u'+' || text[e] == u'-')) ++e;
        if (isDigit(e)) {
            while (isDigit(e)) ++e;
            i = e;
        }
    }
    bool ok = false;
    double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok || !std::isfinite(value)) value = 0;
    return std::pair{value, i};
}

const char Separator = static_cast<char>(std::filesystem::path::preferred_separator);

QString wholeText(long long value) { return QString::number(value); }

// The store's entries, each read into its target; a missing entry leaves the target as it is.
class Reader {
public:
    explicit Reader(const SettingsStore& store) : store_(store) {}

    void text(const QString& name, QString& target) const {
        if (auto value = store_.read(name)) target = *value;
    }
    void number(const QString& name, double& target) const {
        if (auto value = store_.read(name)) target = leadingNumber(*value);
    }
    // A value too large for a whole number cannot be read and keeps the target.
    void whole(const QString& name, long long& target) const {
        auto value = store_.read(name);
        if (!value) return;
        const double rounded = std::nearbyint(leadingNumber(*value));
        if (std::fabs(rounded) < 9.2e18) target = static_cast<long long>(rounded);
    }
    void flag(const QString& name, bool& target) const {
        if (auto value = store_.read(name)) target = flagValue(*value);
    }
    // The window entries: a text that is not a number gives 0.
    void placement(const QString& name, double& target) const {
        if (auto value = store_.read(name)) target = wholeNumber(*value).value_or(0);
    }

private:
    const SettingsStore& store_;
};

QString indexed(const char* stem, int i) { return QLatin1String(stem) + QString::number(i); }

}  // namespace

double leadingNumber(const QString& text) {
    auto scanned = scanNumber(text);
    return scanned ? scanned->first : 0;
}

std::optional<double> wholeNumber(const QString& text) {
    auto scanned = scanNumber(text);
    if (!scanned) return std::nullopt;
    for (qsizetype i = scanned->second; i < text.size(); ++i)
        if (!text[i].isSpace()) return std::nullopt;
    return scanned->first;
}

bool flagValue(const QString& text) { return leadingNumber(text) != 0; }

QString flagText(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

QString numberText(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    // Fractions are kept without the leading zero: ".6", "-.5".
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return text;
}

void LoadSettings(Program& program) {
    const Reader in(program.settings);
    Preferences p;

    WindowPlacement window;
    window.width = program.screen.widthTwips() * 0.9;
    window.height = program.screen.heightTwips() * 0.9;
    in.placement("WindowTop", window.top);
    in.placement("WindowLeft", window.left);
    in.placement("WindowWidth", window.width);
    in.placement("WindowHeight", window.height);

    long long versesPerPage = 10;
    in.whole("VersesPerPage", versesPerPage);

    QString path = QString::fromStdString(withTrailingSeparator(program.places.userFolder));
    in.text("Path", path);

    in.text("MainFontName", p.MainFontName);
    in.number("MainFontSize", p.MainFontSize);
    in.whole("MainColor", p.MainColor);
    in.whole("BackColor", p.BackColor);
    in.flag("MainBold", p.MainBold);
    in.flag("MainItalic", p.MainItalic);
    in.flag("MainUnderline", p.MainUnderline);

    in.text("NoteFontName", p.NoteFontName);
    in.number("NoteFontSize", p.NoteFontSize);
    in.whole("NoteColor", p.NoteColor);
    in.whole("NoteBackColor", p.NoteBackColor);
    in.flag("NoteBold", p.NoteBold);
    in.flag("NoteItalic", p.NoteItalic);
    in.flag("NoteUnderline", p.NoteUnderline);

    in.text("IndexFontName", p.IndexFontName);
    in.number("IndexFontSize", p.IndexFontSize);
    in.flag("IndexBold", p.IndexBold);
    in.flag("IndexItalic", p.IndexItalic);
    in.flag("IndexUnderline", p.IndexUnderline);

    for (int i = 0; i < QueryStyleCount; ++i) {
        const auto at = static_cast<size_t>(i);
        in.text(indexed("QueryFont", i), p.QueryFont[at]);
        in.number(indexed("QueryFontSize", i), p.QueryFontSize[at]);
        in.whole(indexed("QueryColor", i), p.QueryColor[at]);
        in.flag(indexed("QueryBold", i), p.QueryBold[at]);
        in.flag(indexed("QueryItalic", i), p.QueryItalic[at]);
        in.flag(indexed("QueryUnderline", i), p.QueryUnderline[at]);
        in.flag(indexed("QueryStrikeThru", i), p.QueryStrikeThru[at]);
    }

    std::array<Bookmark, BookmarkSlots> bookmarks{};
    for (int i = 0; i < BookmarkSlots; ++i) {
        Bookmark& mark = bookmarks[static_cast<size_t>(i)];
        in.text(indexed("BookmarkTEXT", i), mark.text);
        in.whole(indexed("BookmarkBook", i), mark.book);
        in.whole(indexed("BookmarkChapter", i), mark.chapter);
        in.whole(indexed("BookmarkVerse", i), mark.verse);
    }

    in.whole("NumIndexItems", p.NumIndexItems);

    // Several print entries are read under a spelling other than the one they are written under.
    in.number("PrintLeftmargin", p.PrintLeftmargin);
    in.number("PrintRightMargin", p.PrintRightmargin);
    in.number("PrintTopMargin", p.PrintTopmargin);
    in.number("PrintBottomMargin", p.PrintBottommargin);
    in.number("Printfontsize", p.PrintFontSize);
    in.number("PrintFontSize", p.PrintFontSize);
    in.number("PrintPaperMarginSize", p.PrintPaperMarginSize);
    in.whole("NumPagesToPrint", p.NumPagesToPrint);
    in.whole("OptionNumPagesToPrint", p.OptionNumPagesToPrint);
    in.text("Reportname", p.ReportName);

    // "NoteHeight" is written but never read: every run starts with the splitter here.
    p.NoteHeight = 73;

    std::string folder = path.toStdString();
    const std::string& current = program.places.currentFolder;
    for (const char* name : {"modern.mdb", "niv.mdb", "kjv.mdb", "darby.mdb", "rsv.mdb"})
        if (FileExists(joinPath(current, name), current)) folder = current;
    if (folder.empty() || folder.back() != Separator) folder += Separator;

    program.window = window;
    // A negative page size would leave every page empty and be saved again for the next run.
    program.VersesPerPage = std::max(versesPerPage, 0LL);
    program.Path = std::move(folder);
    program.prefs = std::move(p);
    program.BookmarkTable = std::move(bookmarks);
}

void SaveSettings(Program& program) {
    SettingsStore& out = program.settings;
    const Preferences& p = program.prefs;
    const WindowPlacement window = program.currentPlacement();

    out.write("Path", QString::fromStdString(program.Path));
    out.write("WindowTop", numberText(window.top));
    out.write("WindowWidth", numberText(window.width));
    out.write("WindowLeft", numberText(window.left));
    out.write("WindowHeight", numberText(window.height));
    out.write("VersesPerPage", wholeText(program.VersesPerPage));

    for (int i = 0; i < QueryStyleCount; ++i) {
        const auto at = static_cast<size_t>(i);
        out.write(indexed("QueryFont", i), p.QueryFont[at]);
        out.write(indexed("QueryFontSize", i), numberText(p.QueryFontSize[at]));
        out.write(indexed("QueryColor", i), wholeText(p.QueryColor[at]));
        out.write(indexed("QueryBold", i), flagText(p.QueryBold[at]));
        out.write(indexed("QueryItalic", i), flagText(p.QueryItalic[at]));
        out.write(indexed("QueryUnderline", i), flagText(p.QueryUnderline[at]));
        out.write(indexed("QueryStrikeThru", i), flagText(p.QueryStrikeThru[at]));
    }

    for (int i = 0; i < BookmarkSlots; ++i) {
        const Bookmark& mark = program.BookmarkTable[static_cast<size_t>(i)];
        out.write(indexed("BookmarkTEXT", i), mark.text);
        out.write(indexed("BookmarkBook", i), wholeText(mark.book));
        out.write(indexed("BookmarkChapter", i), wholeText(mark.chapter));
        out.write(indexed("BookmarkVerse", i), wholeText(mark.verse));
    }

    out.write("PrintLeftmargin", numberText(p.PrintLeftmargin));
    out.write("PrintRightmargin", numberText(p.PrintRightmargin));
    out.write("PrintTopmargin", numberText(p.PrintTopmargin));
    out.write("PrintBottommargin", numberText(p.PrintBottommargin));
    out.write("PrintFontSize", numberText(p.PrintFontSize));

    out.write("MainFontName", p.MainFontName);
    out.write("MainFontSize", numberText(p.MainFontSize));
    out.write("MainColor", wholeText(p.MainColor));
    out.write("BackColor", wholeText(p.BackColor));
    out.write("MainBold", flagText(p.MainBold));
    out.write("MainItalic", flagText(p.MainItalic));
    out.write("MainUnderline", flagText(p.MainUnderline));

    out.write("NoteFontName", p.NoteFontName);
    out.write("NoteFontSize", numberText(p.NoteFontSize));
    out.write("NoteColor", wholeText(p.NoteColor));
    out.write("NoteBackColor", wholeText(p.NoteBackColor));
    out.write("NoteBold", flagText(p.NoteBold));
    out.write("NoteItalic", flagText(p.NoteItalic));
    out.write("NoteUnderline", flagText(p.NoteUnderline));
    out.write("NoteHeight", numberText(p.NoteHeight));

    out.write("IndexFontName", p.IndexFontName);
    out.write("IndexFontSize", numberText(p.IndexFontSize));
    out.write("IndexBold", flagText(p.IndexBold));
    out.write("IndexItalic", flagText(p.IndexItalic));
    out.write("IndexUnderline", flagText(p.IndexUnderline));

    out.write("PrintFontSize", numberText(p.PrintFontSize));
    out.write("PrintPaperMarginSize", numberText(p.PrintPaperMarginSize));
    out.write("NumPagesToPrint", wholeText(p.NumPagesToPrint));
    out.write("ReportName", p.ReportName);
    out.write("NumIndexItems", wholeText(p.NumIndexItems));
    out.write("OptionNumPagesToPrint", wholeText(p.OptionNumPagesToPrint));

    out.flush();
}

}  // namespace quillora
