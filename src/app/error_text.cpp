// SPDX-License-Identifier: GPL-2.0-or-later
#include "error_text.h"

#include <QCoreApplication>

namespace quillora {

// Each %1..%9 of the translated text is replaced once by its argument: a "%1" inside an
// argument is the argument's own text, never filled in again.
QString messageText(const Message& message) {
    if (!message.text()) return QString::fromStdString(message.plain());
    const QString text = QCoreApplication::translate(DataTextContext, message.text());
    const auto& arguments = message.arguments();
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar digit = at + 1 < text.size() ? text[at + 1] : QChar();
        const bool placeholder = text[at] == QLatin1Char('%') && digit >= QLatin1Char('1') && digit <= QLatin1Char('9');
        const auto index = placeholder ? static_cast<size_t>(digit.unicode() - '1') : arguments.size();
        if (index < arguments.size()) {
            out += messageText(arguments[index]);
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

QString errorText(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) return messageText(failure->message());
    return QString::fromStdString(error.what());
}

}  // namespace quillora
