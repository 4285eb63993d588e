// SPDX-License-Identifier: GPL-2.0-or-later
// The advanced find: its criteria from three texts, the connectors and the book, and the dialog
// driven on a small Bible: finds at both ends, the boxes, the colours, Close, Enter and Esc.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <optional>
#include <string>

#include "advanced_find.h"
#include "engine.h"
#include "frm_holy_text_find.h"
#include "frm_query.h"
#include "navigation.h"
#include "query_mode.h"
#include "reading_window.h"
#include "spin_button.h"
#include "text_styles.h"
#include "user_input.h"

namespace quillora::test {
namespace {

// Checks the advanced find in two layers: first the criteria text run straight against a fixture
// database, then the dialog driven inside a reading window. Both layers build their input with one
// form helper and compare either record IDs or the verse on show. The dialog tests share the
// program's main record set: opening the dialog turns it into a dynaset and suppresses the
// navigation boxes, and closing brings back the table and frees them. Fixture verses must keep
// their order, because expected IDs are their positions in the list, counted from 1.
std::vector<FixtureVerse> criteriaVerses() {
    return {
        {1, 1, 1, "In the beginning God created the heaven", {}},  // 1
        {1, 1, 3, "And God said, Let there be light", {}},         // 2
        {2, 3, 2, "the LORD's angel in a flame of fire", {}},      // 3
        {19, 1, 1, "say \"amen\" and ' or 1=1 --", {}},            // 4
        {40, 1, 1, "Ye are the light of the world", {}},           // 5
        {40, 5, 2, "a path\\way of LIGHT and fire", {}},           // 6
        {66, 22, 5, "no candle, 7 lamps [and] God", {}},           // 7
    };
}

// The IDs a find meets going forward from the start, as the dialog's Find First and Next do.
std::vector<long long> foundIds(const std::string& file, const AdvancedFindForm& form) {
    // The file is opened afresh for each form, so no position is left over from an earlier case.
    Database database = Database::open(file);
    Recordset records = database.openDynaset();
    const std::string criteria = advancedFindCriteria(form);
    std::vector<long long> ids;
    // The find calls report a miss through noMatch rather than a return value, so it is tested
    // before the ID is read. Criteria without a match give an empty list.
    for (records.findFirst(criteria); !records.noMatch(); records.findNext(criteria))
        ids.push_back(records.field(FieldID).toInteger());
    return ids;
}

// The defaults describe a form with unused boxes: empty texts, AND for both connectors, and book
// 0, which is the "Any" entry of the book box. The first connector belongs to the second text and
// the second connector to the third text.
AdvancedFindForm texts(QString a, QString b = {}, QString c = {}, QString and0 = "AND", QString and1 = "AND",
                       int book = 0) {
    return AdvancedFindForm{{a, b, c}, {and0, and1}, book};
}

// Each case runs the criteria on the seven verses and compares the full list of IDs, so a verse
// too many fails as surely as one missing.
TEST(AdvancedFindCriteria, MatchesTheVersesTheBoxesDescribe) {
    TempFolder folder;
    const std::string file = folder.file("KJV.MDB");
    writeFixtureTranslation(file, criteriaVerses());
    struct Case {
        const char* what;
        AdvancedFindForm form;
        std::vector<long long> ids;
    };
    // Some rows tell two readings apart. (god AND light) OR fire gives 2, 3 and 6, while god AND
    // (light OR fire) would give only 2. In the row for book 40, verse 2 holds "light" but lies in
    // book 1; it would slip in if the book bound only to the last text. With the second box empty,
    // light AND fire leaves only verse 6, so the OR of the empty box is not used.
    const Case cases[] = {
        {"one text, any case, parts of words", texts("LIGHT"), {2, 5, 6}},
        {"AND", texts("god", "light"), {2}},
        {"OR", texts("fire", "world", "", "OR"), {3, 5, 6}},
        {"AND binds before OR", texts("god", "light", "fire", "AND", "OR"), {2, 3, 6}},
        {"the third box without the second is joined by its own connector", texts("light", "", "fire", "OR", "AND"),
         {6}},
        {"a book", texts("god", "", "", "AND", "AND", 1), {1, 2}},
        {"the book holds for a text joined by OR too", texts("light", "fire", "", "OR", "AND", 40), {5, 6}},
        {"an apostrophe", texts("LORD's"), {3}},
        {"double quotes", texts("\"amen\""), {4}},
        {"a quote that would end the literal", texts("' or 1=1 --"), {4}},
        {"a backslash", texts("path\\way"), {6}},
        {"* is any run", texts("beginning*heaven"), {1}},
        {"? is one character", texts("l?ght"), {2, 5, 6}},
        {"# is one digit", texts("# lamps"), {7}},
        {"[...] is a list", texts("[xy]e are"), {5}},
        {"a [ left open matches nothing", texts("[and"), {}},
    };
    // The criteria text itself is not compared, only what it finds, so its wording may change as
    // long as the matches stay the same.
    for (const Case& c : cases) EXPECT_EQ(foundIds(file, c.form), c.ids) << c.what;

    // An empty first box gives empty criteria even though the second box holds text.
    EXPECT_TRUE(advancedFindCriteria(texts("", "light")).empty());
}

// Later tests rely on these positions: Genesis 1:2 has ID 2, Genesis 1:4 has ID 4, and the last
// verse has an ID equal to the size of the list. The words matter too: "fire" and "light" never
// share a verse, which lets a test tell a search of the whole text from one limited to a query on
// "light".
std::vector<FixtureVerse> readingVerses() {
    return {
        {1, 1, 1, "In the beginning God created the heaven and the earth.", {}},
        {1, 1, 2, "And the earth was without form, and void.", {}},
        {1, 1, 3, "And God said, Let there be light: and there was light.", {}},
        {1, 1, 4, "And God saw the light, that it was good.", {}},
        {2, 3, 2, "And the angel of the LORD appeared unto him in a flame of fire.", {}},
        {19, 119, 175, "Let my soul live, and it shall praise thee.", {}},
        {19, 119, 176, "I have gone astray like a lost sheep.", {}},
        {40, 5, 14, "Ye are the light of the world.", {}},
        {40, 5, 15, "Neither do men light a candle.", {}},
        {40, 5, 16, "Let your light so shine before men.", {}},
        {66, 22, 5, "And there shall be no night there; and they need no candle.", {}},
    };
}

// Gives each test a reading window on the small Bible, with helpers to open the dialog, fill it
// and read back the messages and colours.
class AdvancedFindTest : public ReadingWindowTest {
protected:
    void SetUp() override {
        open(readingVerses());
        // Three different colours, so the colour read from the page tells which box's style was
        // applied.
        t.program->prefs.QueryStyles[0].color = 0x0000ff;
        t.program->prefs.QueryStyles[1].color = 0x00ff00;
        t.program->prefs.QueryStyles[2].color = 0xff0000;
    }

