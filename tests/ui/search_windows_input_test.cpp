// SPDX-License-Identifier: GPL-2.0-or-later
// The search windows driven by the input a user gives: double clicks and clicks on the lines of
// the index, keys to the control with the focus, the buttons and their mnemonics, the mouse moved
// over the advanced find, and the reading window's menus opened by keys and clicks. A window that
// closes itself does so once the event that asked for it has returned.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "frm_holy_text_find.h"
#include "frm_index.h"
#include "frm_note_search.h"
#include "frm_query.h"
#include "query_mode.h"
#include "reading_window.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Sees the events sent to one object, before the object does.
class EventWatch : public QObject {
public:
    // The watched object is not owned. Qt drops the filter when either object is destroyed, so a
    // watch may outlive the window it watches. The callback runs for as long as the watch is
    // installed, so what it captures by reference must be declared before the watch.
    EventWatch(QObject* watched, std::function<void(QEvent*)> seen) : seen_(std::move(seen)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen_(event);
        // False passes the event on to the object, so watching changes nothing in how the control
        // behaves.
        return false;
    }

private:
    std::function<void(QEvent*)> seen_;
};

// Fixture for the tests below: the reading window is open on the sample verses and active before
// each test begins. The helpers open the index by its keys, run a gesture inside an event loop,
// and read the place from the combo boxes. Verses are compared as text in the form "Genesis 2:4".
class SearchWindowsInputTest : public ReadingWindowTest {
protected:
    // Two verses get a note holding "covenant" before the text is opened. The note search test
    // steps between them, Genesis 1:5 and 2:4, so changing either note changes the verses it
    // expects.
    void SetUp() override {
        std::vector<FixtureVerse> verses = sampleVerses();
        for (FixtureVerse& verse : verses) {
            if (verse.book == 1 && verse.chapter == 1 && verse.verse == 5) verse.note = "A covenant of light.";
            if (verse.book == 1 && verse.chapter == 2 && verse.verse == 4) verse.note = "The covenant kept.";
        }
        open(verses);
        ASSERT_TRUE(activate(*window));
    }

