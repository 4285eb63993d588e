// SPDX-License-Identifier: GPL-2.0-or-later
#include "export_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "page_text.h"

namespace quillora {

namespace {
struct ExportTextTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::ExportText)
};

QString heading(const std::string& displayName) {
    return ExportTextTexts::tr("Bible translation used: %1").arg(QString::fromStdString(displayName));
}
}  // namespace

std::string FormatPrinterOutput(Recordset& records, long long versesPerPage, const std::string& displayName) {
    // The page view's own walk: the same verses as on the screen, and the record set back on
    // the page's first verse also at the end of the text.
    const PageText page = buildPageText(records, versesPerPage);
    std::string text = heading(displayName).toStdString() + "\r\n\r\n";
    text.reserve(text.size() + page.text.size() + page.text.size() / 32);
    for (const char c : page.text) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

namespace {
// Writes all of it: a full disk takes part of a write and refuses the next, whose error then
// tells why. The device is unbuffered, so that no error waits for a flush.
bool writeWhole(QFileDevice& file, const std::string& content) {
    qint64 written = 0;
    const auto size = static_cast<qint64>(content.size());
    while (written < size) {
        const qint64 part = file.write(content.data() + written, size - written);
        if (part <= 0) return false;
        written += part;
    }
    return true;
}
}  // namespace

std::optional<QString> writeExportFile(const QString& path, const std::string& text) {
    const QString shown = QDir::toNativeSeparators(path);
    auto failure = [&](const QFileDevice& file) {
        return ExportTextTexts::tr("Cannot write %1: %2").arg(shown, file.errorString());
    };
    const std::string content = text + "\r\n";
    // A device or a pipe is written in place: a file renamed over it would take its place.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(device, content))
            return failure(device);
        return std::nullopt;
    }
    // Written beside under another name and renamed when whole: a failure leaves no file behind
    // and an existing file as it was.
    QSaveFile file(path);
    // A folder that lets us write the file but not add a temporary one beside it.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure(file);
    if (!writeWhole(file, content)) {
        const QString why = failure(file);
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return why;
    }
    if (!file.commit()) return failure(file);
    return std::nullopt;
}

}  // namespace quillora
