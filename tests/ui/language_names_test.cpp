// SPDX-License-Identifier: GPL-2.0-or-later
// The language of a Bible as the list of Bibles names it: in Spanish with the Spanish interface,
// in Qt's own English words without it, and the code itself where no language answers to it.
#include <gtest/gtest.h>

#include <QLocale>

#include "language_names.h"
#include "fake_program.h"
#include "spanish_interface.h"

namespace quillora::test {
namespace {

struct NameCase {
    const char* code;
    const char* english;
    const char* spanish;
};

const NameCase Names[] = {
    {"en", "English", "inglés"},
    {"es", "Spanish", "español"},
    {"es_ES", "Spanish", "español"},
    {"zh_CN", "Chinese", "chino"},
    {"nb", "Norwegian Bokmal", "noruego bokmal"},
    {"de", "German", "alemán"},
    // No name of the program's own: Qt's English one in every language.
    {"ee", "Ewe", "Ewe"},
    // No language Qt knows: the code as the module gives it.
    {"grc", "grc", "grc"},
    {"", "", ""},
};

TEST(LanguageNames, AreTheInterfacesOwnWhereTheProgramHasThemElseQtsEnglish) {
    ensureApplication();
    for (const NameCase& name : Names) EXPECT_EQ(languageName(name.code), QString::fromUtf8(name.english)) << name.code;
    const SpanishInterface spanish;
    ASSERT_TRUE(spanish.problem().isEmpty()) << spanish.problem().toStdString();
    for (const NameCase& name : Names) EXPECT_EQ(languageName(name.code), QString::fromUtf8(name.spanish)) << name.code;
}

// Without a translation the names are the ones Qt gave before the program named them itself.
TEST(LanguageNames, InEnglishAreQtsOwnNames) {
    ensureApplication();
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        const QString code = QLocale::languageToCode(language);
        if (code.isEmpty() || QLocale(code).language() != language) continue;
        EXPECT_EQ(languageName(code.toStdString()), QLocale::languageToString(language)) << code.toStdString();
    }
}

}  // namespace
}  // namespace quillora::test