    // Goes through the reading window's own button, as a user would. The pointer returned is good
    // only until the dialog is closed and its deferred deletion has run; after that
    // ui().advancedFind tests as null.
    frmHolyTextFind* openFind() {
        ui().cmdMain[4]->click();
        return ui().advancedFind;
    }

    // Sets the texts, both connectors and the book each time, so nothing from an earlier step
    // stays behind. The book number can serve as the index because entry 0 is "Any" and the books
    // follow in order.
    void fill(frmHolyTextFind* dialog, const AdvancedFindForm& form) {
        for (size_t i = 0; i < 3; ++i) dialog->txtFind[i]->setText(form.texts[i]);
        for (size_t i = 0; i < 2; ++i) dialog->cboAndOr[i]->setCurrentText(form.connectors[i]);
        dialog->cboBook->setCurrentIndex(form.book);
    }

    // Keeps the texts and drops the icons. The list grows until a test clears t.messages.shown, so
    // a test that checks one step clears it first.
    QStringList messages() const {
        QStringList texts;
        for (const auto& [text, icon] : t.messages.shown) texts << text;
        return texts;
    }

    // An object given to deleteLater lives on until its DeferredDelete event is delivered, and an
    // ordinary processEvents call at the same loop level does not deliver it. Sending that event
    // type by name, with a null receiver for all objects, makes the deletion happen here.
    static void letDeletionsRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Gives the foreground colour at the first place where the text stands on the page; the match
    // is case-sensitive.
    long long colorOnPage(const QString& text) const {
        const QString page = ui().txtMain->toPlainText();
        const auto at = page.indexOf(text);
        // A text that is not on the page gives -2, which equals none of the style colours.
        if (at < 0) return -2;
        QTextCursor cursor(ui().txtMain->document());
        // charFormat describes the character before the cursor, hence the 1 added: for a word at
        // position 25 the cursor stands at 26 and reads the word's first letter.
        cursor.setPosition(static_cast<int>(at) + 1);
        return valueFromColor(cursor.charFormat().foreground().color());
    }
};

TEST_F(AdvancedFindTest, LoadsAtTheLowerRightHoldingTheVerseBeingRead) {
    // Starts at the second verse, so that the ID of 2 checked below shows the place was kept
    // rather than reset to the first record.
    startAt(1, 1, 2);
    frmHolyTextFind* dialog = openFind();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Advanced Find");
    // At least its fixed size; wider only where the captions need it.
    EXPECT_GE(dialog->width(), 5640 / 15);
    // Sizes are in twips, 15 to the pixel: 5640 / 15 is 376 pixels wide and 2805 / 15 is 187
    // pixels high.
    EXPECT_GE(dialog->height(), 2805 / 15);
    // 100 twips from the right edge and 390 from the bottom, to a pixel.
    EXPECT_NEAR((dialog->x() + dialog->width()) * 15, 1280 * 15 - 100, 15);
    // On a screen 1024 pixels high the bottom edge belongs at 15360 - 390 = 14970 twips, which is
    // pixel 998. The tolerance of 15 twips allows for rounding to whole pixels.
    EXPECT_NEAR((dialog->y() + dialog->height()) * 15, 1024 * 15 - 390, 15);
    EXPECT_EQ(dialog->focusWidget(), dialog->txtFind[0]);
    // "Any" and the 66 books, which makes an entry's index equal to its book number, as entry 40
    // shows.
    ASSERT_EQ(dialog->cboBook->count(), 67);
    EXPECT_EQ(dialog->cboBook->itemText(0), "Any");
    EXPECT_EQ(dialog->cboBook->itemText(40), "Matthew");
    EXPECT_EQ(dialog->cboBook->currentIndex(), 0);
    for (QComboBox* connector : dialog->cboAndOr) EXPECT_EQ(connector->currentText(), "AND");
    EXPECT_TRUE(dialog->cmdHolyTextFind[frmHolyTextFind::FindFirst]->isDefault());
    const Recordset& records = t.program->MainRecordset;
    // The change from table to dynaset must not lose the place: the record is still the verse
    // being read.
    EXPECT_EQ(records.kind(), Recordset::Kind::Dynaset);
    EXPECT_EQ(records.field(FieldID).toInteger(), 2);
    EXPECT_TRUE(t.program->SuppressNavEvents);
    // Pressed again, the button brings the open dialog forward with what is typed in it.
    dialog->txtFind[0]->setText("light");
    // The same pointer means no second dialog was made, and the text typed before is still there.
    EXPECT_EQ(openFind(), dialog);
    EXPECT_EQ(dialog->txtFind[0]->text(), "light");
}

// One dialog runs through the whole table, so each step starts from the verse where the step
// before it stopped; the rows cannot be reordered or removed singly.
TEST_F(AdvancedFindTest, FindsFirstNextAndPreviousFromTheVerseLastFound) {
    startAt(1, 1, 2);
    frmHolyTextFind* dialog = openFind();
    using B = frmHolyTextFind::Button;
    const QString none = "There were no verses containing your search criteria.";
    struct Step {
        B button;
        AdvancedFindForm form;
        std::string shown;
        QString message;
    };
    // A find that fails must leave the verse as it was. The second Find Previous finds no "light"
    // before Genesis 1:3 and stays there. The last row does the same for Find First: "night"
    // stands only in Revelation, the form asks for book 1, and Matthew 5:16 remains.
    const Step steps[] = {
        {B::FindNext, texts("light"), "Genesis 1:3", ""},  // onward from the verse being read
        {B::FindNext, texts("light"), "Genesis 1:4", ""},
        {B::FindPrevious, texts("light"), "Genesis 1:3", ""},
        {B::FindPrevious, texts("light"), "Genesis 1:3", none},
        {B::FindFirst, texts("fire", "astray", "", "OR"), "Exodus 3:2", ""},
        {B::FindNext, texts("fire", "astray", "", "OR"), "Psalms 119:176", ""},
        {B::FindFirst, texts("light", "", "", "AND", "AND", 40), "Matthew 5:14", ""},
        {B::FindNext, texts("light", "", "", "AND", "AND", 40), "Matthew 5:15", ""},
        {B::FindNext, texts("light", "", "men", "AND", "AND", 40), "Matthew 5:16", ""},
        {B::FindNext, texts("light", "", "", "AND", "AND", 40), "Matthew 5:16", none},  // the last one
        {B::FindFirst, texts("night", "", "", "AND", "AND", 1), "Matthew 5:16", none},
    };
    for (const Step& step : steps) {
        // The whole message list is compared below, so messages from the step before must go
        // first.
        t.messages.shown.clear();
        fill(dialog, step.form);
        dialog->press(step.button);
        EXPECT_EQ(shownVerse(), step.shown) << step.form.texts[0].toStdString() << " " << step.button;
        EXPECT_EQ(messages(), step.message.isEmpty() ? QStringList{} : QStringList{step.message}) << step.shown;
        // The boxes show the verse found, yet do nothing while the dialog is open.
        EXPECT_EQ(ui().cboChapter->currentText() + ":" + ui().cboVerse->currentText(),
                  QString::fromStdString(step.shown.substr(step.shown.rfind(' ') + 1)));
        EXPECT_TRUE(t.program->SuppressNavEvents);
    }
}

// The verse box starts with 175 entries, so verse 176 cannot be picked from it until the find has
// refilled it.
TEST_F(AdvancedFindTest, AVerseBeyondTheVerseBoxRefillsIt) {
    frmHolyTextFind* dialog = openFind();
    ASSERT_EQ(ui().cboVerse->count(), 175);
    fill(dialog, texts("astray"));
    dialog->press(frmHolyTextFind::FindFirst);
    EXPECT_EQ(shownVerse(), "Psalms 119:176");
    EXPECT_EQ(ui().cboVerse->count(), 181);
    EXPECT_EQ(ui().cboVerse->currentText(), "176");
    EXPECT_EQ(ui().cboBook->currentText(), "Psalms");
    EXPECT_EQ(ui().cboChapter->count(), 150);
}

// The second box holds text on purpose: the first box alone decides whether a search may run. Each
// of the three find buttons must refuse, put the focus back in the first box and leave the page at
// Genesis 1:2.
TEST_F(AdvancedFindTest, AnEmptyFirstBoxAsksForTextAndMovesNothing) {
    startAt(1, 1, 2);
    frmHolyTextFind* dialog = openFind();
    for (const auto button : {frmHolyTextFind::FindFirst, frmHolyTextFind::FindNext, frmHolyTextFind::FindPrevious}) {
        t.messages.shown.clear();
        fill(dialog, texts("", "light"));
        dialog->press(button);
        // An assertion that stops the test, because the next lines read the first entry of the
        // list.
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].first, "Please enter some text to search for.");
        EXPECT_EQ(t.messages.shown[0].second, MessageIcon::Information);
        EXPECT_EQ(dialog->focusWidget(), dialog->txtFind[0]);
        EXPECT_EQ(shownVerse(), "Genesis 1:2");
    }
}

