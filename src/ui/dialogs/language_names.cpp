// SPDX-License-Identifier: GPL-2.0-or-later
#include "language_names.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace quillora {

namespace {

// Turns a language code into a name to show, by way of Qt's language enum and a fixed table of
// English names. QLocale parses the code, the enum value is looked up in the table, and the
// English name found there is the key under which the installed translators are asked. The table
// holds plain constants marked for the translation tools and no translated text, so nothing is
// kept between calls and the answer follows the translators installed at that moment. A language
// outside the table still gets Qt's English name: a missing entry costs the translation, not the
// name.
struct NamedLanguage {
    // Matched against what QLocale makes of a code, which carries no region: "pt" and "pt_BR" both
    // arrive as Portuguese, so one entry serves both.
    QLocale::Language language;
    const char* name;  // Qt's English name of it, which the translations name in their language
};

// The languages Bibles are most often found in. Qt names languages in English only, so these
// names are the program's own, to be translated.
constexpr NamedLanguage NamedLanguages[] = {
    {QLocale::Afrikaans, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Afrikaans")},
    {QLocale::Albanian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Albanian")},
    {QLocale::Amharic, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Amharic")},
    {QLocale::Arabic, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Arabic")},
    {QLocale::Armenian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Armenian")},
    {QLocale::Azerbaijani, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Azerbaijani")},
    {QLocale::Bangla, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Bangla")},
    {QLocale::Basque, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Basque")},
    {QLocale::Belarusian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Belarusian")},
    {QLocale::Bulgarian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Bulgarian")},
    {QLocale::Burmese, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Burmese")},
    {QLocale::Catalan, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Catalan")},
    {QLocale::Cherokee, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Cherokee")},
    {QLocale::Chinese, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Chinese")},
    {QLocale::Croatian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Croatian")},
    {QLocale::Czech, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Czech")},
    {QLocale::Danish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Danish")},
    {QLocale::Dutch, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Dutch")},
    {QLocale::English, QT_TRANSLATE_NOOP("quillora::LanguageNames", "English")},
    {QLocale::Esperanto, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Esperanto")},
    {QLocale::Estonian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Estonian")},
    {QLocale::Filipino, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Filipino")},
    {QLocale::Finnish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Finnish")},
    {QLocale::French, QT_TRANSLATE_NOOP("quillora::LanguageNames", "French")},
    {QLocale::Gaelic, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Gaelic")},
    {QLocale::Galician, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Galician")},
    {QLocale::Georgian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Georgian")},
    {QLocale::German, QT_TRANSLATE_NOOP("quillora::LanguageNames", "German")},
    {QLocale::Greek, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Greek")},
    {QLocale::Gujarati, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Gujarati")},
    {QLocale::Hausa, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Hausa")},
    {QLocale::Hebrew, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Hebrew")},
    {QLocale::Hindi, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Hindi")},
    {QLocale::Hungarian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Hungarian")},
    {QLocale::Icelandic, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Icelandic")},
    {QLocale::Igbo, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Igbo")},
    {QLocale::Indonesian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Indonesian")},
    {QLocale::Irish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Irish")},
    {QLocale::Italian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Italian")},
    {QLocale::Japanese, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Japanese")},
    {QLocale::Kannada, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Kannada")},
    {QLocale::Kazakh, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Kazakh")},
    {QLocale::Khmer, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Khmer")},
    {QLocale::Korean, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Korean")},
    {QLocale::Lao, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Lao")},
    {QLocale::Latin, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Latin")},
    {QLocale::Latvian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Latvian")},
    {QLocale::Lithuanian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Lithuanian")},
    {QLocale::Malagasy, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Malagasy")},
    {QLocale::Malay, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Malay")},
    {QLocale::Malayalam, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Malayalam")},
    {QLocale::Maori, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Maori")},
    {QLocale::Marathi, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Marathi")},
    {QLocale::Mongolian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Mongolian")},
    {QLocale::Nepali, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Nepali")},
    {QLocale::NorwegianBokmal, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Norwegian Bokmal")},
    {QLocale::Persian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Persian")},
    {QLocale::Polish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Polish")},
    {QLocale::Portuguese, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Portuguese")},
    {QLocale::Punjabi, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Punjabi")},
    {QLocale::Romanian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Romanian")},
    {QLocale::Russian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Russian")},
    {QLocale::Serbian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Serbian")},
    {QLocale::Slovak, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Slovak")},
    {QLocale::Slovenian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Slovenian")},
    {QLocale::Somali, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Somali")},
    {QLocale::Spanish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Spanish")},
    {QLocale::Swahili, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Swahili")},
    {QLocale::Swedish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Swedish")},
    {QLocale::Syriac, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Syriac")},
    {QLocale::Tamil, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Tamil")},
    {QLocale::Telugu, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Telugu")},
    {QLocale::Thai, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Thai")},
    {QLocale::Turkish, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Turkish")},
    {QLocale::Ukrainian, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Ukrainian")},
    {QLocale::Urdu, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Urdu")},
    {QLocale::Uzbek, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Uzbek")},
    {QLocale::Vietnamese, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Vietnamese")},
    {QLocale::Welsh, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Welsh")},
    {QLocale::Xhosa, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Xhosa")},
    {QLocale::Yoruba, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Yoruba")},
    {QLocale::Zulu, QT_TRANSLATE_NOOP("quillora::LanguageNames", "Zulu")},
};

}  // namespace

// The outcomes are tried in order: nothing for an empty code, the code itself where Qt cannot read
// it, the translated name from the table, then Qt's English name. "es" becomes QLocale::Spanish,
// is found in the table and comes back as the translation of "Spanish"; "br" becomes
// QLocale::Breton, which the table lacks, and comes back as "Breton".
QString languageName(const std::string& code) {
    // An empty code gives a null QString before Qt is asked, so a caller can tell a Bible without
    // a language by isEmpty().
    if (code.empty()) return QString();
    const QString text = QString::fromStdString(code);
    // Only the language is kept from the parsed locale; script and territory are dropped. "zh_CN"
    // and "zh_TW" both give Chinese and so show the same name.
    const QLocale::Language language = QLocale(text).language();
    // QLocale reports no error for a string it cannot read: it becomes the C locale. This test
    // must come before the lookups, or such a code would end in languageToString and be shown as
    // the C locale's name instead of as itself.
    if (language == QLocale::C) return text;
    // A linear search where the first match wins. The table's alphabetical order is not relied on,
    // so an entry may be added anywhere, but a second entry for the same language would never be
    // reached.
    const auto named = std::find_if(std::begin(NamedLanguages), std::end(NamedLanguages),
                                    [&](const NamedLanguage& entry) { return entry.language == language; });
    // The context string must be the same as in the table's QT_TRANSLATE_NOOP marks, because
    // translations are filed under context and English text together. If either differs, or no
    // translator has the name, translate gives back the English text, so the result is still
    // readable.
    if (named != std::end(NamedLanguages)) return QCoreApplication::translate("quillora::LanguageNames", named->name);
    // Reached by languages Qt knows and the table does not. This name is English whatever the
    // interface's language; adding the language to the table is what makes it translatable.
    return QLocale::languageToString(language);
}

}  // namespace quillora
