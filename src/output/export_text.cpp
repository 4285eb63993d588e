#include "export_text.h"

#include <QDir>
#include <QSaveFile>

#include "page_text.h"

namespace quillora {

std::string FormatPrinterOutput(Recordset& records, long long versesPerPage, const std::string& displayName) {
    // The page view's own walk: the same verses as on the screen, and the record set back on
    // the page's first verse also at the end of the text.
    const PageText page = buildPageText(records, versesPerPage);
    std::string text = "Bible translation used: " + displayName + "\r\n\r\n";
    text.reserve(text.size() + page.text.size() + page.text.size() / 32);
    for (const char c : page.text) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

std::optional<QString> writeExportFile(const QString& path, const std::string& text) {
    QSaveFile file(path);
    // A folder that lets us write the file but not add a temporary one beside it.
    file.setDirectWriteFallback(true);
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.open(QIODevice::WriteOnly))
        return "Cannot write " + shown + ": " + file.errorString();
    const std::string content = text + "\r\n";
    if (file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()) ||
        !file.commit())
        return "Cannot write " + shown + ": " + file.errorString();
    return std::nullopt;
}

}  // namespace quillora
