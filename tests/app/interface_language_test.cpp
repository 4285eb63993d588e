// SPDX-License-Identifier: GPL-2.0-or-later
// The language the interface is shown in: chosen from the user's languages, its translation
// sought beside the program then in the system folder, and installed at start in every locale.
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "fixture_translation.h"
#include "interface_language.h"

namespace quillora::test {
namespace {

// Checks the interface language in three stages: picking a code from the user's list, finding that
// code's .qm file, and the whole start seen from outside. The first two call the functions
// directly with made-up languages and folders. The last two tests go through startedIn(), which
// runs the probe program in a process of its own with chosen locale variables and returns its
// printed lines, compared by position. They need the built translations beside the probe.
TEST(InterfaceLanguage, TheFirstOfTheUsersLanguagesWithATranslationElseEnglish) {
    const std::set<std::string> translated = {"es", "pt_BR"};
    const auto hasTranslation = [&](const std::string& language) { return translated.count(language) > 0; };
    struct Case {
        QStringList uiLanguages;
        std::string chosen;
    };
    // The user's languages may come with a hyphen, while the translations' codes use an
    // underscore. es-MX has no translation of its own and falls back to es; pt-PT finds neither
    // pt_PT nor pt, and pt_BR is not offered in its place, so it ends in en.
    const Case cases[] = {
        {{"es"}, "es"},
        {{"es-ES", "es"}, "es"},
        {{"es-MX"}, "es"},
        {{"es_ES"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "en"},
        {{"fr-FR", "fr"}, "en"},
        {{"fr", "es"}, "es"},
        {{"de-DE", "fr", "es-ES"}, "es"},
        // English wanted before Spanish: the source texts.
        {{"en-US", "es"}, "en"},
        {{"en"}, "en"},
        {{"C"}, "en"},
        {{"POSIX", "es"}, "en"},
        {{}, "en"},
        {{"", "es"}, "es"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseInterfaceLanguage(c.uiLanguages, hasTranslation), c.chosen)
            << c.uiLanguages.join(',').toStdString();
}

TEST(InterfaceLanguage, TheTranslationBesideTheProgramWinsOverTheSystemsAndNoFolderIsNoFile) {
    TempFolder root;
    Places places;
    places.currentFolder = root.folder("here");
    places.programFolder = root.folder("build");
    places.systemFolder = root.folder("share/quillora");
    const std::string built = root.folder("build/translations") + "/quillora_es.qm";
    const std::string installed = root.folder("share/quillora/translations") + "/quillora_es.qm";
    // English is placed in the system folder alone, so finding it shows that a program folder
    // without the file is passed over.
    const std::string installedEnglish = root.path() + "/share/quillora/translations/quillora_en.qm";
    for (const std::string& file : {built, installed, installedEnglish}) std::ofstream(file) << "qm";

    EXPECT_EQ(findTranslationFile(places, "es"), built);
    EXPECT_EQ(findTranslationFile(places, "en"), installedEnglish);
    EXPECT_EQ(findTranslationFile(places, "fr"), std::nullopt);
    places.programFolder.clear();
    EXPECT_EQ(findTranslationFile(places, "es"), installed);
    places.systemFolder.clear();
    EXPECT_EQ(findTranslationFile(places, "es"), std::nullopt);
    // A folder of the file's name is no translation.
    places.programFolder = root.folder("other");
    // The last part of this path becomes a directory, which a bare check for existence would
    // accept.
    std::filesystem::create_directories(places.programFolder + "/translations/quillora_es.qm");
    EXPECT_EQ(findTranslationFile(places, "es"), std::nullopt);
}

// The start of the language in a process of its own with these locale variables and no others:
// the language, the translation file installed, a plural text of the program's and Qt's "&Yes".
QStringList startedIn(const QStringList& variables, const std::string& probeProgram = QUILLORA_LANGUAGE_PROBE) {
    // The rest of the environment is kept, since the probe may need it to start; the four locale
    // variables go, as one inherited from the machine could outrank the case's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QString::fromStdString(probeProgram), {});
    // An empty list stands for a probe that did not start, ran past 30 seconds or exited with an
    // error, so callers check the number of lines before indexing.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
}

TEST(InterfaceLanguage, SpanishLocalesStartInSpanishWithQtsOwnTextsAndEveryOtherInEnglishWithItsPlurals) {
    const std::string translations =
        std::filesystem::path(QUILLORA_LANGUAGE_PROBE).parent_path().string() + "/translations/";
    struct Case {
        QStringList variables;
        bool spanish;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; LANGUAGE is a list tried in order. So
    // fr:es reaches Spanish as there is no French, while en:es stops at English even under a
    // Spanish LANG.
    const Case cases[] = {
        {{"LANGUAGE=es"}, true},
        {{"LANG=es_ES.UTF-8"}, true},
        {{"LC_MESSAGES=es_ES.UTF-8", "LANG=en_GB.UTF-8"}, true},
        {{"LC_ALL=es_MX.UTF-8", "LANG=en_US.UTF-8"}, true},
        {{"LANGUAGE=fr:es", "LANG=fr_FR.UTF-8"}, true},
        {{"LANGUAGE=fr"}, false},
        {{"LANGUAGE=de", "LANG=de_DE.UTF-8"}, false},
        {{"LANGUAGE=C"}, false},
        {{"LANG=C.UTF-8"}, false},
        {{"LANGUAGE=en:es", "LANG=es_ES.UTF-8"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        const QStringList lines = startedIn(c.variables);
        const std::string label = c.variables.join(' ').toStdString();
        ASSERT_GE(lines.size(), 4) << label << " did not start";
        if (c.spanish) {
            EXPECT_EQ(lines[0], "es") << label;
            EXPECT_EQ(lines[1].toStdString(), translations + "quillora_es.qm") << label;
            // The probe prints the text for a count of 1 and leaves %1 unfilled.
            EXPECT_EQ(lines[2], QString::fromUtf8("1 nota de %1 está ahora en el archivo nuevo, en el versículo de su "
                                                  "referencia."))
                << label;
            EXPECT_EQ(lines[3], QString::fromUtf8("&Sí")) << label;
        } else {
            EXPECT_EQ(lines[0], "en") << label;
            // English installs a file too, as the source texts alone do not give the singular, 1
            // note, its own form.
            EXPECT_EQ(lines[1].toStdString(), translations + "quillora_en.qm") << label;
            EXPECT_EQ(lines[2], "1 note of %1 is now in the new file, on the verse of its reference.") << label;
            EXPECT_EQ(lines[3], "&Yes") << label;
        }
    }
}

TEST(InterfaceLanguage, ASpanishTranslationThatWillNotLoadLeavesEverythingInEnglish) {
    namespace fs = std::filesystem;
    TempFolder root;
    const fs::path built = fs::path(QUILLORA_LANGUAGE_PROBE).parent_path();
    const std::string translations = root.folder("translations");
    // Translations are sought beside the program, so a copy of the probe in the temporary folder
    // uses the files put there and leaves the built ones alone.
    fs::copy_file(QUILLORA_LANGUAGE_PROBE, root.file("probe"));
    fs::copy_file(built / "translations" / "quillora_en.qm", translations + "/quillora_en.qm");
    // Found by its name but refused on loading, so the language must fall back as a whole: the
    // program's texts and Qt's own both in English.
    std::ofstream(translations + "/quillora_es.qm") << "not a translation";

    const QStringList lines = startedIn({"LANGUAGE=es"}, root.file("probe"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "en");
    EXPECT_EQ(lines[1].toStdString(), translations + "/quillora_en.qm");
    EXPECT_EQ(lines[2], "1 note of %1 is now in the new file, on the verse of its reference.");
    EXPECT_EQ(lines[3], "&Yes");
}

}  // namespace
}  // namespace quillora::test
