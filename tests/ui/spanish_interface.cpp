// SPDX-License-Identifier: GPL-2.0-or-later
#include "spanish_interface.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quillora::test {

SpanishInterface::SpanishInterface() {
    const QString file = QStringLiteral(QUILLORA_BUILD_FOLDER "/translations/quillora_es.qm");
    if (!ours_.load(file) || !QCoreApplication::installTranslator(&ours_)) {
        problem_ = QStringLiteral("%1 does not load").arg(file);
        return;
    }
    // Qt's own texts (standard buttons, shortcut names) are Spanish only where the machine has them.
    if (qts_.load(QLocale(QStringLiteral("es")), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qts_);
}

SpanishInterface::~SpanishInterface() {
    QCoreApplication::removeTranslator(&qts_);
    QCoreApplication::removeTranslator(&ours_);
}

}  // namespace quillora::test
