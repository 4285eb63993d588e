// SPDX-License-Identifier: GPL-2.0-or-later
#include "plain_ini.h"

#include <QIODevice>
#include <QStringDecoder>

namespace quillora {

namespace {

// Reads and writes INI files for QSettings with each value kept as one text, so that commas do not
// split it into a list. When reading, parsePlainIni() takes lines from nextLine(), which finds
// their ends but leaves the escapes in, and unescapedKey() and unescapedValue() decode the two
// sides. When writing, formatPlainIni() groups the entries by section and encodes them with
// appendEscapedKey() and appendEscapedValue(). The two directions must be changed together, since
// the reader has to undo what the writer escapes. plainIniFormat() hands both to QSettings.
const char HexDigits[] = "0123456789ABCDEF";

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isOctal(char c) { return c >= '0' && c <= '7'; }
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (isBlank(text.front()) || isLineBreak(text.front()))) text = text.sliced(1);
    while (!text.isEmpty() && (isBlank(text.back()) || isLineBreak(text.back()))) text.chop(1);
    return text;
}

// A key or section name: "%XX" and "%UXXXX" stand for a character, "\" for the path separator.
QString unescapedKey(QByteArrayView key) {
    QString result;
    qsizetype i = 0;
    while (i < key.size()) {
        const char c = key[i];
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < key.size()) {
            const bool wide = key[i + 1] == 'U';
            // "%E9" has two digits from i + 1 and gives U+00E9; "%U0416" has four from i + 2. The
            // number is a UTF-16 unit, not a UTF-8 byte, so a character beyond U+FFFF takes two
            // escapes.
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = first + digits <= key.size();
            for (qsizetype d = first; ok && d < first + digits; ++d) ok = isHex(key[d]);
            if (ok) {
                char16_t value = 0;
                for (qsizetype d = first; d < first + digits; ++d)
                    value = static_cast<char16_t>(value * 16 + hexValue(key[d]));
                result += QChar(value);
                i = first + digits;
                continue;
            }
        }
        // Starting past i takes a "%" without valid digits as an ordinary character and makes sure
        // the loop moves on.
        qsizetype end = i + 1;
        while (end < key.size() && key[end] != '\\' && key[end] != '%') ++end;
        result += QString::fromUtf8(key.sliced(i, end - i));
        i = end;
    }
    return result;
}

// A value as the INI writer quoted and escaped it, taken as one text: commas are part of it.
// The line comes trimmed; "\" and a line break continue the line.
QString unescapedValue(QByteArrayView raw) {
    QString result;
    QByteArray run;  // UTF-8 bytes not yet decoded
    // Bytes are decoded a run at a time, because a character of several bytes cannot be decoded
    // from one of them.
    auto flush = [&] {
        result += QString::fromUtf8(run);
        run.clear();
    };
    bool inQuotes = false;
    qsizetype i = 0;
    while (i < raw.size() && isBlank(raw[i])) ++i;
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '"') {
            inQuotes = !inQuotes;
            // Blanks after a closing quote are dropped, so "a" "b" reads as ab.
            if (!inQuotes)
                while (i < raw.size() && isBlank(raw[i])) ++i;
            continue;
        }
        if (c != '\\') {
            run += c;
            continue;
        }
        flush();
        if (i >= raw.size()) break;
        const char e = raw[i++];
        static const char Named[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                        {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        bool named = false;
        for (const auto& [letter, meaning] : Named)
            if (e == letter) {
                result += QLatin1Char(meaning);
                named = true;
                break;
            }
        if (named) continue;
        if (e == 'x') {
            // Takes as many hex digits as follow, with no limit of two: "\x1" before a plain "a"
            // would read as 0x1A. The writer therefore escapes such a letter too.
            char16_t value = 0;
            while (i < raw.size() && isHex(raw[i])) value = static_cast<char16_t>(value * 16 + hexValue(raw[i++]));
            result += QChar(value);
        } else if (isOctal(e)) {
            char16_t value = static_cast<char16_t>(e - '0');
            while (i < raw.size() && isOctal(raw[i])) value = static_cast<char16_t>(value * 8 + (raw[i++] - '0'));
            result += QChar(value);
        } else if (isLineBreak(e)) {
            // A carriage return and line feed pair counts as one break; both go, and the text runs
            // on in the next line.
            if (i < raw.size() && isLineBreak(raw[i]) && raw[i] != e) ++i;
        }
        // Any other character after "\" goes with it: the writer never wrote such a pair.
    }
    flush();
    // The writer doubles a leading "@"; every other text starting with one is taken as it stands.
    if (result.startsWith(QLatin1String("@@"))) result.remove(0, 1);
    return result;
}

// The next line of the file, without a comment: a line break inside quotes or after "\" does not
// end it; an unquoted ";" begins a comment that runs to the end of the line.
QByteArrayView nextLine(QByteArrayView file, qsizetype& at) {
    const qsizetype start = at;
    bool inQuotes = false;
    qsizetype end = -1;
    while (at < file.size()) {
        const char c = file[at];
        if (c == '\\' && at + 1 < file.size()) {
            // The escaped character is passed over, so an escaped quote does not toggle inQuotes
            // and a break after "\" does not end the line.
            at += 2;
            if (isLineBreak(file[at - 1]) && at < file.size() && isLineBreak(file[at]) && file[at] != file[at - 1])
                ++at;
            continue;
        }
        if (c == '"') inQuotes = !inQuotes;
        if (!inQuotes && (isLineBreak(c) || c == ';')) {
            // The line ends before the ";", and quotes inside the comment have no effect.
            end = at;
            while (at < file.size() && !isLineBreak(file[at])) ++at;  // the comment
            break;
        }
        ++at;
    }
    if (end < 0) end = at;
    while (at < file.size() && isLineBreak(file[at])) ++at;
    return file.sliced(start, end - start);
}

