// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_working.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "screen_units.h"
#include "seams.h"

namespace quillora {

frmWorking::frmWorking(const Screen& screen, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmWorking");
    setWindowTitle(tr("Working..."));
    setAccessibleName(tr("Working..."));
    lblWorking = new QLabel(tr("One Moment Please..."), this);
    lblWorking->setObjectName("lblWorking");
    QFont font("MS Sans Serif");
    font.setPointSizeF(13.5);
    lblWorking->setFont(font);
    pbWorking = new QProgressBar(this);
    pbWorking->setObjectName("pbWorking");
    pbWorking->setAccessibleName(tr("Progress"));
    pbWorking->setRange(0, 100);
    pbWorking->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWorking);
    layout->addWidget(pbWorking);
    // The size is fixed before CenterForm runs, because centring measures the window. At 15 twips
    // to the pixel this is 251 by 79 pixels.
    setFixedSize(toPixelsX(screen, 3765), toPixelsY(screen, 1185));
    CenterForm(*this, screen);
}

// Until CloseWorking sets closable_, a close request is ignored and the window stays up during the
// long step.
void frmWorking::closeEvent(QCloseEvent* event) {
    if (closable_) event->accept();
    else event->ignore();
}

void ShowProgress(frmWorking& window, const QString& text, int percent) {
    // The bar would repaint itself at once on its own; the window's repaint shows it with the text.
    window.pbWorking->setUpdatesEnabled(false);
    window.pbWorking->setValue(percent);
    window.pbWorking->setUpdatesEnabled(true);
    window.lblWorking->setText(text);
    window.repaint();
}

// The deleter of WorkingWindow: closable_ has to be set before close(), or closeEvent would refuse
// it. The window is deleted here, so nothing else may delete it.
void CloseWorking::operator()(frmWorking* window) const {
    window->closable_ = true;
    window->close();
    delete window;
}

WorkingWindow showWorking(const Screen& screen) {
    WorkingWindow window(new frmWorking(screen));
    window->show();
    return window;
}

// Works in twips and halves the space left beside the frame: a screen 15360 wide and a window 3765
// wide give a left edge at 5797.5, then converted to pixels. A window larger than the screen gets
// a negative position.
void CenterForm(QWidget& window, const Screen& screen) {
    if (window.isMaximized()) return;
    const double width = toTwipsX(screen, window.frameGeometry().width());
    const double height = toTwipsY(screen, window.frameGeometry().height());
    window.move(toPixelsX(screen, (screen.widthTwips() - width) / 2), toPixelsY(screen, (screen.heightTwips() - height) / 2));
}

}  // namespace quillora