    // Tools, then Make Index, by their mnemonics.
    frmIndex* openIndexByKeys() {
        pressKeyIn(*window, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(ui().mnuToolMenu->isVisible());
        pressKeyIn(*window, Qt::Key_I);
        QCoreApplication::processEvents();
        // Null lets the caller's ASSERT_TRUE stop the test instead of following a missing window.
        // Callers keep the result in a QPointer, which turns null by itself when the index is
        // destroyed.
        if (!ui().indexWindow) return nullptr;
        EXPECT_TRUE(activate(*ui().indexWindow));
        return ui().indexWindow;
    }

    // Runs `gesture` from inside the program's event loop, where the window system's events are
    // delivered to a running program, and returns once the loop has had its turn after it.
    static void fromTheEventLoop(const std::function<void()>& gesture) {
        // The first timer fires once the loop is running, so the gesture happens inside it. The
        // second is set only after the gesture has returned, which lets the loop end by itself.
        // Both timers are tied to the loop object, and capturing by reference is sound because
        // exec() does not return before they have run.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            gesture();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        // Deletions asked for with deleteLater are sent here explicitly, so that a closed window
        // is gone and a QPointer to it reads null when the helper returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The three boxes joined in the same form as shownVerse(), so one expected string checks both
    // the page and the boxes.
    std::string boxes() const {
        return (ui().cboBook->currentText() + " " + ui().cboChapter->currentText() + ":" +
                ui().cboVerse->currentText())
            .toStdString();
    }
};

// Each case opens a fresh index, makes one gesture in it and expects the index destroyed and the
// reading window back. A double click, Enter or Go To moves to the line; Esc and Exit do not, even
// after a line was clicked.
TEST_F(SearchWindowsInputTest, TheIndexWindowGoesToALineOrLeavesByTheUsersGestures) {
    struct Case {
        const char* what;
        const char* query;  // nullptr: the whole text from Genesis 2:1
        std::function<void(frmIndex&)> gesture;
        const char* shown;
    };
    // Rows count from 0: in a list that starts at Genesis 2:1, row 3 is Genesis 2:4, and in the
    // Exodus result it is Exodus 1:4.
    const auto doubleClick = [](frmIndex& index) { doubleClickRow(*index.lstIndex, 3); };
    // The second gesture is captured by value, because the returned function is kept in the table
    // and runs long after this call has ended.
    const auto clickThen = [](std::function<void(frmIndex&)> then) {
        return [then](frmIndex& index) {
            clickRow(*index.lstIndex, 3);
            then(index);
        };
    };
    const auto key = [](Qt::Key pressed) { return [pressed](frmIndex& index) { pressKeyIn(index, pressed); }; };
    // Button 1 is Go To and button 0 is Exit, as the cases below use them.
    const auto button = [](int n) {
        return [n](frmIndex& index) { clickOn(*index.CmdIndex[static_cast<size_t>(n)]); };
    };
    const Case cases[] = {
        {"a double click on a line", nullptr, doubleClick, "Genesis 2:4"},
        {"a double click on a line of a query's result", "Exodus", doubleClick, "Exodus 1:4"},
        {"a line clicked, then Enter", nullptr, clickThen(key(Qt::Key_Return)), "Genesis 2:4"},
        {"a line clicked, then Go To", "Exodus", clickThen(button(1)), "Exodus 1:4"},
        {"a line clicked, then Esc", nullptr, clickThen(key(Qt::Key_Escape)), "Genesis 2:10"},
        {"a line clicked, then Exit", nullptr, clickThen(button(0)), "Genesis 2:10"},
    };
    // Ten lines from Genesis 2:1 end at Genesis 2:10, which is the verse expected when the index
    // is left by Esc or Exit. Another number here would change those two expectations.
    t.program->prefs.NumIndexItems = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.query) {
            // The stars are the wildcards of the LIKE pattern, so the case with "Exodus" asks for
            // the bodies that contain that word.
            t.program->QuerySql = QString("SELECT * FROM tblMain WHERE body like '*%1*'").arg(c.query);
            ASSERT_TRUE(ExecuteSQL(*t.program, *window));
        } else {
            startAt(1, 2, 1);
        }
        ASSERT_TRUE(activate(*window));
        QPointer<frmIndex> index = openIndexByKeys();
        ASSERT_TRUE(index);
        // The index takes the place of the reading window while it is open, so the visibility
        // checked after the gesture shows a real change.
        ASSERT_FALSE(window->isVisible());
        fromTheEventLoop([&] { c.gesture(*index); });
        EXPECT_FALSE(index);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(shownVerse(), c.shown);
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_TRUE(t.messageTexts().empty());
        // Ends the query, so that the next case, which may want the whole text, does not start
        // inside this result.
        if (c.query) UnQuery(*t.program, *window);
    }
}

// The double click asks for the close while the list is still handling it: the window stays
// until the click has ended.
TEST_F(SearchWindowsInputTest, TheIndexWindowClosesAfterTheDoubleClickOnItsLineHasEnded) {
    startAt(1, 1, 1);
    QPointer<frmIndex> index = openIndexByKeys();
    ASSERT_TRUE(index);
    bool doubleClicked = false, released = false, closedBeforeTheRelease = false;
    // Mouse events of a list arrive at its viewport, not at the list widget. A double click also
    // holds an earlier press and release, so a release counts only once the double click has been
    // seen.
    EventWatch onList(index->lstIndex->viewport(), [&](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) doubleClicked = true;
        if (event->type() == QEvent::MouseButtonRelease && doubleClicked) released = true;
    });
    // Hiding is judged at the moment it happens: with the order double click, release, hide, the
    // flag stays false; a hide before the last release sets it to true.
    EventWatch onWindow(index, [&](QEvent* event) {
        if (event->type() == QEvent::Hide) closedBeforeTheRelease = !released;
    });
    fromTheEventLoop([&] { doubleClickRow(*index->lstIndex, 2); });
    EXPECT_TRUE(doubleClicked);
    EXPECT_FALSE(closedBeforeTheRelease);
    EXPECT_FALSE(index);
    // Row 2 of a list that starts at Genesis 1:1 is Genesis 1:3, so the late close has not lost
    // the choice.
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
}

