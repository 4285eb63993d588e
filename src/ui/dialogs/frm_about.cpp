// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_about.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "frm_working.h"
#include "program.h"
#include "program_icon.h"
#include "screen_units.h"

namespace quillora {

// Builds a small dialog of fixed size whose texts come from the program's settings and its version
// macro. The constructor does all the work: it colours the window, creates the labels and the
// button, lays them out in a grid of two columns, and centres the result. The picture is painted
// at run time from the program icon and the name, at the resolution of the screen the window is
// on.
QString versionCaption() { return frmAbout::tr("Version %1").arg(QStringLiteral(QUILLORA_VERSION)); }

QString contactLine(const Program& program) {
    // An address that is not set is left out, not shown empty.
    if (program.SupportMailAddress.isEmpty()) return program.DownloadSiteAddress;
    return program.SupportMailAddress + "   " + program.DownloadSiteAddress;
}

namespace {

QFont sansSerif(double points, bool bold) {
    QFont font("Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The icon with the program's name beside it.
QPixmap aboutPicture(const QWidget& window) {
    // All sizes here are logical pixels; only the pixmap's storage is scaled.
    const int iconSize = 96;
    const QFont nameFont = sansSerif(26, true);
    const QFontMetrics metrics(nameFont);
    const QString name = "Quillora";
    const double ratio = window.devicePixelRatioF();
    // Icon, a gap of 16 and the measured name: a name 200 wide gives 312 by 96.
    const QSize size(iconSize + 16 + metrics.horizontalAdvance(name), iconSize);
    // Stored in device pixels: at a ratio of 2, 312 by 96 becomes 624 by 192. Setting the ratio on
    // the pixmap then lets the painter work in logical coordinates.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it is cleared before painting; transparent lets
    // the dialog's grey show through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, programIcon().pixmap(QSize(iconSize, iconSize), ratio));
    painter.setFont(nameFont);
    painter.setPen(QColor(0x1f, 0x3b, 0x66));
    painter.drawText(QRect(iconSize + 16, 0, size.width() - iconSize - 16, iconSize), Qt::AlignLeft | Qt::AlignVCenter,
                     name);
    return picture;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar buttons, so the flags name the title and the
// close button explicitly.
frmAbout::frmAbout(Program& program, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About"));
    // The dialog deletes itself once closed, by Ok as well, so it must be created with new and no
    // pointer to it used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Light grey, with the dark texts that read on it, whatever the desktop's colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    const Screen& screen = program.screen;

    picAbout = new QLabel(this);
    picAbout->setObjectName("picAbout");
    picAbout->setPixmap(aboutPicture(*this));
    lblVersion = new QLabel(versionCaption(), this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setFont(sansSerif(13.5, true));
    // A copy of the label's palette, so that only the text colour differs.
    QPalette blue = lblVersion->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblVersion->setPalette(blue);
    lblLicence = new QLabel(
        tr("Quillora is free software under the GNU General Public License, version 2 or any later version."), this);
    lblLicence->setObjectName("lblLicence");
    lblLicence->setAlignment(Qt::AlignCenter);
    lblContact = new QLabel(contactLine(program), this);
    lblContact->setObjectName("lblContact");
    lblContact->setFont(sansSerif(12, true));
    lblContact->setAlignment(Qt::AlignCenter);
    lblContact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    const int margin = toPixelsX(screen, 240);
    // Top and bottom get half the side margin: 16 pixels at the sides make 8 above and below.
    grid->setContentsMargins(margin, margin / 2, margin, margin / 2);
    grid->setVerticalSpacing(toPixelsY(screen, 180));
    grid->addWidget(lblVersion, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(picAbout, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(lblLicence, 2, 0, 1, 2);
    grid->addWidget(lblContact, 3, 0, 1, 2);
    grid->addWidget(cmdOk, 4, 0, 1, 2, Qt::AlignHCenter);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled before centring, since the position depends on it.
    adjustSize();
    CenterForm(*this, screen);
}

}  // namespace quillora
