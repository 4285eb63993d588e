// SPDX-License-Identifier: GPL-2.0-or-later
// The search windows, the page's pop-up menu, the output commands and the shared widgets with a
// translation loaded: every text they show a reader or a screen reader comes from it, and what the
// code reads back from a box (the connectors that join the texts) holds whatever the box shows.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTranslator>

#include "export_text.h"
#include "frm_holy_text_find.h"
#include "frm_index.h"
#include "frm_note_search.h"
#include "frm_query.h"
#include "reading_window.h"
#include "spin_button.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Gives every text of the program's own as "[source]", so that a text shown without going
// through the translation stands out.
class BracketingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        if (!QByteArrayView(context).startsWith("quillora::")) return {};
        return "[" + QString::fromUtf8(source) + "]";
    }
};

bool bracketed(const QString& text) { return text.startsWith('[') && text.endsWith(']'); }

bool isBookName(const QString& text) {
    return std::any_of(std::begin(CanonTable), std::end(CanonTable),
                       [&](const CanonBook& book) { return text == QString::fromUtf8(book.BookName); });
}

// The texts of a window shown without the translation, each with where it is shown: its caption,
// and the texts, names, tips and hints of its controls and the entries of its lists. The canon's
// book names and what the user typed are not the window's texts.
std::vector<std::string> untranslatedIn(const QWidget& window) {
    std::vector<std::string> found;
    const auto check = [&](const QWidget& widget, const char* what, const QString& text) {
        if (!text.isEmpty() && !bracketed(text))
            found.push_back(input_detail::nameOf(widget) + " " + what + ": " + text.toStdString());
    };
    check(window, "caption", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        check(*widget, "accessible name", widget->accessibleName());
        check(*widget, "tool tip", widget->toolTip());
        check(*widget, "hint", widget->property("hint").toString());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(*widget, "text", button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) check(*widget, "text", label->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) check(*widget, "title", group->title());
        if (const auto* status = qobject_cast<const QStatusBar*>(widget))
            check(*widget, "message", status->currentMessage());
        if (const auto* box = qobject_cast<const QComboBox*>(widget))
            for (int entry = 0; entry < box->count(); ++entry)
                if (!isBookName(box->itemText(entry))) check(*widget, "entry", box->itemText(entry));
    }
    return found;
}

std::vector<std::string> untranslatedIn(const QMenu& menu) {
    std::vector<std::string> found;
    for (const QAction* entry : menu.actions())
        if (!entry->isSeparator() && !bracketed(entry->text()))
            found.push_back(menu.objectName().toStdString() + ": " + entry->text().toStdString());
    return found;
}

const std::vector<std::string> None;

class TranslatedSearchWindowsTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        open();
        ASSERT_TRUE(activate(*window));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    std::vector<QString> messagesShown() const {
        std::vector<QString> texts;
        for (const auto& [text, icon] : t.messages.shown) texts.push_back(text);
        return texts;
    }

    BracketingTranslator translator;
};

TEST_F(TranslatedSearchWindowsTest, TheSearchWindowsShowOnlyTranslatedTexts) {
    clickOn(*ui().cmdMain[5]);
    QCoreApplication::processEvents();
    frmQuery* query = ui().queryForm;
    ASSERT_TRUE(query && query->isVisible());
    EXPECT_EQ(untranslatedIn(*query), None);
    // Each scope fills the book box with an entry of its own.
    giveFocus(query->cboScope);
    for (int scope = 0; scope < query->cboScope->count(); ++scope) {
        pressKeyIn(*query, scope == 0 ? Qt::Key_Home : Qt::Key_Down);
        EXPECT_EQ(untranslatedIn(*query), None) << "scope " << scope;
    }
    // Help shows the long text in place of the hints.
    clickOn(*query->cmdQuery[3]);
    EXPECT_TRUE(bracketed(query->lblHelp->text()));
    // OK without a text tells what is missing.
    for (QLineEdit* box : query->txtQuery) box->clear();
    clickOn(*query->cmdQuery[0]);
    clickOn(*query->cmdQuery[2]);

    clickOn(*ui().cmdMain[4]);
    QCoreApplication::processEvents();
    frmHolyTextFind* find = ui().advancedFind;
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(untranslatedIn(*find), None);
    // The caption a button's hint replaced comes back when the pointer leaves the buttons.
    moveMouseOver(*find->cmdHolyTextFind[frmHolyTextFind::FindNext]);
    EXPECT_TRUE(bracketed(find->windowTitle())) << find->windowTitle().toStdString();
    moveMouseOver(*find->fraFind);
    EXPECT_EQ(find->windowTitle().toStdString(), "[Advanced Find]");
    clickOn(*find->cmdHolyTextFind[frmHolyTextFind::FindFirst]);
    ASSERT_TRUE(activate(*find));
    giveFocus(find->txtFind[0]);
    typeTextIn(*find, "no such words anywhere");
    clickOn(*find->cmdHolyTextFind[frmHolyTextFind::FindFirst]);
    pressKeyIn(*find, Qt::Key_Escape);
    QCoreApplication::processEvents();

    clickOn(*ui().cmdMain[3]);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().noteSearch && ui().noteSearch->isVisible());
    EXPECT_EQ(untranslatedIn(*ui().noteSearch), None);
    ASSERT_TRUE(activate(*ui().noteSearch));
    typeTextIn(*ui().noteSearch, "no such note");
    pressKeyIn(*ui().noteSearch, Qt::Key_Return);
    pressKeyIn(*ui().noteSearch, Qt::Key_Escape);

    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_T, Qt::AltModifier);
    pressKeyIn(*window, Qt::Key_I);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().indexWindow);
    EXPECT_EQ(untranslatedIn(*ui().indexWindow), None);
    // Go To with no line chosen tells to choose one.
    ui().indexWindow->lstIndex->clearSelection();
    clickOn(*ui().indexWindow->CmdIndex[1]);
    clickOn(*ui().indexWindow->CmdIndex[0]);
    QCoreApplication::processEvents();

    const std::vector<QString> messages = messagesShown();
    ASSERT_EQ(messages.size(), 5u);
    for (const QString& message : messages) EXPECT_TRUE(bracketed(message)) << message.toStdString();
}