TEST_F(AdvancedFindTest, ColoursItsTextsInTheFirstQueryStylesOutsideQueryMode) {
    frmHolyTextFind* dialog = openFind();
    // The middle box is left empty to show that a style goes with the box and not with the count
    // of filled boxes: "God" must take the third colour, not the second.
    fill(dialog, texts("light", "", "God", "OR", "OR"));
    dialog->press(frmHolyTextFind::FindFirst);
    ASSERT_FALSE(t.program->QueryActive);
    // Genesis 1:1 matches through "God" alone. The "light" whose colour is read next comes from a
    // later verse shown on the same page.
    EXPECT_EQ(shownVerse(), "Genesis 1:1");
    EXPECT_EQ(colorOnPage("light"), 0x0000ff);
    EXPECT_EQ(colorOnPage("God"), 0xff0000);  // the third box, in the third style
    EXPECT_NE(colorOnPage("earth"), 0x0000ff);
    // The terms keep the index of their box as well, so the third text is at index 2 although the
    // second is empty.
    EXPECT_EQ(t.program->HighlightTerms[0], "light");
    EXPECT_EQ(t.program->HighlightTerms[2], "God");
}

TEST_F(AdvancedFindTest, CloseReturnsToTheWholeTextAtTheVerseFound) {
    startAt(1, 1, 1);
    // The testament chosen before the dialog opens is the one expected after it closes; the change
    // to index 2 made in between must not last.
    ui().cmbTestament->setCurrentIndex(0);
    frmHolyTextFind* dialog = openFind();
    fill(dialog, texts("candle"));
    dialog->press(frmHolyTextFind::FindFirst);
    ui().cmbTestament->setCurrentIndex(2);  // a change while the boxes do nothing
    dialog->press(frmHolyTextFind::Close);
    // The dialog is deleted later rather than at once, so the null check has to wait for this.
    letDeletionsRun();
    EXPECT_FALSE(ui().advancedFind);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(shownVerse(), "Matthew 5:15");
    EXPECT_EQ(ui().cboBook->currentText(), "Matthew");
    EXPECT_EQ(ui().cmbTestament->currentIndex(), 0);
    EXPECT_FALSE(t.program->SuppressNavEvents);
    // The boxes act again, on the table.
    choose(ui().cboBook, "Genesis");
    EXPECT_EQ(shownVerse(), "Genesis 1:1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(AdvancedFindTest, EnterFindsFirstAndEscCloses) {
    // Starts at the last verse with "light", so Enter can reach Genesis 1:3 only by searching from
    // the beginning; a Find Next from here would find nothing.
    startAt(40, 5, 16);
    frmHolyTextFind* dialog = openFind();
    QApplication::setActiveWindow(dialog);
    dialog->txtFind[0]->setFocus();
    QTest::keyClicks(dialog->txtFind[0], "light");
    // Return in a line edit presses the dialog's default button, which is Find First.
    QTest::keyClick(dialog->txtFind[0], Qt::Key_Return);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    QTest::keyClick(dialog->txtFind[0], Qt::Key_Escape);
    letDeletionsRun();
    EXPECT_FALSE(ui().advancedFind);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
}

// The buttons' Alt keys share letters with the reading window's menus (Alt+F File, Alt+C Change
// Bible): while the dialog is active they press its buttons.
TEST_F(AdvancedFindTest, TheAltKeysPressTheButtonsWhileTheDialogIsActive) {
    // As with Enter, the start at the last match makes Alt+F distinguishable from Alt+N.
    startAt(40, 5, 16);
    frmHolyTextFind* dialog = openFind();
    // The keys go to the window that has the input focus.
    ASSERT_TRUE(activate(*dialog));
    dialog->txtFind[0]->setFocus();
    QTest::keyClicks(dialog->txtFind[0], "light");
    pressMnemonicIn(*dialog, Qt::Key_F);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    pressMnemonicIn(*dialog, Qt::Key_N);
    EXPECT_EQ(shownVerse(), "Genesis 1:4");
    pressMnemonicIn(*dialog, Qt::Key_P);
    EXPECT_EQ(shownVerse(), "Genesis 1:3");
    // If a key had gone to the reading window instead, one of its menus would now be open.
    for (QMenu* menu : window->findChildren<QMenu*>()) EXPECT_FALSE(menu->isVisible()) << menu->title().toStdString();
    pressMnemonicIn(*dialog, Qt::Key_C);
    letDeletionsRun();
    EXPECT_FALSE(ui().advancedFind);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// Going on to the query dialog must first undo what opening the find did: the table is back at the
// record being read, ID 4, and the boxes act again.
TEST_F(AdvancedFindTest, AdvancedHandsOverToTheQueryDialogWithTheTableBack) {
    startAt(1, 1, 4);
    frmHolyTextFind* dialog = openFind();
    dialog->press(frmHolyTextFind::Advanced);
    // Lets pending events run before the deferred deletion is sent, so both the closing and the
    // opening are complete when checked.
    QCoreApplication::processEvents();
    letDeletionsRun();
    EXPECT_FALSE(ui().advancedFind);
    ASSERT_TRUE(ui().queryForm);
    EXPECT_TRUE(ui().queryForm->isVisible());
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    EXPECT_EQ(t.program->MainRecordset.field(FieldID).toInteger(), 4);
    EXPECT_FALSE(t.program->SuppressNavEvents);
}

// A query on "light" is active before the dialog opens. Exodus 3:2 has "fire" but no "light", so
// finding it shows that the search is not confined to the query's verses.
TEST_F(AdvancedFindTest, OpenedInAQuerySearchesTheWholeTextAndLeavesTheQueryFlags) {
    t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
    ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    frmHolyTextFind* dialog = openFind();
    fill(dialog, texts("fire"));
    dialog->press(frmHolyTextFind::FindFirst);
    EXPECT_EQ(shownVerse(), "Exodus 3:2");
    EXPECT_TRUE(t.program->QueryActive);
    dialog->press(frmHolyTextFind::Close);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    // The table holds the full text again, yet the two query flags checked next stay set: the
    // dialog changes the record set, not the query mode.
    EXPECT_EQ(t.program->MainRecordset.recordCount(), static_cast<long long>(readingVerses().size()));
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_TRUE(t.program->QueryLock);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// The dialog stays open while the user runs a query from the reading window: its finds still
// cover the whole text, not only the verses of the query.
TEST_F(AdvancedFindTest, AQueryRunWhileTheDialogIsOpenLeavesItsFindsOnTheWholeText) {
    startAt(1, 1, 1);
    frmHolyTextFind* dialog = openFind();
    t.program->QuerySql = "SELECT * FROM tblMain WHERE body like '*light*'";
    // Run after the dialog is open, so the query reaches a program whose record set the find is
    // already using.
    ASSERT_TRUE(ExecuteSQL(*t.program, *window));
    fill(dialog, texts("fire"));
    dialog->press(frmHolyTextFind::FindFirst);
    EXPECT_EQ(shownVerse(), "Exodus 3:2");
    fill(dialog, texts("candle"));
    dialog->press(frmHolyTextFind::FindNext);
    EXPECT_EQ(shownVerse(), "Matthew 5:15");
    // Revelation 22:5 has "candle" without "light", so this step too would fail on the query's
    // verses alone.
    dialog->press(frmHolyTextFind::FindNext);
    EXPECT_EQ(shownVerse(), "Revelation 22:5");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_TRUE(t.program->QueryActive);
    dialog->press(frmHolyTextFind::Close);
    EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table);
    // Closing keeps the place of the last find: Revelation 22:5 is the last verse, so its ID
    // equals the size of the list.
    EXPECT_EQ(t.program->MainRecordset.field(FieldID).toInteger(), static_cast<long long>(readingVerses().size()));
}

// Tries each way of moving the page while the find holds a dynaset. A control may act or refuse
// with a message, but no message may contain "Error", and the find must still work afterwards.
TEST_F(AdvancedFindTest, TheReadingWindowsControlsWorkOrRefuseWhileTheFindHoldsTheRecordSet) {
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"book box", [&] { choose(ui().cboBook, "Exodus"); }},
        {"chapter box", [&] { choose(ui().cboChapter, "1"); }},
        {"verse box", [&] { choose(ui().cboVerse, "3"); }},
        {"testament box", [&] { choose(ui().cmbTestament, "New"); }},
        {"scroll bar", [&] { ui().scrMain->setValue(ui().scrMain->value() + 3); }},
        {"spin down", [&] { ui().navigation->SpinQuery_SpinDown(); }},
        {"spin up", [&] { ui().navigation->SpinQuery_SpinUp(); }},
        {"page down", [&] { pressKey(Qt::Key_PageDown); }},
        {"page up", [&] { pressKey(Qt::Key_PageUp); }},
        {"next book", [&] { pressKey(Qt::Key_PageDown, Qt::ControlModifier); }},
        {"next chapter", [&] { pressKey(Qt::Key_PageDown, Qt::AltModifier); }},
    };
    for (const auto& [what, act] : actions) {
        // Each action gets the same starting verse and a new dialog, so one action cannot affect
        // the next.
        startAt(1, 1, 3);
        frmHolyTextFind* dialog = openFind();
        t.messages.shown.clear();
        // The key actions go to the page of the reading window, so that window must be active and
        // its text focused.
        QApplication::setActiveWindow(window.get());
        ui().txtMain->setFocus();
        act();
        for (const QString& text : messages()) EXPECT_FALSE(text.contains("Error")) << what << ": " << text.toStdString();
        // The find goes on from wherever the record set now stands.
        fill(dialog, texts("light"));
        dialog->press(frmHolyTextFind::FindFirst);
        EXPECT_EQ(shownVerse(), "Genesis 1:3") << what;
        dialog->press(frmHolyTextFind::Close);
        // Without this the old dialog could still exist when the next round presses the button,
        // and an open dialog is brought forward rather than made anew.
        letDeletionsRun();
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Table) << what;
    }
}

