// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window on a small translation, shown and active, driven as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canon.h"
#include "fake_program.h"
#include "frm_main.h"
#include "startup.h"

// Long texts compared by size first, so that a failure does not print megabytes.
#define EXPECT_SAME_TEXT(shown, expected, what)                                 \
    do {                                                                        \
        const std::string shownText = (shown);                                  \
        EXPECT_EQ(shownText.size(), (expected).size()) << (what);               \
        EXPECT_TRUE(shownText == (expected)) << (what) << ": the text differs"; \
    } while (false)

namespace quillora::test {

class ReadingWindowTest : public ::testing::Test {
protected:
    // Opens KJV.MDB made of these verses in the user folder.
    void open(const std::vector<FixtureVerse>& verses = sampleVerses()) {
        file = t.addTranslation(t.userFolder, "KJV.MDB", verses);
        showWindow();
    }

    // Starts the program on the file in place and shows its window, active.
    void showWindow() {
        StartProgram(*t.program);
        window = std::make_unique<frmMain>(*t.program);
        ASSERT_TRUE(window->load());
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The page starts at this verse, with the boxes in line, as after any move of the window.
    void startAt(double book, double chapter, double verse) {
        t.program->MainRecordset.seek("=", book, chapter, verse);
        ASSERT_FALSE(t.program->MainRecordset.noMatch()) << book << " " << chapter << ":" << verse;
        window->UpDateBibleText();
        window->SyncNavigationBoxes();
    }

    // The reference that begins the page's first line: "Genesis 1:12".
    std::string shownVerse() const {
        const QString page = ui().txtMain->toPlainText();
        const auto colon = page.indexOf(':');
        if (colon < 0) return {};
        auto end = colon + 1;
        while (end < page.size() && page[end].isDigit()) ++end;
        return page.left(end).toStdString();
    }

    // A user's choice in a box: the box changes, then tells that it was chosen.
    static void choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    void giveFocus(QWidget* widget) {
        widget->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget) << widget->objectName().toStdString();
    }

    // A key pressed and released on the keyboard: each event goes to the control that has the
    // focus at that moment, so a press that moves the focus is released elsewhere.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // What a page from this verse on holds, read from the file itself: `lines` verses in the file's
    // order, each "Genesis 1:1 " and its text, then a line feed.
    static std::string pageIn(const std::string& path, long long book, long long chapter, long long verse, int lines) {
        const auto rows = queryFile(path,
                                    "SELECT book, chapter, verse, body FROM tblMain WHERE ID >= (SELECT ID FROM tblMain "
                                    "WHERE book = " + std::to_string(book) + " AND chapter = " + std::to_string(chapter) +
                                        " AND verse = " + std::to_string(verse) + ") ORDER BY ID LIMIT " +
                                        std::to_string(lines));
        std::string page;
        for (const SqlRow& row : rows)
            page += std::string(bookName(std::stoll(*row[0]))) + " " + *row[1] + ":" + *row[2] + " " + *row[3] + "\n";
        return page;
    }

    std::optional<std::string> storedNote(int id) const {
        const auto rows = queryFile(file, "SELECT note FROM tblMain WHERE ID = " + std::to_string(id));
        if (rows.empty()) return std::string("no such row");
        return rows[0][0];
    }

    // The window's controls, concerns and dialogs, as the tests drive and read them.
    ReadingWindowParts& ui() const { return partsOf(*window); }

    TestProgram t;
    std::string file;
    std::unique_ptr<frmMain> window;
};

// The book names a book box shows whole (none cut off), with the room the style gives its frame
// and arrow.
inline std::vector<std::string> bookNamesCutOffIn(const QComboBox& box) {
    std::vector<std::string> cut;
    const QFontMetrics metrics(box.font());
    QStyleOptionComboBox option;
    option.initFrom(&box);
    for (const CanonBook& book : CanonTable) {
        const QSize text(metrics.horizontalAdvance(QString::fromUtf8(book.BookName)), metrics.height());
        if (box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &box).width() > box.width())
            cut.emplace_back(book.BookName);
    }
    return cut;
}

}  // namespace quillora::test
