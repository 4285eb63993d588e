// SPDX-License-Identifier: GPL-2.0-or-later
#include "quick_help_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace quillora {

// Shown in the quick help window, in the user's language.
const std::array<QuickHelpText, 13> QuickHelpTexts{{
    {"cmdMain(0)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Allows you to print, export or send any number of verses as an e-mail. You can choose from "
                       "printing only the current page of verses, or any number. To limit the choice of verse, try "
                       "clicking on the query button. This will allow you to tell Quillora which verses to show.")},
    {"cmdMain(3)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Seach Notes. If you are looking for a particular set of notes you wrote and forgot to which "
                       "verse they are attached, click on this button.")},
    {"cmdMain(4)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Advanced Search. Gives you greater control over which verse to find. Supports three levels "
                       "of searching with and/or operators.")},
    {"cmdMain(5)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Query. To look at only those verse which match a number of conditions, click here. Once you "
                       "tell Quillora what to look for, only those verses will be displayed.")},
    {"cmdMain(6)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "UnQuery. To return all your verses after a query.")},
    {"cmdMain(7)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Find Previous. Finds the previous verse with the text you entered into the text box on the "
                       "main command bar of the main screen.")},
    {"cmdMain(8)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Find Next. Finds the next verse with the text you entered into the text box on the main "
                       "command bar of the main screen.")},
    {"cmdMain(9)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Options. Allows you to change many of the colors, size, speed and display properties of "
                       "Quillora. Good if you need the text to be brighter or larger.")},
    {"SpinQuery",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Single Verse Scroll. Move through the Bible one verse at a time.")},
    {"Combo1(0)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Moves you to a specific part of the Bible.")},
    {"Combo1(1)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Moves you to a specific Book in the Bible.")},
    {"Combo1(2)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Moves you to a specific Chapter in the Book you chose.")},
    {"Combo1(3)",
     QT_TRANSLATE_NOOP("quillora::frmHelp",
                       "Moves you to a specific Verse in the Chapter and Book you chose.")},
}};

// Looks the control up by name in QuickHelpTexts and translates its text at the time of the call,
// so the answer follows the translators then installed. "cmdMain(3)" gives the text on searching
// notes; "cmdMain(1)" has no entry and gives an empty string, which a caller can test with
// isEmpty().
QString quickHelpText(const QString& control) {
    // The name must match in full and in case, index and brackets included: "Combo1(2)" is found,
    // "combo1(2)" and "Combo1" are not. A control renamed in the window therefore loses its text
    // unless its entry here is renamed with it.
    const auto* found = std::find_if(QuickHelpTexts.begin(), QuickHelpTexts.end(),
                                     [&](const QuickHelpText& entry) { return control == entry.control; });
    // The end test must come first, since found points at no entry when nothing matched. The
    // context "quillora::frmHelp" and the exact English text together are the key to the
    // translation. Changing a word of a text in the table, or the context in one place only, makes
    // translate fall back to the English text until the translation files are brought into line.
    return found == QuickHelpTexts.end() ? QString() : QCoreApplication::translate("quillora::frmHelp", found->text);
}

}  // namespace quillora
