// SPDX-License-Identifier: GPL-2.0-or-later
#include "print_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <cmath>
#include <vector>

namespace quillora {

namespace {
// Makes a separate document of the page's text and sends it to a printer. printDocument() copies
// the selection or the whole text, tests the main colour against white paper and, where it is too
// pale, turns the text in that colour black. printOn() prints the result and learns from the
// printer's state whether it worked. The page control is only read.
struct PrintPageTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::PrintPage)
};

// Undoes the sRGB curve for each channel, then weighs the channels by how bright the eye finds
// them. The weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The runs of text whose colour is the main one.
void blackenMainColour(QTextDocument& document, const QColor& mainColor) {
    struct Run {
        int start, length;
    };
    // Collected first and changed afterwards, because a format change can split or join fragments
    // under the iterators. The positions stay valid, as no characters are added or removed.
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat format = part.charFormat();
            // Text without a colour of its own is passed over, and so is text in another colour,
            // such as a query's. rgb() leaves transparency out of the comparison.
            if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color().rgb() == mainColor.rgb())
                runs.push_back({part.position(), part.length()});
        }
    QTextCharFormat black;
    black.setForeground(Qt::black);
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        // Merging sets the foreground alone; the font, bold and italic of the run stay.
        cursor.mergeCharFormat(black);
    }
}
}  // namespace

bool readableOnPaper(const QColor& color) {
    // White's luminance is 1; the contrast ratio is (1 + 0.05) / (L + 0.05).
    return 1.05 / (relativeLuminance(color) + 0.05) >= 3.0;
}

std::unique_ptr<QTextDocument> printDocument(const QTextEdit& page, const QColor& mainColor) {
    const QTextDocument& shown = *page.document();
    std::unique_ptr<QTextDocument> document;
    const QTextCursor selection = page.textCursor();
    if (selection.hasSelection()) {
        document = std::make_unique<QTextDocument>();
        // A new document starts with Qt's defaults, so the page's settings are carried over by
        // hand; clone() below brings them along.
        document->setDefaultFont(shown.defaultFont());
        document->setDefaultTextOption(shown.defaultTextOption());
        document->setUseDesignMetrics(shown.useDesignMetrics());
        QTextCursor(document.get()).insertFragment(selection.selection());
    } else {
        document.reset(shown.clone());
    }
    if (!readableOnPaper(mainColor)) blackenMainColour(*document, mainColor);
    return document;
}

std::optional<QString> printOn(QTextDocument& document, QPrinter& printer) {
    document.print(&printer);
    // print() returns nothing, so the printer's state afterwards is the only sign of failure.
    if (printer.printerState() != QPrinter::Error) return std::nullopt;
    // For a PDF the file is what the user knows, so the message names it instead of a printer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrintPageTexts::tr("Cannot write %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
    return PrintPageTexts::tr("The printer %1 could not print the page.").arg(printer.printerName());
}

}  // namespace quillora