// Moving the page with the keys or the spin arrows brings the boxes into line with it; their
// change actions must stay still, or they would seek the find's record set.
TEST_F(AdvancedFindTest, TheBoxesStayStillAfterThePageMovesWhileTheDialogIsOpen) {
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"page down", [&] { pressKey(Qt::Key_PageDown); }},
        {"spin down", [&] { ui().navigation->SpinQuery_SpinDown(); }},
    };
    for (const auto& [what, move] : moves) {
        startAt(1, 1, 1);
        frmHolyTextFind* dialog = openFind();
        fill(dialog, texts("light"));
        dialog->press(frmHolyTextFind::FindFirst);
        QApplication::setActiveWindow(window.get());
        ui().txtMain->setFocus();
        move();
        // A page move updates the boxes and must leave them suppressed afterwards, not switch them
        // back on.
        EXPECT_TRUE(t.program->SuppressNavEvents) << what;
        const std::string shown = shownVerse();
        // With the boxes suppressed, choosing Exodus must neither move the page nor change the
        // kind of record set.
        choose(ui().cboBook, "Exodus");
        EXPECT_EQ(shownVerse(), shown) << what;
        EXPECT_EQ(t.program->MainRecordset.kind(), Recordset::Kind::Dynaset) << what;
        dialog->press(frmHolyTextFind::Close);
        letDeletionsRun();
        EXPECT_FALSE(t.program->SuppressNavEvents) << what;
    }
}

