// SPDX-License-Identifier: GPL-2.0-or-later
// Query mode on the whole King James text, driven through the query dialog: the verses shown,
// their colours, paging through the matches, UnQuery, and the counts against a plain search.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "frm_query.h"
#include "spin_button.h"
#include "reading_window.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// Runs queries through the dialog on a copy of the whole King James file and checks the page, the
// record count and the controls. A test calls openKjv first, then query, which fills the dialog
// and presses OK. What follows is read from t.program and from the text and character formats of
// txtMain. Expected counts come from kjvVerses, which reads the source file by queryFile and so
// does not lean on the Recordset under test.
struct Verse {
    long long book;
    std::string body;
};

// Every verse of the file in ID order, read past the program.
const std::vector<Verse>& kjvVerses() {
    // Read once, on the first call, and shared by the tests after it. They work on a copy of the
    // file, so the list stays true to its source.
    static const std::vector<Verse> verses = [] {
        std::vector<Verse> all;
        for (const SqlRow& row : queryFile(kjvPath(), "SELECT book, body FROM tblMain ORDER BY ID"))
            all.push_back({std::stoll(*row[0]), row[1].value_or("")});
        return all;
    }();
    return verses;
}

std::string lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool contains(const std::string& body, const QString& text) {
    // A literal substring test: "kindness" is also found inside a longer word. Wildcards such as *
    // or ? mean nothing here, so texts that use them cannot be counted this way.
    return lower(body).find(lower(text.toStdString())) != std::string::npos;
}

class QueryModeTest : public ReadingWindowTest {
protected:
    void openKjv() {
        // The copy must be in place before showWindow, which starts the program on the files it
        // finds. copy_file throws if the target already exists, so call this once per test.
        std::filesystem::copy_file(kjvPath(), t.userFolder + "/KJV.MDB");
        file = t.userFolder + "/KJV.MDB";
        showWindow();
    }

    frmQuery* openDialog() {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        return ui().queryForm;
    }

    // Types the texts into the dialog, sets the connectors and the scope, and presses OK.
    void query(const std::vector<QString>& texts, const std::vector<QString>& connectors = {}, int scope = 0) {
        frmQuery* dialog = openDialog();
        // On failure this leaves only query, not the test that called it.
        ASSERT_TRUE(dialog);
        // Clearing comes first because the loops below set only the entries they are given; texts
        // of an earlier query in the same test would otherwise join this one.
        dialog->cmdQuery[1]->click();  // Clear Form
        // An empty string leaves its box empty, so {"jesus", "", "wept"} fills boxes 0 and 2.
        for (size_t i = 0; i < texts.size(); ++i) dialog->txtQuery[i]->setText(texts[i]);
        for (size_t i = 0; i < connectors.size(); ++i) dialog->cboAndOr[i]->setCurrentText(connectors[i]);
        // Setting the index alone does not emit activated, so the choice goes through choose.
        // Scope 0 keeps whatever Clear Form has left in the box.
        if (scope != 0) choose(dialog->cboScope, dialog->cboScope->itemText(scope));
        dialog->cmdQuery[0]->click();
        QCoreApplication::processEvents();
    }

    // The lines of the page, without the empty one after the last line break.
    std::vector<QString> pageLines() const {
        // Splitting an empty page gives one empty string, which the loop removes, so the result is
        // then an empty list.
        QStringList lines = ui().txtMain->toPlainText().split('\n');
        while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return {lines.begin(), lines.end()};
    }

    // The text of a page line after its reference ("Genesis 1:1 ").
    static std::string bodyOf(const QString& line) {
        const auto colon = line.indexOf(':');
        // The search starts at the colon because a book name can hold blanks. In "Samuel I 17:4
        // And" the colon is at 11 and the next blank at 13, so the body starts at 14.
        const auto blank = line.indexOf(' ', colon);
        return line.mid(blank + 1).toStdString();
    }

    long long colorAtPage(int position) const {
        QTextCursor cursor(ui().txtMain->document());
        // charFormat describes the character before the cursor, hence the step of one to read the
        // character at position. Text without a foreground of its own gives -1.
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        return format.hasProperty(QTextFormat::ForegroundBrush) ? valueFromColor(format.foreground().color()) : -1;
    }

