// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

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

// Everything the store holds, gathered so that one table can read and write it.
struct StoredSettings {
    WindowPlacement window;
    long long VersesPerPage = 10;
    QString Path;
    Preferences prefs;
    std::array<Bookmark, BookmarkSlots> bookmarks{};
};

// A window entry: read as the whole text, unlike the other numbers. A text that is not a number,
// and a width or height that is not above 0, is taken as absent: the window keeps its default
// rather than shrinking to nothing.
struct WindowEntry {
    double* value;
    bool isSize = false;
};

// The value an entry is read into and written from; its type is the entry's read rule: text as
// it stands, a decimal, a whole number and a flag from the leading number, a window entry.
using Field = std::variant<QString*, double*, long long*, bool*, WindowEntry>;

struct Entry {
    QString written;  // empty: never written
    QString read;     // empty: never read
    std::function<Field(StoredSettings&)> field;
};

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for the compilers that do not deduce an aggregate's arguments.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

QString indexed(const char* stem, size_t i) { return QLatin1String(stem) + QString::number(i); }

// The entries in the order SaveSettings writes them; LoadSettings reads them in the same order.
// Some entries are read under another spelling than they are written under, and the print font
// size is written twice: the store matches names without regard to case, so both reach one entry.
std::vector<Entry> makeTable() {
    using FieldOf = std::function<Field(StoredSettings&)>;
    using StyleOf = std::function<TextStyle&(StoredSettings&)>;
    std::vector<Entry> table;
    auto spelled = [&](const char* written, const char* read, FieldOf field) {
        table.push_back({QLatin1String(written), QLatin1String(read), std::move(field)});
    };
    auto add = [&](const QString& name, FieldOf field) { table.push_back({name, name, std::move(field)}); };
    auto addStyle = [&](const QString& name, StyleOf style, auto TextStyle::*member) {
        add(name, [style, member](StoredSettings& s) -> Field { return &(style(s).*member); });
    };
    auto pref = [](auto Preferences::*member) -> FieldOf {
        return [member](StoredSettings& s) -> Field { return &(s.prefs.*member); };
    };

    add("Path", [](StoredSettings& s) -> Field { return &s.Path; });
    add("WindowTop", [](StoredSettings& s) -> Field { return WindowEntry{&s.window.top}; });
    add("WindowWidth", [](StoredSettings& s) -> Field { return WindowEntry{&s.window.width, true}; });
    add("WindowLeft", [](StoredSettings& s) -> Field { return WindowEntry{&s.window.left}; });
    add("WindowHeight", [](StoredSettings& s) -> Field { return WindowEntry{&s.window.height, true}; });
    add("VersesPerPage", [](StoredSettings& s) -> Field { return &s.VersesPerPage; });

    for (size_t i = 0; i < QueryStyleCount; ++i) {
        const StyleOf query = [i](StoredSettings& s) -> TextStyle& { return s.prefs.QueryStyles[i]; };
        addStyle(indexed("QueryFont", i), query, &TextStyle::fontName);
        addStyle(indexed("QueryFontSize", i), query, &TextStyle::fontSize);
        addStyle(indexed("QueryColor", i), query, &TextStyle::color);
        addStyle(indexed("QueryBold", i), query, &TextStyle::bold);
        addStyle(indexed("QueryItalic", i), query, &TextStyle::italic);
        addStyle(indexed("QueryUnderline", i), query, &TextStyle::underline);
        addStyle(indexed("QueryStrikeThru", i), query, &TextStyle::strikethrough);
    }

    for (size_t i = 0; i < BookmarkSlots; ++i) {
        add(indexed("BookmarkTEXT", i), [i](StoredSettings& s) -> Field { return &s.bookmarks[i].text; });
        add(indexed("BookmarkBook", i), [i](StoredSettings& s) -> Field { return &s.bookmarks[i].book; });
        add(indexed("BookmarkChapter", i), [i](StoredSettings& s) -> Field { return &s.bookmarks[i].chapter; });
        add(indexed("BookmarkVerse", i), [i](StoredSettings& s) -> Field { return &s.bookmarks[i].verse; });
    }

    spelled("PrintLeftmargin", "PrintLeftmargin", pref(&Preferences::PrintLeftmargin));
    spelled("PrintRightmargin", "PrintRightMargin", pref(&Preferences::PrintRightmargin));
    spelled("PrintTopmargin", "PrintTopMargin", pref(&Preferences::PrintTopmargin));
    spelled("PrintBottommargin", "PrintBottomMargin", pref(&Preferences::PrintBottommargin));
    spelled("PrintFontSize", "Printfontsize", pref(&Preferences::PrintFontSize));

    const StyleOf main = [](StoredSettings& s) -> TextStyle& { return s.prefs.MainStyle; };
    addStyle("MainFontName", main, &TextStyle::fontName);
    addStyle("MainFontSize", main, &TextStyle::fontSize);
    addStyle("MainColor", main, &TextStyle::color);
    add("BackColor", pref(&Preferences::BackColor));
    addStyle("MainBold", main, &TextStyle::bold);
    addStyle("MainItalic", main, &TextStyle::italic);
    addStyle("MainUnderline", main, &TextStyle::underline);

    const StyleOf note = [](StoredSettings& s) -> TextStyle& { return s.prefs.NoteStyle; };
    addStyle("NoteFontName", note, &TextStyle::fontName);
    addStyle("NoteFontSize", note, &TextStyle::fontSize);
    addStyle("NoteColor", note, &TextStyle::color);
    add("NoteBackColor", pref(&Preferences::NoteBackColor));
    addStyle("NoteBold", note, &TextStyle::bold);
    addStyle("NoteItalic", note, &TextStyle::italic);
    addStyle("NoteUnderline", note, &TextStyle::underline);
    // Written but never read: every run starts with the splitter at its default.
    spelled("NoteHeight", "", pref(&Preferences::NoteHeight));

    const StyleOf index = [](StoredSettings& s) -> TextStyle& { return s.prefs.IndexStyle; };
    addStyle("IndexFontName", index, &TextStyle::fontName);
    addStyle("IndexFontSize", index, &TextStyle::fontSize);
    addStyle("IndexBold", index, &TextStyle::bold);
    addStyle("IndexItalic", index, &TextStyle::italic);
    addStyle("IndexUnderline", index, &TextStyle::underline);

    spelled("PrintFontSize", "PrintFontSize", pref(&Preferences::PrintFontSize));
    add("PrintPaperMarginSize", pref(&Preferences::PrintPaperMarginSize));
    add("NumPagesToPrint", pref(&Preferences::NumPagesToPrint));
    spelled("ReportName", "Reportname", pref(&Preferences::ReportName));
    add("NumIndexItems", pref(&Preferences::NumIndexItems));
    add("OptionNumPagesToPrint", pref(&Preferences::OptionNumPagesToPrint));
    return table;
}

