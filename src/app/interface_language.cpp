// SPDX-License-Identifier: GPL-2.0-or-later
#include "interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillora {

namespace {
// Picks the language of the interface and installs the translators for it. loadInterfaceLanguage()
// passes the system's languages to chooseInterfaceLanguage(), which accepts a translated one only
// if findTranslationFile() finds its file, and then loads that file through installTranslator().
// The program's own translator goes first, because Qt's has to match the language that is left
// after a failed load has fallen back to the source texts.
std::string translationFileName(const std::string& language) { return "quillora_" + language + ".qm"; }

// The source language, or a locale that means no language at all.
bool meansTheSourceTexts(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.section(QLatin1Char('_'), 0, 0) == QLatin1String(SourceLanguage);
}

// Kept by the application: a translator must live as long as it is installed.
bool installTranslator(QCoreApplication& app, const QString& file) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator)) {
        // A translator that is not in use is deleted at once rather than left with the application
        // until it ends.
        delete translator;
        return false;
    }
    return true;
}
}  // namespace

std::string chooseInterfaceLanguage(const QStringList& uiLanguages,
                                    const std::function<bool(const std::string&)>& hasTranslation) {
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name.isEmpty()) continue;
        // The source language ends the search even without a file: with "de", "en", "es" wanted
        // and only Spanish translated, the answer is English, not Spanish.
        if (meansTheSourceTexts(name)) return SourceLanguage;
        const std::string whole = name.toStdString();
        if (hasTranslation(whole)) return whole;
        // "pt-BR" is tried as "pt_BR" and then as "pt"; "es" has no shorter form, so it is not
        // asked for twice.
        const std::string language = name.section(QLatin1Char('_'), 0, 0).toStdString();
        if (language != whole && hasTranslation(language)) return language;
    }
    return SourceLanguage;
}

std::vector<std::string> translationFileFolders(const Places& places) {
    std::vector<std::string> folders;
    if (!places.programFolder.empty()) folders.push_back(joinPath(places.programFolder, "translations"));
    if (!places.systemFolder.empty()) folders.push_back(joinPath(places.systemFolder, "translations"));
    return folders;
}

std::optional<std::string> findTranslationFile(const Places& places, const std::string& language) {
    std::vector<std::string> candidates;
    for (const std::string& folder : translationFileFolders(places))
        candidates.push_back(joinPath(folder, translationFileName(language)));
    return findFile(candidates, FindRule::FirstExisting, places.currentFolder);
}

LoadedLanguage loadInterfaceLanguage(QCoreApplication& app, const Places& places) {
    LoadedLanguage loaded;
    loaded.language = chooseInterfaceLanguage(QLocale::system().uiLanguages(), [&](const std::string& language) {
        return findTranslationFile(places, language).has_value();
    });
    const auto install = [&](const std::string& language) {
        const auto file = findTranslationFile(places, language);
        // translationFile is set only once the file is both found and installed, so its being
        // empty tells that the install failed.
        if (file && installTranslator(app, QString::fromStdString(*file))) loaded.translationFile = *file;
        return !loaded.translationFile.empty();
    };
    // A translation that will not load leaves the source texts, not Qt's dialogs in a language
    // the rest is not in. English too has a file: the plural forms of the texts that count.
    if (!install(loaded.language) && loaded.language != SourceLanguage) {
        loaded.language = SourceLanguage;
        install(loaded.language);
    }
    if (loaded.language != SourceLanguage) {
        auto* qt = new QTranslator(&app);
        // Builds the name from its parts, such as qtbase_es.qm for "es", in Qt's own translations
        // folder. A failure is only noted in qtTranslated; the program's own texts stay
        // translated.
        loaded.qtTranslated = qt->load(QLocale(QString::fromStdString(loaded.language)), QStringLiteral("qtbase"),
                                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                              QCoreApplication::installTranslator(qt);
        if (!loaded.qtTranslated) delete qt;
    }
    return loaded;
}

}  // namespace quillora
