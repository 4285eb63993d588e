// SPDX-License-Identifier: GPL-2.0-or-later
// The Edit menu's Copy, Ctrl+C and the pop-up's Copy: from the page, from the note, from neither,
// from both; which pane keeps its selection.
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include "output_window.h"

namespace quillora::test {
namespace {

// Selects text in the page, the note or the find box, copies it one way or another, and compares
// the clipboard, the message and the selections that remain. The cases of the big table share one
// window, so each starts by clearing both panes' selections and the messages and resetting the
// clipboard. The menu's Copy looks at the page first and then at the note, and drops the selection
// it copied; the pop-up's looks at the page alone and keeps it.
const QString NothingSelected = "Please highlight some text first.";

// A template because QTextEdit and QPlainTextEdit have the same cursor calls but no common base
// class that declares them. Positions in the plain text serve as cursor positions, as a paragraph
// break counts one character in both.
template <typename Pane>
void select(Pane& pane, const QString& text) {
    const auto start = pane.toPlainText().indexOf(text);
    ASSERT_GE(start, 0) << text.toStdString();
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(static_cast<int>(start));
    // The call before drops the anchor at the start and this one moves the position alone, so the
    // text between is selected. textCursor() gave a copy, which has no effect until it is set
    // back.
    cursor.setPosition(static_cast<int>(start + text.size()), QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

class ClipboardTest : public OutputWindowTest {
protected:
    void SetUp() override {
        open();
        startAt(1, 1, 1);
        ui().txtNote->setPlainText("My note on the light");
    }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ClipboardTest, CopyTakesThePageSelectionFirstThenTheNotes) {
    enum class Way { EditMenu, CtrlCOnPage, CtrlCInNote, CtrlCInFindBox, PopUp };
    struct Case {
        const char* what;
        Way way;
        // Empty: nothing is selected in that pane.
        QString pageSelection, noteSelection;
        QString clipboard;  // empty: unchanged
        bool message;
        bool pageKeepsSelection, noteKeepsSelection;
    };
    // The selection runs over a line break, which must reach the clipboard as a newline;
    // QTextCursor::selectedText() would give U+2029 for a paragraph break.
    const QString acrossVerses = "and the earth.\nGenesis 1:2 And the earth";
    const Case cases[] = {
        {"Edit, the page", Way::EditMenu, acrossVerses, "", acrossVerses, false, false, false},
        {"Edit, the note", Way::EditMenu, "", "on the", "on the", false, false, false},
        {"Edit, both: the page wins", Way::EditMenu, "God created", "on the", "God created", false, false, true},
        {"Edit, neither", Way::EditMenu, "", "", "", true, false, false},
        {"Ctrl+C on the page", Way::CtrlCOnPage, "God created", "", "God created", false, false, false},
        {"Ctrl+C in the note is the menu's: both", Way::CtrlCInNote, "God created", "on the", "God created", false,
         false, true},
        {"Ctrl+C in the note is the menu's: the note", Way::CtrlCInNote, "", "on the", "on the", false, false, false},
        {"Ctrl+C in the find box without a selection there", Way::CtrlCInFindBox, "", "on the", "on the", false,
         false, false},
        {"pop-up, the page", Way::PopUp, "God created", "", "God created", false, true, false},
        {"pop-up, both", Way::PopUp, "God created", "on the", "God created", false, true, true},
        {"pop-up, the note alone is not its own", Way::PopUp, "", "on the", "", true, false, true},
        {"pop-up, neither", Way::PopUp, "", "", "", true, false, false},
    };
    for (const Case& c : cases) {
        // Moving to the end clears the last case's selection and takes the caret away from the
        // start, where a copy is expected to put it.
        ui().txtMain->moveCursor(QTextCursor::End);
        ui().txtNote->moveCursor(QTextCursor::End);
        if (!c.pageSelection.isEmpty()) select(*ui().txtMain, c.pageSelection);
        if (!c.noteSelection.isEmpty()) select(*ui().txtNote, c.noteSelection);
        // A known text, so that a copy that did nothing can be told from one that put an empty
        // string there.
        QGuiApplication::clipboard()->setText("before");
        messages().clear();
        switch (c.way) {
            case Way::EditMenu: ui().mnuEdit[0]->trigger(); break;
            case Way::CtrlCOnPage: giveFocus(ui().txtMain); pressKey(Qt::Key_C, Qt::ControlModifier); break;
            case Way::CtrlCInNote: giveFocus(ui().txtNote); pressKey(Qt::Key_C, Qt::ControlModifier); break;
            case Way::CtrlCInFindBox: giveFocus(ui().txtFind); pressKey(Qt::Key_C, Qt::ControlModifier); break;
            case Way::PopUp: ui().mnuText[0]->trigger(); break;
        }
        EXPECT_EQ(clipboard(), c.clipboard.isEmpty() ? "before" : c.clipboard) << c.what;
        if (c.message) {
            EXPECT_EQ(messages(), (std::vector<std::pair<QString, MessageIcon>>{{NothingSelected, MessageIcon::Information}}))
                << c.what;
        } else {
            EXPECT_TRUE(messages().empty()) << c.what;
        }
        EXPECT_EQ(ui().txtMain->textCursor().hasSelection(), c.pageKeepsSelection) << c.what;
        EXPECT_EQ(ui().txtNote->textCursor().hasSelection(), c.noteKeepsSelection) << c.what;
        // The pane copied from has its caret at its start.
        const bool pageCopied = c.way != Way::PopUp && !c.pageSelection.isEmpty();
        // The note counts as copied from when the page had no selection, since the page wins. The
        // pop-up is left out because it keeps the selection, and the caret with it.
        const bool noteCopied = c.way != Way::PopUp && c.pageSelection.isEmpty() && !c.noteSelection.isEmpty();
        if (pageCopied) {
            EXPECT_EQ(ui().txtMain->textCursor().position(), 0) << c.what;
        }
        if (noteCopied) {
            EXPECT_EQ(ui().txtNote->textCursor().position(), 0) << c.what;
        }
    }
}

TEST_F(ClipboardTest, TheFindBoxCopiesTextSelectedInIt) {
    select(*ui().txtMain, "God created");
    giveFocus(ui().txtFind);
    ui().txtFind->setText("firmament");
    ui().txtFind->selectAll();
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "firmament");
    EXPECT_TRUE(messages().empty());
    // The page's selection survives, which shows that the box did the copying: the menu's Copy
    // would have taken "God created" and dropped the selection.
    EXPECT_TRUE(ui().txtMain->textCursor().hasSelection());
}

TEST_F(ClipboardTest, TheEditMenuHoldsCopyAlone) {
    const QList<QAction*> entries = ui().mnuEditMenu->actions();
    // Fatal, because the lines after it index the first entry.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0], ui().mnuEdit[0]);
    EXPECT_EQ(entries[0]->text(), "&Copy");
    EXPECT_EQ(entries[0]->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(ui().mnuEditMenu->title(), "&Edit");
}

}  // namespace
}  // namespace quillora::test