// Shown again as the index closes, the reading window comes up above the dialogs open over it;
// once it is active they come back in front of it, and the keys stay with it.
TEST_F(SearchWindowsInputTest, TheDialogsOpenOverTheReadingWindowComeBackAboveItAfterTheIndexCloses) {
    startAt(1, 1, 1);
    clickOn(*ui().cmdMain[4]);
    ASSERT_TRUE(ui().advancedFind && ui().advancedFind->isVisible());
    // Opening the find moves the activation to it, so the reading window is made active again
    // before it is sent the next shortcut.
    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(ui().noteSearch && ui().noteSearch->isVisible());
    ASSERT_TRUE(activate(*window));
    QPointer<frmIndex> index = openIndexByKeys();
    ASSERT_TRUE(index);

    // Keyed by object name; a dialog that was never raised reads as 0 through operator[], so the
    // checks below fail plainly instead of finding no entry.
    std::map<QString, int> raised;
    // The watch is returned in a unique_ptr because a QObject can be neither copied nor moved. It
    // captures the dialog pointer by value, since the parameter is gone when events arrive.
    const auto countRaises = [&](QWidget* dialog) {
        return std::make_unique<EventWatch>(dialog, [&raised, dialog](QEvent* event) {
            if (event->type() == QEvent::ZOrderChange) ++raised[dialog->objectName()];
        });
    };
    // Installed only now, with the index already open, so that the raises from opening the dialogs
    // are not counted.
    const auto onFind = countRaises(ui().advancedFind);
    const auto onNotes = countRaises(ui().noteSearch.get());
    clickOn(*index->CmdIndex[0]);
    QCoreApplication::processEvents();
    ASSERT_FALSE(index);
    // The dialogs come back only once the reading window is active, so the activation must come
    // before the counts are read, and the events after it need their turn.
    ASSERT_TRUE(activate(*window));
    QCoreApplication::processEvents();
    // Exactly one raise for each dialog: 0 would leave it behind the reading window, and 2 would
    // mean the work was done twice.
    EXPECT_EQ(raised["frmHolyTextFind"], 1);
    EXPECT_EQ(raised["frmNoteSearch"], 1);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_TRUE(ui().advancedFind->isVisible());
    EXPECT_TRUE(ui().noteSearch->isVisible());
}

