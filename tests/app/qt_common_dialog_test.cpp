// SPDX-License-Identifier: GPL-2.0-or-later
// The real font and print dialogs, answered with the keys a user presses.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "qt_seams.h"

using namespace quillora;

namespace {

// Runs `look` on the dialog about to be shown modally, then presses Enter in it.
void whenShown(std::function<void(QWidget& dialog)> look) {
    QTimer::singleShot(0, [look = std::move(look)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        look(*dialog);
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
    });
}

TEST(RealFontDialog, OkWithoutAChangeGivesTheFontItOpenedOn) {
    struct Case {
        const char* family;
        bool bold, italic;
    };
    const Case cases[] = {
        {"DejaVu Sans", false, false},     {"DejaVu Sans", true, false},       {"DejaVu Serif", false, false},
        {"DejaVu Serif", false, true},     {"DejaVu Sans Mono", true, true},   {"DejaVu Sans", false, true},
    };
    QtCommonDialog dialogs;
    int tried = 0;
    for (const Case& c : cases) {
        if (!QFontDatabase::hasFamily(c.family)) continue;
        ++tried;
        SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
        QFont preset(c.family);
        preset.setPointSizeF(14);
        preset.setBold(c.bold);
        preset.setItalic(c.italic);
        whenShown([](QWidget&) {});
        const auto chosen = dialogs.chooseFont(preset, nullptr);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->family(), preset.family());
        EXPECT_DOUBLE_EQ(chosen->pointSizeF(), 14);
        EXPECT_EQ(chosen->bold(), c.bold);
        EXPECT_EQ(chosen->italic(), c.italic);
    }
    if (tried == 0) GTEST_SKIP() << "none of the families is installed";
}

// A range of pages printed the page on one sheet and left the others blank: none is offered,
// and one the printer held before is dropped.
TEST(RealPrintDialog, OffersNoRangeOfPagesAndPrintsThemAll) {
    QTemporaryDir folder;
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection ? "with a selection" : "without a selection");
        QPrinter printer;
        printer.setOutputFileName(folder.filePath(selection ? "selection.pdf" : "page.pdf"));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        QStringList offered;
        whenShown([&offered](QWidget& dialog) {
            // Shown when the user opens the dialog's options, whether or not they are open now.
            for (const QWidget* control : dialog.findChildren<QWidget*>())
                if (!control->isHidden() && control->isEnabled()) offered.append(control->objectName());
        });
        QtCommonDialog dialogs;
        ASSERT_TRUE(dialogs.setUpPrinter(printer, selection, nullptr));
        for (const char* range : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage"})
            EXPECT_FALSE(offered.contains(range)) << range << " in " << offered.join(' ').toStdString();
        EXPECT_EQ(offered.contains("printSelection"), selection) << offered.join(" ").toStdString();
        EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
        EXPECT_EQ(printer.fromPage(), 0);
        EXPECT_EQ(printer.toPage(), 0);
    }
}

}  // namespace
