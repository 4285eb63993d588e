// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt_seams.h"


#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

namespace quillora {

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void QtMessages::show(const QString& text, MessageIcon icon) { showTitled(text, icon, "Quillora"); }

void QtMessages::showTitled(const QString& text, MessageIcon icon, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(boxIcon(icon));
    // The pointer may be the hourglass of a search; a message needs the ordinary one.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    box.exec();
    QGuiApplication::restoreOverrideCursor();
}

bool QtMessages::ask(const QString& text, MessageIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle("Quillora");
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setIcon(boxIcon(icon));
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int answer = box.exec();
    QGuiApplication::restoreOverrideCursor();
    return answer == QMessageBox::Yes;
}

QString faceStyleName(const QFont& font) {
    const QStringList styles = QFontDatabase::styles(font.family());
    const QString matched = QFontInfo(font).styleName();
    if (styles.contains(matched)) return matched;
    // The face of the family with the font's slant and the weight nearest to its own.
    QString best;
    int bestDistance = 0;
    for (const QString& style : styles) {
        if (QFontDatabase::italic(font.family(), style) != font.italic()) continue;
        const int distance = std::abs(QFontDatabase::weight(font.family(), style) - font.weight());
        if (best.isEmpty() || distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<QFont> QtCommonDialog::chooseFont(const QFont& preset, QWidget* parent) {
    // The dialog selects a face by its style name; left to guess one from the weight and slant,
    // it may select an oblique face for an upright font, and OK would change the font.
    QFont shown = preset;
    if (const QString style = faceStyleName(preset); !style.isEmpty()) shown.setStyleName(style);
    QFontDialog dialog(shown, parent);
    const QFont opened = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QFont font = dialog.selectedFont();
    // A slant or weight the family has no face for is one the dialog cannot show: it stays as it
    // was unless the user chose another.
    if (font.italic() == opened.italic()) font.setItalic(preset.italic());
    if (font.weight() == opened.weight()) font.setWeight(preset.weight());
    return font;
}

std::optional<QColor> QtCommonDialog::chooseColor(QWidget* parent) {
    const QColor color = QColorDialog::getColor(lastColor_, parent);
    if (!color.isValid()) return std::nullopt;
    lastColor_ = color;
    return color;
}

bool QtCommonDialog::setUpPrinter(QPrinter& printer, bool hasSelection, QWidget* parent) {
    // The page, or its selection, is printed as one: a range of pages is not offered, and a
    // range the printer kept from elsewhere would print empty sheets.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    if (hasSelection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    // The dialog of this platform still offers "Pages from ... to" with that option off: its
    // controls for a range are put out of sight.
    if (QWidget* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
        const QStringList rangeControls{"printRange", "from", "label_3", "to", "pagesRadioButton", "pagesLineEdit"};
        for (QWidget* control : range->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (rangeControls.contains(control->objectName())) control->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return true;
}

std::optional<QString> QtCommonDialog::chooseSaveFile(const QString& title, const QString& folder,
                                                      const QString& filter, QWidget* parent) {
    const QString file = QFileDialog::getSaveFileName(parent, title, folder, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> QtCommonDialog::chooseOpenFile(const QString& title, const QString& folder,
                                                      const QString& filter, QWidget* parent) {
    const QString file = QFileDialog::getOpenFileName(parent, title, folder, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

namespace {
double logicalDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}
}  // namespace

double QtScreen::twipsPerPixelX() const { return 1440.0 / logicalDpi(true); }
double QtScreen::twipsPerPixelY() const { return 1440.0 / logicalDpi(false); }
double QtScreen::widthTwips() const { return screenSize().width() * twipsPerPixelX(); }
double QtScreen::heightTwips() const { return screenSize().height() * twipsPerPixelY(); }

ScreenArea QtScreen::availableAreaAt(double leftTwips, double topTwips) const {
    const QPoint point(static_cast<int>(std::clamp(leftTwips / twipsPerPixelX(), -1e9, 1e9)),
                       static_cast<int>(std::clamp(topTwips / twipsPerPixelY(), -1e9, 1e9)));
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.left() * twipsPerPixelX(), area.top() * twipsPerPixelY(), area.width() * twipsPerPixelX(),
            area.height() * twipsPerPixelY()};
}

QtHelpViewer::~QtHelpViewer() { delete window_; }

void QtHelpViewer::showContents(const QString& helpFile) {
    if (!window_) {
        window_ = new HelpWindow;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        loadedFile_.clear();
    }
    // Read again when the file changed since it was shown: the user may have put in a new one.
    const qint64 stamp = QFileInfo(helpFile).lastModified().toMSecsSinceEpoch();
    if (helpFile != loadedFile_ || stamp != loadedStamp_) {
        window_->open(helpFile);
        loadedFile_ = helpFile;
        loadedStamp_ = stamp;
    }
    window_->showContents();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtHelpViewer::quit(const QString& helpFile) {
    // A viewer that shows nothing, or another file, ignores the request.
    if (window_ && QFileInfo(helpFile) == QFileInfo(window_->shownFile())) window_->close();
}

}  // namespace quillora