// Advanced closes the find and opens the query dialog, whose loading runs while the click on the
// closed dialog's button is still being delivered.
TEST_F(SearchWindowsInputTest, TheAdvancedFindHandsOverToTheQueryDialogByItsButtonOrItsKey) {
    const std::pair<const char*, std::function<void(frmHolyTextFind&)>> gestures[] = {
        {"a click on Advanced", [](frmHolyTextFind& find) { clickOn(*find.cmdHolyTextFind[frmHolyTextFind::Advanced]); }},
        {"Alt+A", [](frmHolyTextFind& find) { pressKeyIn(find, Qt::Key_A, Qt::AltModifier); }},
    };
    for (const auto& [what, gestureOf] : gestures) {
        SCOPED_TRACE(what);
        // A lambda cannot capture a structured binding before C++20, so the gesture gets an
        // ordinary name for the lambda below.
        const auto& gesture = gestureOf;
        startAt(1, 1, 4);
        ASSERT_TRUE(activate(*window));
        clickOn(*ui().cmdMain[4]);
        QPointer<frmHolyTextFind> find = ui().advancedFind.data();
        ASSERT_TRUE(find && activate(*find));
        fromTheEventLoop([&] { gesture(*find); });
        QTest::qWait(300);  // a mnemonic shows its button pressed for a moment
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(find);
        ASSERT_TRUE(ui().queryForm);
        EXPECT_TRUE(ui().queryForm->isVisible());
        // Closing the find puts the plain table back as the current record set, and the record is
        // still number 4, from the start at Genesis 1:4.
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
        EXPECT_EQ(t.program->MainRecordset.field(FieldID).toInteger(), 4);
        // The query dialog is closed again, so that its being visible in the next round can only
        // come from that round's gesture.
        pressKeyIn(*ui().queryForm, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(ui().queryForm->isVisible());
    }
}

// The query's search and the query dialog opened from the advanced find let window events run
// while they work: they start once the click or the key that asked for them has returned, never
// inside it. The events go straight to the control, with no turn of the event loop after them.
TEST_F(SearchWindowsInputTest, TheSearchesStartOnceTheClickOrKeyThatAskedHasReturned) {
    const auto openQuery = [this] {
        pressKeyIn(*window, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ui().queryForm->txtQuery[0]->setText("light");
    };
    const auto queryRan = [this] { return t.program->QueryActive; };
    // Each row opens a dialog, makes the gesture and tells whether the work has happened. The same
    // question is asked twice: it must be false right after the gesture and true once events have
    // run.
    const struct {
        const char* what;
        std::function<void()> open;
        std::function<void()> gesture;
        std::function<bool()> done;
    } cases[] = {
        {"a click on OK", openQuery, [this] { QTest::mouseClick(ui().queryForm->cmdQuery[0], Qt::LeftButton); },
         queryRan},
        {"Enter in a text box", openQuery,
         [this] { QTest::keyClick(ui().queryForm->txtQuery[0], Qt::Key_Return); }, queryRan},
        {"a click on Advanced", [this] { clickOn(*ui().cmdMain[4]); },
         [this] {
             QTest::mouseClick(ui().advancedFind->cmdHolyTextFind[frmHolyTextFind::Advanced], Qt::LeftButton);
         },
         [this] { return ui().queryForm && ui().queryForm->isVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(1, 1, 1);
        ASSERT_TRUE(activate(*window));
        c.open();
        c.gesture();
        // The heart of the test: were the work done inside the click or key handler, it would
        // already be finished here.
        EXPECT_FALSE(c.done());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(t.messageTexts().empty());
        // One clean-up for all rows: the Advanced row leaves the dialog open, the other two leave
        // a query active. Either left over would make done() true too early in a later row or run.
        if (ui().queryForm && ui().queryForm->isVisible()) pressKeyIn(*ui().queryForm, Qt::Key_Escape);
        if (t.program->QueryActive) UnQuery(*t.program, *window);
        QCoreApplication::processEvents();
    }
}

// Walks one dialog through its closings in turn: Alt+C, Esc, OK by its mnemonic and OK by Enter.
// Between them the reading window is made active again, since Ctrl+S goes to it.
TEST_F(SearchWindowsInputTest, TheQueryDialogAnswersTheMenuItsMnemonicsEnterAndEsc) {
    startAt(1, 1, 1);
    // Search, then its first entry, by their mnemonics.
    pressKeyIn(*window, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(ui().mnuSearchMenu->isVisible());
    pressKeyIn(*window, Qt::Key_S);
    QCoreApplication::processEvents();
    // This pointer is used through the whole test, which relies on the dialog being hidden by each
    // closing and shown again by Ctrl+S, not made anew.
    frmQuery* dialog = ui().queryForm;
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_TRUE(activate(*dialog));
    // The typing below goes to the focused control, so the first text box must have the focus from
    // the start.
    ASSERT_EQ(QApplication::focusWidget(), dialog->txtQuery[0]);

    typeTextIn(*dialog, "light");
    pressKeyIn(*dialog, Qt::Key_Tab);  // to the connector of the second text
    pressKeyIn(*dialog, Qt::Key_Tab);
    typeTextIn(*dialog, "God");
    pressMnemonicIn(*dialog, Qt::Key_F);  // Clear Form
    EXPECT_TRUE(dialog->txtQuery[0]->text().isEmpty());
    EXPECT_TRUE(dialog->txtQuery[1]->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    pressMnemonicIn(*dialog, Qt::Key_H);
    EXPECT_TRUE(dialog->lblHelp->isVisible());
    pressMnemonicIn(*dialog, Qt::Key_C);  // Cancel
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(t.program->QueryActive);

    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(dialog->isVisible() && activate(*dialog));
    pressKeyIn(*dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());

    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(dialog->isVisible() && activate(*dialog));
    // Typing adds to what the box holds, so it is emptied first and the query is for the new word
    // alone.
    dialog->txtQuery[0]->clear();
    typeTextIn(*dialog, "darkness");
    pressMnemonicIn(*dialog, Qt::Key_O);
    // The search starts only after the key has returned, so events must run before its result can
    // be checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(shownVerse(), "Genesis 1:2");
    // Without this, QueryActive would still be true from "darkness" and the check after Enter
    // would prove nothing.
    UnQuery(*t.program, *window);

    ASSERT_TRUE(activate(*window));
    pressKeyIn(*window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(dialog->isVisible() && activate(*dialog));
    dialog->txtQuery[0]->clear();
    typeTextIn(*dialog, "firmament");
    pressKeyIn(*dialog, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_EQ(shownVerse(), "Genesis 1:6");
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(SearchWindowsInputTest, TheAdvancedFindAnswersClicksOnItsButtonsEnterAndEsc) {
    startAt(1, 1, 1);
    clickOn(*ui().cmdMain[4]);
    QPointer<frmHolyTextFind> dialog = ui().advancedFind.data();
    ASSERT_TRUE(dialog && activate(*dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog->txtFind[0]);
    QTest::keyClicks(QApplication::focusWidget(), "light");
    using B = frmHolyTextFind::Button;
    // The order matters, as each step starts from the verse the one before it reached: 1:3, 1:4,
    // 1:5, back to 1:4, then to the first match again at 1:3.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { pressKeyIn(*dialog, Qt::Key_Return); }, "Genesis 1:3"},  // Find First
        {[&] { clickOn(*dialog->cmdHolyTextFind[B::FindNext]); }, "Genesis 1:4"},
        {[&] { clickOn(*dialog->cmdHolyTextFind[B::FindNext]); }, "Genesis 1:5"},
        {[&] { clickOn(*dialog->cmdHolyTextFind[B::FindPrevious]); }, "Genesis 1:4"},
        {[&] { clickOn(*dialog->cmdHolyTextFind[B::FindFirst]); }, "Genesis 1:3"},
    };
    for (const auto& [step, shown] : steps) {
        step();
        EXPECT_EQ(shownVerse(), shown);
    }
    clickOn(*dialog->cmdHolyTextFind[B::Close]);
    // The find is destroyed on closing, unlike the query dialog, so its deletion is sent here and
    // a new pointer is taken when it is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);

    ASSERT_TRUE(activate(*window));
    clickOn(*ui().cmdMain[4]);
    dialog = ui().advancedFind.data();
    ASSERT_TRUE(dialog && activate(*dialog));
    pressKeyIn(*dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(SearchWindowsInputTest, TheFindBoxAndItsButtonsAnswerTypingEnterAndClicks) {
    startAt(1, 1, 1);
    clickOn(*ui().txtFind);
    ASSERT_EQ(QApplication::focusWidget(), ui().txtFind);
    QTest::keyClicks(ui().txtFind, "light");
    // A chain, as in the advanced find: button 8 and Ctrl+N go forward, button 7 and Ctrl+R go
    // back. Enter is sent to the window and reaches the find box because that has the focus.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { pressKeyIn(*window, Qt::Key_Return); }, "Genesis 1:3"},
        {[&] { clickOn(*ui().cmdMain[8]); }, "Genesis 1:4"},
        {[&] { clickOn(*ui().cmdMain[8]); }, "Genesis 1:5"},
        {[&] { clickOn(*ui().cmdMain[7]); }, "Genesis 1:4"},
        {[&] { pressKeyIn(*window, Qt::Key_N, Qt::ControlModifier); }, "Genesis 1:5"},
        {[&] { pressKeyIn(*window, Qt::Key_R, Qt::ControlModifier); }, "Genesis 1:4"},
    };
    for (const auto& [step, shown] : steps) {
        step();
        EXPECT_EQ(shownVerse(), shown);
        EXPECT_EQ(boxes(), shown);
    }
    // A button's hint in the caption goes when the mouse comes over the find box.
    moveMouseOver(*ui().cmdMain[8]);
    // The caption first shows the button's hint, so that the check after the next move proves it
    // was replaced by the verse.
    EXPECT_TRUE(window->windowTitle().endsWith(": Find next")) << window->windowTitle().toStdString();
    moveMouseOver(*ui().txtFind);
    EXPECT_TRUE(window->windowTitle().endsWith("[Genesis 1:4]")) << window->windowTitle().toStdString();
    EXPECT_TRUE(t.messageTexts().empty());
}

TEST_F(SearchWindowsInputTest, TheNoteSearchAnswersItsKeysMnemonicsAndClicks) {
    startAt(1, 1, 1);
    pressKeyIn(*window, Qt::Key_Y, Qt::ControlModifier);
    frmNoteSearch* dialog = ui().noteSearch.get();
    ASSERT_TRUE(dialog && dialog->isVisible() && activate(*dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog->txtNoteSearch);
    QTest::keyClicks(dialog->txtNoteSearch, "covenant");
    // The steps go to and fro between the two notes of SetUp, by Enter, by mnemonic and by click;
    // button 2 goes forward and button 3 back.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { pressKeyIn(*dialog, Qt::Key_Return); }, "Genesis 1:5"},  // Find First
        {[&] { pressMnemonicIn(*dialog, Qt::Key_N); }, "Genesis 2:4"},
        {[&] { pressMnemonicIn(*dialog, Qt::Key_P); }, "Genesis 1:5"},
        {[&] { clickOn(*dialog->cmdNoteSearch[2]); }, "Genesis 2:4"},
        {[&] { clickOn(*dialog->cmdNoteSearch[3]); }, "Genesis 1:5"},
    };
    for (const auto& [step, shown] : steps) {
        // Each find hands the keys to the note it selects in; the user comes back to the dialog.
        ASSERT_TRUE(activate(*dialog));
        step();
        EXPECT_EQ(shownVerse(), shown);
        EXPECT_EQ(ui().txtNote->textCursor().selectedText(), "covenant") << shown;
        EXPECT_EQ(QApplication::focusWidget(), ui().txtNote) << shown;
    }
    EXPECT_TRUE(t.messageTexts().empty());

    // The dialog is opened anew for each way of closing, and its pointer is read after the
    // closing, so the test counts on it being hidden and not destroyed.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Esc", [&] { pressKeyIn(*dialog, Qt::Key_Escape); }},
        {"Alt+C", [&] { pressMnemonicIn(*dialog, Qt::Key_C); }},
        {"a click on Close", [&] { clickOn(*dialog->cmdNoteSearch[1]); }},
    };
    for (const auto& [what, closing] : closings) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(activate(*window));
        pressKeyIn(*window, Qt::Key_Y, Qt::ControlModifier);
        dialog = ui().noteSearch.get();
        ASSERT_TRUE(dialog && dialog->isVisible() && activate(*dialog));
        closing();
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        // Closing does not move the reading: it stays at the verse the last find reached.
        EXPECT_EQ(shownVerse(), "Genesis 1:5");
    }
}

// The menus of the reading window opened and chosen from with the mouse.
TEST_F(SearchWindowsInputTest, TheMenusOpenTheSearchWindowsByClicks) {
    // Clicks the middle of the menu's title in the bar, then the middle of the entry. The wait
    // between them is needed because the entry can be clicked only once the popup is on the
    // screen. A failed ASSERT here leaves only this function, so the caller checks for the window
    // itself.
    const auto choose = [this](QMenu* menu, QAction* entry) {
        QMenuBar* bar = window->menuBar();
        clickOn(*bar, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        clickOn(*menu, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
    };
    startAt(1, 1, 1);
    choose(ui().mnuSearchMenu, ui().mnuSearch[0]);
    ASSERT_TRUE(ui().queryForm && ui().queryForm->isVisible());
    ASSERT_TRUE(activate(*ui().queryForm));
    clickOn(*ui().queryForm->cmdQuery[2]);  // Cancel
    EXPECT_FALSE(ui().queryForm->isVisible());

    ASSERT_TRUE(activate(*window));
    choose(ui().mnuToolMenu, ui().mnuTool[0]);
    QPointer<frmIndex> index = ui().indexWindow.data();
    ASSERT_TRUE(index && index->isVisible());
    EXPECT_FALSE(window->isVisible());
    // Row 1 is the second line, Genesis 1:2, in a list that starts at Genesis 1:1.
    doubleClickRow(*index->lstIndex, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(index);
    EXPECT_EQ(shownVerse(), "Genesis 1:2");
}

}  // namespace
}  // namespace quillora::test
