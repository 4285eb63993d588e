// The dialogs put settings into force by assigning them and announcing the change; the reading
// window follows the announcement: driven through the dialogs' own keys and buttons, OK is told
// once and reaches the page and the note pane, and Cancel tells nothing.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

#include "frm_options.h"
#include "main_layout.h"
#include "reading_window.h"
#include "user_input.h"

namespace quillora::test {
namespace {

class SettingsChangesTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    QColor pageColour() const {
        QTextCursor cursor(window->txtMain->document());
        cursor.setPosition(1);
        return cursor.charFormat().foreground().color();
    }

    static void letClosedDialogsGo() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SettingsChangesTest, TheOptionsDialogsOkIsToldOnceAndReachesThePageItsCancelIsNotTold) {
    struct Case {
        const char* what;
        std::function<void(frmOptions&)> gesture;
        bool taken;
    };
    const Case cases[] = {
        {"Ok clicked", [](frmOptions& d) { clickOn(*d.cdmOption[0]); }, true},
        {"Enter", [](frmOptions& d) { pressKeyIn(d, Qt::Key_Return); }, true},
        {"Cancel clicked", [](frmOptions& d) { clickOn(*d.cdmOption[1]); }, false},
        {"Esc", [](frmOptions& d) { pressKeyIn(d, Qt::Key_Escape); }, false},
    };
    const QColor green(0, 255, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.program->prefs = Preferences{};
        window->FormatText();
        window->layout->MainFormResize();
        const QRect notePlace = window->txtNote->geometry();
        const QString page = window->txtMain->toPlainText();
        ASSERT_NE(pageColour(), green);

        window->showOptions(0);
        frmOptions* dialog = window->optionsForm.data();
        ASSERT_TRUE(dialog && activate(*dialog));
        t.dialogs.colors.push_back(green);
        clickOn(*dialog->cmdcolor[0]);
        // The splitter dragged while the dialog is open: OK gives the note pane its old place.
        t.program->prefs.NoteHeight = 40;
        window->layout->MainFormResize();
        ASSERT_NE(window->txtNote->geometry(), notePlace);

        const QSignalSpy styles(&t.program->changes, &SettingsChanges::stylesChanged);
        const QSignalSpy layout(&t.program->changes, &SettingsChanges::layoutChanged);
        const QSignalSpy bookmarks(&t.program->changes, &SettingsChanges::bookmarksChanged);
        c.gesture(*dialog);
        letClosedDialogsGo();
        EXPECT_TRUE(window->optionsForm.isNull());
        EXPECT_FALSE(t.program->OptionsDialogOpen);
        EXPECT_EQ(styles.count(), c.taken ? 1 : 0);
        EXPECT_EQ(layout.count(), c.taken ? 1 : 0);
        EXPECT_EQ(bookmarks.count(), 0);
        EXPECT_EQ(pageColour() == green, c.taken);
        EXPECT_EQ(window->txtNote->geometry() == notePlace, c.taken);
        EXPECT_EQ(window->txtMain->toPlainText(), page);
    }
}

}  // namespace
}  // namespace quillora::test
