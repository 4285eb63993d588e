// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The language the program's texts are shown in: its own translation and Qt's, installed once at
// start before any window or message is made.
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files.h"

class QCoreApplication;

namespace quillora {

// English is the language of the texts in the source; its translation file holds only plurals.
inline constexpr const char* SourceLanguage = "en";

// The first of the user's languages, most wanted first as QLocale::uiLanguages() gives them
// ("es-ES", "es", ...), that has a translation: by its whole name ("pt_BR") or else by its
// language alone ("es" for "es_ES"). English, "C" and "POSIX" stand for the source texts, and so
// does a list where no language has a translation.
std::string chooseInterfaceLanguage(const QStringList& uiLanguages,
                                    const std::function<bool(const std::string&)>& hasTranslation);

// The folders the program's translation files (quillora_<language>.qm) are sought in, the first
// that holds one winning: the program's own folder's translations/, where a build tree makes
// them, then the system data folder's.
std::vector<std::string> translationFileFolders(const Places& places);
// The translation file of this language in those folders, or nothing.
std::optional<std::string> findTranslationFile(const Places& places, const std::string& language);

// What loadInterfaceLanguage installed.
struct LoadedLanguage {
    std::string language;         // the language chosen, SourceLanguage when no other
    std::string translationFile;  // the program's own translation installed, or empty
    bool qtTranslated = false;    // Qt's own translation of that language is installed too
};
// Chooses the language from QLocale::system().uiLanguages() (LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG), installs the program's translation of it and Qt's own (for the texts of Qt's dialogs)
// into the application, which keeps them.
LoadedLanguage loadInterfaceLanguage(QCoreApplication& app, const Places& places);

}  // namespace quillora
