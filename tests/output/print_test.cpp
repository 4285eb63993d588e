// SPDX-License-Identifier: GPL-2.0-or-later
// Printing the page to a PDF file, read back with poppler's tools: the page, the selection alone,
// the fonts and colours (query colours too; no background; a main colour too light for paper
// prints black), Cancel, and a printer that fails.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

#include "output_window.h"
#include "print_page.h"
#include "text_styles.h"

namespace quillora::test {
namespace {

// Words separated by single blanks: the printout breaks lines where the paper ends, and may
// set "fi" as one ligature.
QString words(const QString& text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }

// Expects exit code 0, so a tool that fails, or is ended by a signal (exit code -1), fails the
// test with its stderr. The check is EXPECT because ASSERT needs a void function; the output is
// handed back even then.
std::string runTool(const std::vector<std::string>& argv) {
    const ProgramRun run = runProgram(argv);
    EXPECT_EQ(run.exitCode, 0) << argv[0] << ": " << run.err;
    return run.out;
}

// The last "-" sends the text to stdout, where runProgram catches it. It goes through words() just
// as printedWords() does, so line breaks and ligatures cannot make the two sides differ.
std::string pdfText(const std::string& pdf) {
    return words(QString::fromStdString(runTool({"/usr/bin/pdftotext", "-enc", "UTF-8", pdf, "-"}))).toStdString();
}

// The page's words as a printout of one page shows them, with its page number at the foot.
std::string printedWords(const QTextEdit& page) { return words(page.toPlainText()).toStdString() + " 1"; }

// The first page of the PDF as a picture, 60 pixels an inch.
QImage pdfPicture(const std::string& pdf) {
    // With -singlefile, pdftoppm adds only ".png" to the prefix and no page number, so the name
    // read back below is known beforehand.
    const std::string prefix = pdf + ".picture";
    runTool({"/usr/bin/pdftoppm", "-r", "60", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, prefix});
    return QImage(QString::fromStdString(prefix + ".png"));
}

// How many pixels of the picture are close to the colour.
int pixelsNear(const QImage& picture, const QColor& color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Each channel may be off by at most 47, which takes in part of the smoothed edges of
            // letters. Dark blue (0, 0, 128) is still not counted as black, since its blue is 128
            // away.
            if (std::abs(pixel.red() - color.red()) < 48 && std::abs(pixel.green() - color.green()) < 48 &&
                std::abs(pixel.blue() - color.blue()) < 48)
                ++count;
        }
    return count;
}

class PrintTest : public OutputWindowTest {
protected:
    void SetUp() override {
        open();
        pdf = t.root.file("page.pdf");
        // Reads the member pdf when the dialog is answered, not here, so a test may still change
        // the path after SetUp.
        t.dialogs.printer = [this](QPrinter& printer, bool) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            // The user's choice of All in the dialog does not count.
            printer.setPrintRange(QPrinter::AllPages);
            return true;
        };
    }

    // The preferences are changed before the window formats and refills its page, so the page to
    // be printed is built from the new values.
    void restyle(const std::function<void(Preferences&)>& change) {
        change(t.program->prefs);
        window->FormatText();
        window->UpDateBibleText();
    }

    // Selects the first occurrence only. Positions in the plain text serve as cursor positions
    // because a line break counts as one character in both. A failed ASSERT leaves just this
    // helper, and the calling test goes on.
    void selectOnPage(const QString& text) {
        const auto start = ui().txtMain->toPlainText().indexOf(text);
        ASSERT_GE(start, 0) << text.toStdString();
        QTextCursor cursor = ui().txtMain->textCursor();
        cursor.setPosition(static_cast<int>(start));
        // KeepAnchor leaves the anchor at the start set just before and moves only the other end.
        // textCursor() gives a copy, so nothing is selected on the page until setTextCursor().
        cursor.setPosition(static_cast<int>(start + text.size()), QTextCursor::KeepAnchor);
        ui().txtMain->setTextCursor(cursor);
    }

    bool printed() const { return QFileInfo::exists(QString::fromStdString(pdf)); }

    std::string pdf;
};

