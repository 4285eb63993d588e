// SPDX-License-Identifier: GPL-2.0-or-later
// The program's start of its interface language, alone: made beside the program, it finds the
// translations as the program does and prints what it installed, a plural text of the program's
// and a text of Qt's own, one per line.
#include <QCoreApplication>
#include <cstdio>

#include "files.h"
#include "interface_language.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const quillora::LoadedLanguage loaded = quillora::loadInterfaceLanguage(app, quillora::Places::fromEnvironment());
    const QString plural = QCoreApplication::translate(
        "quillora::BibleMenu", "%n note(s) of %1 are now in the new file, each on the verse of its reference.", nullptr, 1);
    std::printf("%s\n%s\n%s\n%s\n", loaded.language.c_str(), loaded.translationFile.c_str(),
                qUtf8Printable(plural), qUtf8Printable(QCoreApplication::translate("QPlatformTheme", "&Yes")));
    return 0;
}
