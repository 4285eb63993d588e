// SPDX-License-Identifier: GPL-2.0-or-later
// The dialogs with the Spanish translation loaded: every text they show is in Spanish, and the
// Spanish preview still shows each query style on its word.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "fake_program.h"
#include "fake_reading_window.h"
#include "frm_about.h"
#include "frm_add_bookmark.h"
#include "frm_add_translation.h"
#include "frm_bookmarks.h"
#include "frm_compare.h"
#include "frm_go_to.h"
#include "frm_help.h"
#include "frm_options.h"
#include "frm_quick.h"
#include "option_choices.h"
#include "spanish_interface.h"
#include "spin_button.h"

namespace quillora::test {
namespace {

// Texts the dialogs show that are not theirs to translate: the shared widgets' own (the spin
// arrows), the names of the Change Bible menu's entries and Qt's own (a tab bar's arrows).
bool shownByAnotherFloor(const QObject& holder) {
    // The opening bracket is part of the prefix, so "mnuBible(0)" is passed over while an object
    // named just "mnuBible" is still checked.
    if (holder.objectName().startsWith("mnuBible(")) return true;
    // The walk starts at the parent: what lies inside a spin button or tab bar, at whatever depth,
    // is skipped, but the spin button's or tab bar's own tool tip and names are still collected.
    for (const QObject* o = holder.parent(); o; o = o->parent())
        if (qobject_cast<const SpinButton*>(o) || qobject_cast<const QTabBar*>(o)) return true;
    return false;
}

// Only text is compared between the languages; where tells the failure message which widget and
// which of its properties to look at.
struct ShownText {
    QString where;
    QString text;
};

// Every text a window shows, in the order its widgets were made: captions, titles, tabs, column
// headers, tool tips, hints, accessible names and descriptions, menus and their entries.
std::vector<ShownText> shownTexts(QWidget& window) {
    std::vector<ShownText> texts;
    // Empty texts leave no entry. A text that is empty in one language only therefore makes the
    // two lists differ in length, which the test checks before it pairs them.
    const auto add = [&](const QObject& holder, const char* what, const QString& text) {
        if (text.isEmpty() || shownByAnotherFloor(holder)) return;
        const QString where =
            QStringLiteral("%1 \"%2\" %3").arg(holder.metaObject()->className(), holder.objectName(), what);
        texts.push_back({where, text});
    };
    // findChildren gives the descendants and not the window itself, so its title is added here.
    add(window, "title", window.windowTitle());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        add(*widget, "tool tip", widget->toolTip());
        add(*widget, "accessible name", widget->accessibleName());
        add(*widget, "accessible description", widget->accessibleDescription());
        // A widget without this property gives an invalid QVariant, which reads as an empty string
        // and is dropped by add.
        add(*widget, "hint", widget->property("hint").toString());
        // The casts go to base classes, so push buttons, check boxes and tool buttons all pass
        // through this one line. Hidden widgets are found too, such as those on a tab page that is
        // not in front.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(*widget, "text", button->text());
        if (auto* label = qobject_cast<QLabel*>(widget)) add(*widget, "text", label->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) add(*widget, "title", box->title());
        if (auto* menu = qobject_cast<QMenu*>(widget)) add(*widget, "title", menu->title());
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            add(*widget, "placeholder", line->placeholderText());
            add(*widget, "text", line->text());
        }
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) add(*widget, "text", edit->toPlainText());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) add(*widget, "text", edit->toPlainText());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) add(*widget, "tab", tabs->tabText(i));
        // The column captions are read from the header item; the tree's rows are not collected.
        if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i) add(*widget, "column", tree->headerItem()->text(i));
    }
    // The actions follow all the widgets in both languages, which keeps the entries at matching
    // places.
    for (QAction* action : window.findChildren<QAction*>()) add(*action, "text", action->text());
    return texts;
}

// The description has to begin with the name that sameInSpanish lets through, or the sample itself
// would be reported as untranslated.
InstalledBible sampleBible() {
    InstalledBible bible;
    bible.module = "engWEB";
    bible.description = "World English Bible";
    bible.abbreviation = "WEB";
    bible.language = "en";
    bible.size = 4'200'000;
    return bible;
}

// The test calls make twice for each dialog, once per language, so it has to build a new window at
// every call.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Program&, ReadingWindow&)> make;
};