// The mouse moved with no button held, as a user points at the buttons one after another.
TEST_F(AdvancedFindTest, TheCaptionHintsAtTheButtonUnderTheMouse) {
    frmHolyTextFind* dialog = openFind();
    // Mouse moves are sent to positions on the dialog, so it has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    using B = frmHolyTextFind::Button;
    QPushButton* const* buttons = dialog->cmdHolyTextFind.data();
    const QPoint background(1, 1);  // the dialog's margin
    // A point near the frame's top edge, halfway across: inside the frame but over none of the
    // buttons.
    const QPoint frameTitle(dialog->fraFind->width() / 2, 2);
    // The rows form one path of the mouse and their order matters. Close expects the caption of
    // Find First because it keeps whatever was shown before it, while the frame and the dialog's
    // margin bring back the plain title.
    const struct {
        QWidget* over;
        std::optional<QPoint> at;  // none: the middle
        QString caption;
    } steps[] = {
        {buttons[B::FindFirst], {}, "FIND FIRST: Search from beginning for text"},
        {buttons[B::FindFirst], QPoint(4, 4), "FIND FIRST: Search from beginning for text"},
        {buttons[B::Close], {}, "FIND FIRST: Search from beginning for text"},  // Close changes nothing
        {buttons[B::FindNext], {}, "FIND NEXT: Search from this point forward"},
        {dialog->fraFind, frameTitle, "Advanced Find"},
        {buttons[B::FindPrevious], {}, "FIND PREVIOUS: Search from this point backward"},
        {buttons[B::FindPrevious], QPoint(6, 5), "FIND PREVIOUS: Search from this point backward"},
        {buttons[B::Advanced], {}, "QUERY: List only verses matching conditions"},
        {dialog, background, "Advanced Find"},
        {buttons[B::Advanced], {}, "QUERY: List only verses matching conditions"},
    };
    for (const auto& step : steps) {
        moveMouseOver(*step.over, step.at);
        // Compared as std::string so that a failure prints readable text; the added message names
        // the widget and the point.
        EXPECT_EQ(dialog->windowTitle().toStdString(), step.caption.toStdString())
            << step.over->objectName().toStdString() << " at "
            << (step.at ? std::to_string(step.at->x()) + "," + std::to_string(step.at->y()) : "the middle");
    }
}

}  // namespace
}  // namespace quillora::test