void appendEscapedKey(QByteArray& out, const QString& key) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            // A literal "\" lands here as "%5C", which keeps it apart from the "\" written for
            // "/". U+00E9 is 14 * 16 + 9 and gives "%E9".
            out += '%';
            out += HexDigits[c / 16];
            out += HexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += HexDigits[(c >> shift) & 0xF];
        }
    }
}

// The value quoted and escaped as the INI writer does, a leading "@" doubled.
void appendEscapedValue(QByteArray& out, const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    // out already holds what was written before this value, so the quotes and the test for spaces
    // at the ends count from here.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    QString plain;  // characters written as UTF-8
    auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // escapeNextIfHex stays set through a run of hex digits: U+0001 followed by "ab" is
        // written "\x1\x61\x62", as a plain "b" after "\x61" would be read into that number.
        if (escapeNextIfHex && c < 0x80 && isHex(static_cast<char>(c))) {
            flush();
            out += "\\x";
            out += QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        const char* named = nullptr;
        switch (c) {
            case '\a': named = "\\a"; break;
            case '\b': named = "\\b"; break;
            case '\f': named = "\\f"; break;
            case '\n': named = "\\n"; break;
            case '\r': named = "\\r"; break;
            case '\t': named = "\\t"; break;
            case '\v': named = "\\v"; break;
            case '"': named = "\\\""; break;
            case '\\': named = "\\\\"; break;
            default: break;
        }
        if (named) {
            flush();
            out += named;
        } else if (c <= 0x1F) {
            flush();
            out += "\\x";
            out += QByteArray::number(c, 16);
            escapeNextIfHex = true;
        } else {
            plain += qc;
        }
    }
    flush();
    // Unquoted, a ";" would begin a comment and spaces at the ends would be trimmed on reading.
    // The size test keeps out[start] in range for an empty value.
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

bool readDevice(QIODevice& device, QSettings::SettingsMap& map) {
    for (const auto& [key, value] : parsePlainIni(device.readAll())) map.insert(key, value);
    return true;
}

bool writeDevice(QIODevice& device, const QSettings::SettingsMap& map) {
    IniEntries entries;
    // Values go out as toString() gives them, so their types are not kept: a number comes back as
    // text.
    for (auto it = map.cbegin(); it != map.cend(); ++it) entries[it.key()] = it.value().toString();
    const QByteArray text = formatPlainIni(entries);
    // A short write returns false, which tells QSettings that saving failed.
    return device.write(text) == text.size();
}

}  // namespace

IniEntries parsePlainIni(const QByteArray& file) {
    IniEntries entries;
    QString section;
    qsizetype at = file.startsWith("\xef\xbb\xbf") ? 3 : 0;  // a byte order mark
    while (at < file.size()) {
        const QByteArrayView line = trimmed(nextLine(file, at));
        if (line.isEmpty()) continue;
        if (line.front() == '[') {
            qsizetype close = line.indexOf(']');
            if (close < 0) close = line.size();
            section = unescapedKey(trimmed(line.sliced(1, close - 1)));
            // [General] holds the keys outside any section; a section really called General is
            // written [%General], so that the two stay apart.
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) section.clear();
            else if (section.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0) section = "General";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // A line without "=" or with nothing before it is skipped, and reading goes on.
        if (equals <= 0) continue;
        const QString key = unescapedKey(trimmed(line.first(equals)));
        if (key.isEmpty()) continue;
        // A key given twice keeps its last value. Key "b\c" in section "a" becomes "a/b/c".
        entries[section.isEmpty() ? key : section + QLatin1Char('/') + key] = unescapedValue(line.sliced(equals + 1));
    }
    return entries;
}

QByteArray formatPlainIni(const IniEntries& entries) {
    // Sections in the order of their names, the keys outside any section first as [General].
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
    for (const auto& [path, value] : entries) {
        // Only the first "/" splits: "window/size/w" goes to section window as "size\w".
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0) sections[QString()].emplace_back(path, value);
        else sections[path.left(slash)].emplace_back(path.mid(slash + 1), value);
    }
    QByteArray out;
    for (const auto& [section, keys] : sections) {
        if (!out.isEmpty()) out += '\n';
        out += '[';
        if (section.isEmpty()) out += "General";
        else if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) out += "%General";
        else appendEscapedKey(out, section);
        out += "]\n";
        for (const auto& [key, value] : keys) {
            appendEscapedKey(out, key);
            out += '=';
            appendEscapedValue(out, value);
            out += '\n';
        }
    }
    return out;
}

QSettings::Format plainIniFormat() {
    // Registered once, on the first call, since each registration takes one of the limited custom
    // formats of QSettings.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readDevice, writeDevice);
    return format;
}

}  // namespace quillora