TEST_F(PrintTest, TheMenuAndTheButtonPrintTheWholePage) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File menu", [&] { ui().mnuFile[0]->trigger(); }},
        {"command bar", [&] { ui().cmdMain[0]->click(); }},
    };
    for (const auto& [way, print] : ways) {
        startAt(1, 1, 1);
        // Without this the file printed by the first way would let the second pass printed() even
        // if it wrote nothing.
        QFile::remove(QString::fromStdString(pdf));
        print();
        ASSERT_TRUE(printed()) << way;
        EXPECT_EQ(pdfText(pdf), printedWords(*ui().txtMain)) << way;
    }
    // One request for each way, neither offering a selection, as nothing is selected on the page.
    EXPECT_EQ(t.dialogs.printRequests, (std::vector<bool>{false, false}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrintTest, ASelectionIsPrintedAlone) {
    startAt(1, 1, 1);
    // The selection begins inside one verse and ends inside the next, so it shows that parts of
    // lines are printed and that their break survives as a blank.
    selectOnPage("God created the heaven and the earth.\nGenesis 1:2 And the earth");
    ui().mnuFile[0]->trigger();
    ASSERT_TRUE(printed());
    EXPECT_EQ(pdfText(pdf), "God created the heaven and the earth. Genesis 1:2 And the earth 1");
    EXPECT_EQ(t.dialogs.printRequests, std::vector<bool>{true});
    EXPECT_TRUE(ui().txtMain->textCursor().hasSelection());
}

TEST_F(PrintTest, ThePageKeepsItsFontAndItsQueryColoursButNotItsBackground) {
    query("light");
    // Taken once for all cases: restyle() below changes the main style and the background but
    // leaves QueryStyles alone.
    const QColor queryColor = colorFromValue(t.program->prefs.QueryStyles[0].color);
    const QColor background(0, 128, 128);
    struct Case {
        const char* what;
        // Red is in the lowest byte and blue in the third: 0x800000 is QColor(0, 0, 128), and
        // 0x00FFFF is red 255 with green 255, yellow.
        long long mainColor;
        QColor printedMain;
    };
    const Case cases[] = {
        {"a dark main colour as it is", 0x800000 /* dark blue */, QColor(0, 0, 128)},
        {"white text prints black", 0xFFFFFF, Qt::black},
        {"yellow text prints black", 0x00FFFF, Qt::black},
    };
    // The yellow case must stay last, because the check after the loop reads the file that the
    // last round printed.
    for (const Case& c : cases) {
        restyle([&](Preferences& prefs) {
            prefs.MainStyle.fontName = "DejaVu Serif";
            prefs.MainStyle.color = c.mainColor;
            prefs.BackColor = valueFromColor(background);
        });
        ui().cmdMain[0]->click();
        ASSERT_TRUE(printed()) << c.what;
        EXPECT_EQ(pdfText(pdf), printedWords(*ui().txtMain)) << c.what;
        // The PDF names the font without the blank and may put a subset tag before it, so the name
        // is searched for within the listing.
        EXPECT_NE(runTool({"/usr/bin/pdffonts", pdf}).find("DejaVuSerif"), std::string::npos) << c.what;

        const QImage picture = pdfPicture(pdf);
        ASSERT_FALSE(picture.isNull()) << c.what;
        const int all = picture.width() * picture.height();
        EXPECT_GT(pixelsNear(picture, Qt::white), all * 9 / 10) << c.what << ": the paper stays white";
        EXPECT_EQ(pixelsNear(picture, background), 0) << c.what;
        EXPECT_GT(pixelsNear(picture, c.printedMain), 20) << c.what;
        EXPECT_GT(pixelsNear(picture, queryColor), 20) << c.what << ": the query text in its colour";
    }
    // Nothing is left in the colour that was too light.
    EXPECT_EQ(pixelsNear(pdfPicture(pdf), QColor(255, 255, 0)), 0);
}

// By the WCAG formula, contrast with white is 1.05 / (luminance + 0.05). Grey 128 has luminance
// 0.216 and gets about 3.9, readable; grey 160 has 0.352 and gets about 2.6, not readable. The two
// greys hold the limit from both sides.
TEST(PrintColours, ReadableOnPaperAtThreeToOneAgainstWhite) {
    const std::pair<QColor, bool> colours[] = {
        {Qt::black, true},           {QColor(0, 0, 128), true},  {QColor(128, 128, 128), true},
        {QColor(255, 0, 0), true},   {Qt::white, false},         {QColor(255, 255, 0), false},
        {QColor(0, 255, 0), false},  {QColor(0, 255, 255), false}, {QColor(192, 192, 192), false},
        {QColor(160, 160, 160), false},
    };
    for (const auto& [colour, readable] : colours)
        EXPECT_EQ(readableOnPaper(colour), readable) << colour.name().toStdString();
}

TEST_F(PrintTest, CancelPrintsNothingAndSaysNothing) {
    // An empty function makes setUpPrinter() answer false, which stands for Cancel. The request is
    // recorded before that, hence the one entry expected below.
    t.dialogs.printer = nullptr;
    ui().cmdMain[0]->click();
    EXPECT_EQ(t.dialogs.printRequests.size(), 1u);
    EXPECT_FALSE(printed());
    EXPECT_TRUE(messages().empty());
}

TEST_F(PrintTest, APrinterThatFailsIsTold) {
    // file() only joins the names, so the folder "nowhere" does not exist and the PDF cannot be
    // created there.
    pdf = t.root.file("nowhere/page.pdf");
    ui().cmdMain[0]->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].first,
              "Error in Printing: \n\nCannot write " + QDir::toNativeSeparators(QString::fromStdString(pdf)));
    EXPECT_EQ(messages()[0].second, MessageIcon::Exclamation);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace quillora::test