TEST_F(TranslatedSearchWindowsTest, TheMenusSharedWidgetsAndOutputShowOnlyTranslatedTexts) {
    EXPECT_EQ(untranslatedIn(*ui().mnuPopText), None);
    EXPECT_EQ(untranslatedIn(*ui().mnuEditMenu), None);
    // The Change Bible entries, a name their file stores after the caption.
    for (const QAction* entry : ui().mnuBible)
        EXPECT_TRUE(entry->text().startsWith('[')) << entry->text().toStdString();
    EXPECT_EQ(untranslatedIn(*ui().SpinQuery), None);

    // Copy with nothing selected.
    ui().txtMain->moveCursor(QTextCursor::Start);
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(messagesShown().size(), 1u);
    EXPECT_TRUE(bracketed(messagesShown()[0])) << messagesShown()[0].toStdString();

    // The save dialogs of the exports, left without a file.
    // Alt+F also opens Favorite Bookmarks, in turn with File: File is reached from Edit beside it.
    ASSERT_TRUE(activate(*window));
    for (const Qt::Key entry : {Qt::Key_E, Qt::Key_N}) {  // Export to Text File, Export Notes
        pressKeyIn(*window, Qt::Key_E, Qt::AltModifier);
        pressKeyIn(*window, Qt::Key_Left);
        pressKeyIn(*window, entry);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(t.dialogs.saveRequests.size(), 2u);
    for (const auto& request : t.dialogs.saveRequests) {
        EXPECT_TRUE(bracketed(request.title)) << request.title.toStdString();
        EXPECT_TRUE(bracketed(request.filter)) << request.filter.toStdString();
    }
    // The exported page's heading.
    const std::string exported = FormatPrinterOutput(t.program->MainRecordset, 3, "KJV");
    EXPECT_EQ(exported.substr(0, exported.find('\r')), "[Bible translation used: KJV]");
    const auto failure = writeExportFile(QString::fromStdString(t.userFolder + "/no such folder/page.txt"), exported);
    EXPECT_TRUE(bracketed(failure.value_or(""))) << failure.value_or("").toStdString();
}

// A connector shows the translation's word for AND or OR; the criteria still join the texts by
// the choice made, and the query dialog keeps that choice for its next opening.
TEST_F(TranslatedSearchWindowsTest, TheConnectorsJoinByTheChoiceWhateverTheyShow) {
    clickOn(*ui().cmdMain[5]);
    QCoreApplication::processEvents();
    frmQuery* query = ui().queryForm;
    ASSERT_TRUE(query && query->isVisible());
    EXPECT_EQ(query->cboAndOr[0]->currentText(), "[OR]");
    ASSERT_TRUE(activate(*query));
    giveFocus(query->txtQuery[0]);
    typeTextIn(*query, "light");
    pressKeyIn(*query, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), query->cboAndOr[0]);
    pressKeyIn(*query, Qt::Key_Up);
    EXPECT_EQ(query->cboAndOr[0]->currentText(), "[AND]");
    pressKeyIn(*query, Qt::Key_Tab);
    typeTextIn(*query, "God");
    clickOn(*query->cmdQuery[0]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.program->QuerySql.contains(" and ")) << t.program->QuerySql.toStdString();
    EXPECT_FALSE(t.program->QuerySql.contains(" or ")) << t.program->QuerySql.toStdString();
    EXPECT_EQ(t.program->QueryConnectors[0].toStdString(), "AND");
    clickOn(*ui().cmdMain[6]);  // UnQuery
    clickOn(*ui().cmdMain[5]);
    QCoreApplication::processEvents();
    EXPECT_EQ(query->cboAndOr[0]->currentIndex(), 0) << "AND, kept";
    clickOn(*query->cmdQuery[2]);

    clickOn(*ui().cmdMain[4]);
    QCoreApplication::processEvents();
    frmHolyTextFind* find = ui().advancedFind;
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(find->cboAndOr[0]->currentText(), "[AND]");
    ASSERT_TRUE(activate(*find));
    giveFocus(find->txtFind[0]);
    typeTextIn(*find, "light");
    giveFocus(find->cboAndOr[0]);
    pressKeyIn(*find, Qt::Key_Down);
    EXPECT_EQ(find->cboAndOr[0]->currentText(), "[OR]");
    giveFocus(find->txtFind[1]);
    typeTextIn(*find, "darkness");
    pressKeyIn(*find, Qt::Key_Return);
    EXPECT_NE(find->criteria().find(" or "), std::string::npos) << find->criteria();
    EXPECT_EQ(find->criteria().find(" and "), std::string::npos) << find->criteria();
}

}  // namespace
}  // namespace quillora::test