const std::vector<Entry>& settingsTable() {
    static const std::vector<Entry> table = makeTable();
    return table;
}

// Reads the stored text into the field by the field's rule. A whole number too large to hold
// cannot be read and keeps the value it had.
void readInto(const Field& field, const QString& text) {
    std::visit(Overloaded{
                   [&](QString* value) { *value = text; },
                   [&](double* value) { *value = leadingNumber(text); },
                   [&](long long* value) {
                       const double rounded = std::nearbyint(leadingNumber(text));
                       if (std::fabs(rounded) < 9.2e18) *value = static_cast<long long>(rounded);
                   },
                   [&](bool* value) { *value = flagValue(text); },
                   [&](WindowEntry entry) {
                       const auto number = wholeNumber(text);
                       if (number && (!entry.isSize || *number > 0)) *entry.value = *number;
                   },
               },
               field);
}

QString storedText(const Field& field) {
    return std::visit(Overloaded{
                          [](QString* value) { return *value; },
                          [](double* value) { return numberText(*value); },
                          [](long long* value) { return QString::number(*value); },
                          [](bool* value) { return flagText(*value); },
                          [](WindowEntry entry) { return numberText(*entry.value); },
                      },
                      field);
}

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
    StoredSettings stored;
    stored.window.width = program.screen.widthTwips() * 0.9;
    stored.window.height = program.screen.heightTwips() * 0.9;
    stored.Path = QString::fromStdString(withTrailingSeparator(program.places.userFolder));
    for (const Entry& entry : settingsTable()) {
        if (entry.read.isEmpty()) continue;
        if (auto text = program.settings.read(entry.read)) readInto(entry.field(stored), *text);
    }

    std::string folder = stored.Path.toStdString();
    const std::string& current = program.places.currentFolder;
    for (const char* name : {"modern.mdb", "niv.mdb", "kjv.mdb", "darby.mdb", "rsv.mdb"})
        if (FileExists(joinPath(current, name), current)) folder = current;
    if (folder.empty() || folder.back() != Separator) folder += Separator;

    program.window = stored.window;
    // A negative page size would leave every page empty and be saved again for the next run.
    program.VersesPerPage = std::max(stored.VersesPerPage, 0LL);
    program.Path = std::move(folder);
    program.prefs = std::move(stored.prefs);
    program.BookmarkTable = std::move(stored.bookmarks);
}

std::optional<QString> SaveSettings(Program& program) {
    StoredSettings stored{program.currentPlacement(), program.VersesPerPage, QString::fromStdString(program.Path),
                          program.prefs, program.BookmarkTable};
    for (const Entry& entry : settingsTable())
        if (!entry.written.isEmpty()) program.settings.write(entry.written, storedText(entry.field(stored)));
    return program.settings.flush();
}

std::optional<QString> SaveBookmarks(Program& program) {
    StoredSettings stored;
    stored.bookmarks = program.BookmarkTable;
    for (const Entry& entry : settingsTable())
        if (entry.written.startsWith(QLatin1String("Bookmark")))
            program.settings.write(entry.written, storedText(entry.field(stored)));
    return program.settings.flush();
}

}  // namespace quillora