const DialogCase Dialogs[] = {
    {"about", [](Program& p, ReadingWindow& w) { return std::make_unique<frmAbout>(p, &w.widget()); }},
    {"quick keys", [](Program& p, ReadingWindow& w) { return std::make_unique<frmQuick>(p, &w.widget()); }},
    {"quick help", [](Program& p, ReadingWindow& w) { return std::make_unique<frmHelp>(p, w); }},
    {"options",
     [](Program& p, ReadingWindow& w) {
         // load() runs before the dialog is handed over, so what it fills in is among the texts
         // compared.
         auto dialog = std::make_unique<frmOptions>(p, w);
         dialog->load();
         return dialog;
     }},
    {"bookmarks",
     [](Program& p, ReadingWindow& w) { return std::make_unique<frmBookmarks>(p, w, [](const Bookmark&) {}); }},
    {"add bookmark",
     [](Program& p, ReadingWindow& w) {
         auto dialog = std::make_unique<frmAddBookMark>(p, w);
         dialog->load();
         return dialog;
     }},
    {"first translation file",
     [](Program& p, ReadingWindow&) {
         // Each purpose has its own row in the table, so wording that depends on the purpose is
         // checked for both.
         return std::make_unique<frmAddTranslation>(p, frmAddTranslation::Purpose::FirstFile,
                                                    std::vector<InstalledBible>{sampleBible()});
     }},
    {"add translation",
     [](Program& p, ReadingWindow&) {
         return std::make_unique<frmAddTranslation>(p, frmAddTranslation::Purpose::AddFile,
                                                    std::vector<InstalledBible>{sampleBible()});
     }},
    {"go to",
     [](Program& p, ReadingWindow& w) {
         // The callback is there for the constructor: the tests here read texts and never press
         // Enter in the box.
         return std::make_unique<frmGoTo>(p, w, [](const VersePlace&) { return GoOutcome::Done; });
     }},
    {"compare", [](Program& p, ReadingWindow& w) { return std::make_unique<frmCompare>(p, w); }},
};

// Texts that read the same in Spanish: names, numbers, addresses, the files' names and the
// example reference, which the reference box reads in English.
bool sameInSpanish(const QString& text, const Program& program) {
    // These match as whole texts: "General" passes, a longer caption containing the word does not.
    static const std::set<QString> same{"General", "John 3:16", "Quillora"};
    if (same.count(text) || text == contactLine(program)) return true;
    // A text such as "12" or "100 %" has nothing to translate; "12 pt" holds letters and goes on
    // to the next checks.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return true;
    // The translations' own names, as in the Change Bible menu, and the sample Bible's row.
    for (const TranslationEntry& entry : program.TranslationTable)
        if (text.contains(QString::fromStdString(entry.DisplayName)) && !entry.DisplayName.empty()) return true;
    return text.startsWith("World English Bible");
}

class DialogsInSpanish : public ::testing::Test {
protected:
    // Qt cannot construct a widget without an application object, so one is made sure of before
    // the first dialog.
    void SetUp() override { ensureApplication(); }

    // The dialogs are given references to both members. They are locals of the test body, so they
    // are gone before the fixture is.
    TestProgram t;
    FakeReadingWindow reading;
};

TEST_F(DialogsInSpanish, EveryTextShownIsTranslated) {
    for (const DialogCase& dialog : Dialogs) {
        std::vector<ShownText> english;
        {
            // This window ends with the block, before the translation is loaded; the list of its
            // texts is declared outside and outlives it.
            const auto window = dialog.make(*t.program, reading);
            english = shownTexts(*window);
        }
        // It is declared inside the loop so that it ends with each pass, since the next dialog's
        // first window has to be read in English. The window made after it is destroyed before it.
        const SpanishInterface spanish;
        ASSERT_TRUE(spanish.problem().isEmpty()) << spanish.problem().toStdString();
        const auto window = dialog.make(*t.program, reading);
        const std::vector<ShownText> shown = shownTexts(*window);
        // The texts are paired by position, so with unequal lists the loop would compare unrelated
        // texts or read past the end of the English one.
        ASSERT_EQ(shown.size(), english.size()) << dialog.name;
        for (size_t i = 0; i < shown.size(); ++i) {
            // A text fails only if it is unchanged and not exempt: "Close" in both lists is
            // reported, "General" in both is passed over.
            if (shown[i].text != english[i].text || sameInSpanish(english[i].text, *t.program)) continue;
            // ADD_FAILURE does not end the test, so one run lists every text left in English.
            ADD_FAILURE() << dialog.name << ": " << shown[i].where.toStdString() << " stays in English: \""
                          << shown[i].text.toStdString() << '"';
        }
    }
    // The preview found each query style's word in the Spanish text.
    EXPECT_TRUE(t.messageTexts().empty()) << t.messageTexts().front().toStdString();
}

TEST_F(DialogsInSpanish, ThePreviewHoldsEachQueryStylesWordInItsOrder) {
    // The translation stays in place for the whole test, for the text as well as for the words
    // looked up in it.
    const SpanishInterface spanish;
    ASSERT_TRUE(spanish.problem().isEmpty()) << spanish.problem().toStdString();
    const QString text = previewText();
    // Starting from 0 with a strict comparison, a first word found at the very start of the text
    // would fail too.
    int previous = 0;
    for (int k = 1; k <= QueryStyleCount; ++k) {
        const int at = previewWordPosition(text, k);
        EXPECT_GT(at, previous) << k;
        // Each word must come after the one before: positions 12, 30, 25 fail at the third style,
        // because 25 is not above 30.
        previous = at;
    }
}

}  // namespace
}  // namespace quillora::test