    long long queryColor(int style) const {
        // Styles count from 1 and the array from 0: style 3 reads element 2.
        return t.program->prefs.QueryStyles[static_cast<size_t>(style - 1)].color;
    }

    // True only when all four boxes are enabled; false means that at least one is off.
    bool navigationBoxesEnabled() const {
        return ui().cmbTestament->isEnabled() && ui().cboBook->isEnabled() && ui().cboChapter->isEnabled() &&
               ui().cboVerse->isEnabled();
    }
};

TEST_F(QueryModeTest, ShowsOnlyTheMatchingVersesCountedAsAPlainSearchCountsThem) {
    openKjv();
    struct Case {
        const char* what;
        std::vector<QString> texts;
        std::vector<QString> connectors;
        int scope;  // 0 entire, 1 new, 2 old
    };
    const Case cases[] = {
        {"one text", {"loving-kindness"}, {}, 0},
        {"seven texts joined by OR", {"alpha", "omega", "manna", "jubile", "sabbaths", "lamb's", "raca"}, {}, 0},
        {"seven texts joined by OR under the New Testament",
         {"alpha", "omega", "manna", "jubile", "sabbaths", "lamb's", "raca"}, {}, 1},
        {"two texts joined by AND under the Old Testament", {"david", "goliath"}, {"AND"}, 2},
    };
    for (const Case& c : cases) {
        // The window stays open across the cases, so from the second case on each query replaces
        // the one before.
        query(c.texts, c.connectors, c.scope);
        long long expected = 0;
        for (const Verse& verse : kjvVerses()) {
            // Books 1 to 39 are the Old Testament and 40 to 66 the New, so Matthew, book 40,
            // counts under scope 1 and is skipped under scope 2.
            if (c.scope == 1 && verse.book < 40) continue;
            if (c.scope == 2 && verse.book > 39) continue;
            bool any = false, all = true;
            for (const QString& text : c.texts) {
                any = any || contains(verse.body, text);
                all = all && contains(verse.body, text);
            }
            // A case without connectors counts as OR and one with connectors as AND, so a case
            // that mixes the two would need another sum here.
            expected += c.connectors.empty() ? any : all;
        }
        // A query that finds nothing does not enter query mode, so each case must have at least
        // one match for the checks below to apply.
        ASSERT_GT(expected, 0) << c.what;
        ASSERT_TRUE(t.program->QueryActive) << c.what;
        EXPECT_EQ(t.program->MainRecordset.recordCount(), expected) << c.what;
        const auto lines = pageLines();
        // A full page holds VersesPerPage + 1 verses; a query with fewer matches shows just those.
        EXPECT_EQ(static_cast<long long>(lines.size()), std::min<long long>(expected, t.program->VersesPerPage + 1))
            << c.what;
        for (const QString& line : lines) {
            const std::string body = bodyOf(line);
            const bool matches =
                std::any_of(c.texts.begin(), c.texts.end(), [&](const QString& text) { return contains(body, text); });
            EXPECT_TRUE(matches) << c.what << ": " << line.toStdString();
        }
        EXPECT_FALSE(navigationBoxesEnabled()) << c.what;
        EXPECT_TRUE(t.messageTexts().empty()) << c.what;
    }
}

TEST_F(QueryModeTest, ColoursEachTextInItsStyleOnlyInQueryMode) {
    openKjv();
    // The second connector joins "wept" to "jesus"; the first stands beside the empty box and has
    // no effect. The style follows the box, not the order of the filled texts, so "wept" takes
    // style 3.
    query({"jesus", "", "wept"}, {"OR", "AND"});
    const QString page = ui().txtMain->toPlainText();
    ASSERT_TRUE(page.startsWith("Matthew 26:75 ")) << page.toStdString();
    const int jesus = static_cast<int>(page.indexOf("Jesus"));
    const int wept = static_cast<int>(page.indexOf("wept"));
    EXPECT_EQ(colorAtPage(jesus), queryColor(1));
    EXPECT_EQ(colorAtPage(wept), queryColor(3));
    // The character before the first colon is the last digit of the chapter, the 6 of "26", which
    // no text of the query matches.
    EXPECT_NE(colorAtPage(static_cast<int>(page.indexOf(":")) - 1), queryColor(1));

    ui().cmdMain[6]->click();  // UnQuery
    const QString whole = ui().txtMain->toPlainText();
    // UnQuery keeps the verse at the top, so the same word can be looked up again and compared
    // without the query's colour.
    ASSERT_TRUE(whole.startsWith("Matthew 26:75 ")) << whole.toStdString();
    EXPECT_NE(colorAtPage(static_cast<int>(whole.indexOf("Jesus"))), queryColor(1));
}

