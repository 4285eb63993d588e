// SPDX-License-Identifier: GPL-2.0-or-later
// The reading window with its Spanish translation loaded: every text it shows of its own is in
// Spanish, and its messages and hints too.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <optional>

#include "caption.h"
#include "reading_window.h"
#include "spanish_interface.h"

namespace quillora::test {
namespace {

// The menus whose entries the reading window makes itself; the Edit menu's entries and the page's
// pop-up menu come from the clipboard and page commands.
const char* const OwnMenus[] = {"mnuFile", "mnuSearch", "mnuTool", "mnuOptions", "mnuBookmark", "mnuBible",
                                "mnuHelp"};

// Every text of its own the window shows, by where it is shown. Names are left out: the Bible
// entries are the translations' names, the book box holds the books' names, the bookmark entries
// the user's descriptions.
std::map<std::string, QString> ownTexts(QMainWindow& window) {
    std::map<std::string, QString> texts;
    for (QAction* top : window.menuBar()->actions()) {
        QMenu* menu = top->menu();
        const std::string menuName = menu->objectName().toStdString();
        texts["menu " + menuName] = top->text();
        if (std::find(std::begin(OwnMenus), std::end(OwnMenus), menuName) == std::end(OwnMenus)) continue;
        const QList<QAction*> entries = menu->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QAction* entry = entries[i];
            if (entry->isSeparator() || entry->objectName().startsWith("mnuBible(") ||
                (menuName == "mnuBookmark" && i > 2))
                continue;
            texts["entry " + std::to_string(i) + " of " + menuName] = entry->text();
        }
    }
    // The controls the window makes, on its client area and its tool panel; the widgets those are
    // made of name themselves.
    const QWidget* client = window.centralWidget();
    const QWidget* panel = window.findChild<QWidget*>("pnlMain");
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (control->parentWidget() != client && control->parentWidget() != panel && control != panel) continue;
        texts["tool tip of " + name] = control->toolTip();
        texts["accessible name of " + name] = control->accessibleName();
        texts["accessible description of " + name] = control->accessibleDescription();
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) texts["hint in " + name] = box->placeholderText();
        if (const auto* label = qobject_cast<const QLabel*>(control)) texts["text of " + name] = label->text();
    }
    const QComboBox* testaments = window.findChild<QComboBox*>("cmbTestament");
    for (int i = 0; i < testaments->count(); ++i)
        texts["testament " + std::to_string(i)] = testaments->itemText(i);
    return texts;
}

class SpanishReadingWindowTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        // English first, from a program of its own, to tell the Spanish texts by.
        {
            TestProgram program;
            program.addTranslation(program.userFolder, "KJV.MDB");
            StartProgram(*program.program);
            frmMain englishWindow(*program.program);
            ASSERT_TRUE(englishWindow.load());
            english = ownTexts(englishWindow);
        }
        spanish.emplace();
        ASSERT_TRUE(spanish->problem().isEmpty()) << spanish->problem().toStdString();
        open();
    }

    std::map<std::string, QString> english;
    std::optional<SpanishInterface> spanish;
};

TEST_F(SpanishReadingWindowTest, EveryTextOfTheWindowItselfIsInSpanish) {
    const std::map<std::string, QString> shown = ownTexts(*window);
    for (const auto& [where, text] : english) {
        if (text.isEmpty()) continue;
        ASSERT_TRUE(shown.count(where)) << where;
        EXPECT_NE(shown.at(where), text) << where << " still reads " << text.toStdString();
    }
    EXPECT_EQ(ui().lblCurrentNote->text(), "Su nota para: Genesis 1:1");
}

TEST_F(SpanishReadingWindowTest, TheFindAndTheNavigationBoxesTellTheUserInSpanish) {
    QToolButton* findNext = ui().cmdMain[8];
    // Nothing to look for.
    startAt(1, 1, 5);
    QTest::mouseClick(findNext, Qt::LeftButton);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "Escriba el texto que desea buscar.");
    // Nothing after the verse: the text the user typed stands in the message, on its own line.
    t.messages.shown.clear();
    ui().txtFind->setText("light");
    QTest::mouseClick(findNext, Qt::LeftButton);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].first, "Después del versículo actual ningún otro contiene el texto: \nlight");
    // A box with the focus says in the caption where it goes.
    giveFocus(ui().cboChapter);
    EXPECT_TRUE(captionOf(*window).endsWith(" :Ir al capítulo")) << captionOf(*window).toStdString();
}

}  // namespace
}  // namespace quillora::test