TEST_F(QueryModeTest, StepsThroughTheMatchesAndUnQueryLandsOnTheVerseBeingRead) {
    openKjv();
    query({"kindness"});
    const long long matches = t.program->MainRecordset.recordCount();
    // More matches than one page holds are needed, or Page Down would have no new verse to bring
    // to the top.
    ASSERT_GT(matches, t.program->VersesPerPage + 1);
    const auto firstPage = pageLines();
    pressKey(Qt::Key_PageDown);
    const auto secondPage = pageLines();
    ASSERT_FALSE(secondPage.empty());
    EXPECT_NE(secondPage.front(), firstPage.front());
    for (const QString& line : secondPage) EXPECT_TRUE(contains(bodyOf(line), "kindness")) << line.toStdString();

    // Past the last match the spin arrow tells of the end and stays on it.
    t.program->MainRecordset.moveLast();
    // moveLast moves only the recordset; the page shows the last match after this redraw.
    window->UpDateBibleText();
    const std::string last = shownVerse();
    emit ui().SpinQuery->spinDown();
    EXPECT_EQ(t.messageTexts().back(), "There are no more verses");
    EXPECT_EQ(shownVerse(), last);

    // The book scroll bar refuses; the boxes stay off.
    ui().scrMain->setValue(20);
    // Only the first 36 characters are compared, so the rest of the message is left open.
    EXPECT_EQ(t.messageTexts().back().left(36), "In a query you can't use this contro");
    EXPECT_FALSE(navigationBoxesEnabled());

    // The key goes to the control that has the focus, so the page must have it before Ctrl+A is
    // pressed.
    giveFocus(ui().txtMain);
    pressKey(Qt::Key_A, Qt::ControlModifier);  // UnQuery, from the page
    EXPECT_FALSE(t.program->QueryActive);
    EXPECT_FALSE(t.program->QueryLock);
    EXPECT_EQ(shownVerse(), last);
    // The recordset holds the whole Bible again, while the page stays on the verse that was the
    // last match.
    EXPECT_EQ(t.program->MainRecordset.recordCount(), static_cast<long long>(kjvVerses().size()));
    EXPECT_TRUE(navigationBoxesEnabled());
    // The boxes act again at once.
    choose(ui().cboBook, "Ruth");
    EXPECT_EQ(shownVerse(), "Ruth 1:1");
}

TEST_F(QueryModeTest, AQueryWhileAnotherIsInForceReplacesIt) {
    openKjv();
    query({"kindness"});
    // Paging on first moves the reading place away from the first match, so the second query has
    // to start at its own first match.
    pressKey(Qt::Key_PageDown);
    query({"goliath"});
    EXPECT_TRUE(t.program->QueryActive);
    EXPECT_EQ(shownVerse(), "Samuel I 17:4");
    for (const QString& line : pageLines()) EXPECT_TRUE(contains(bodyOf(line), "goliath")) << line.toStdString();
}

TEST_F(QueryModeTest, NothingFoundLeavesTheWholeTextAtTheVerseBeingRead) {
    openKjv();
    startAt(19, 23, 1);
    query({"quilloraxyz"});
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(t.messageTexts(), std::vector<QString>{"There were no verses with the attributes you chose."});
    EXPECT_FALSE(t.program->QueryActive);
    EXPECT_FALSE(t.program->QueryLock);
    // The failed query must leave none of these flags set; choosing Ruth below shows that the book
    // box still moves the page.
    EXPECT_FALSE(t.program->SuppressNavEvents);
    EXPECT_TRUE(navigationBoxesEnabled());
    EXPECT_EQ(shownVerse(), "Psalms 23:1");
    EXPECT_EQ(ui().cboBook->currentText(), "Psalms");
    choose(ui().cboBook, "Ruth");
    EXPECT_EQ(shownVerse(), "Ruth 1:1");
}

}  // namespace
}  // namespace quillora::test
