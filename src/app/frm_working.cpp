#include "frm_working.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

#include "seams.h"

namespace quillora {

int toPixelsX(const Screen& screen, double twips) { return static_cast<int>(std::lround(twips / screen.twipsPerPixelX())); }
int toPixelsY(const Screen& screen, double twips) { return static_cast<int>(std::lround(twips / screen.twipsPerPixelY())); }
double toTwipsX(const Screen& screen, int pixels) { return pixels * screen.twipsPerPixelX(); }
double toTwipsY(const Screen& screen, int pixels) { return pixels * screen.twipsPerPixelY(); }

frmWorking::frmWorking(const Screen& screen, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmWorking");
    setWindowTitle("Working...");
    setAccessibleName("Working...");
    lblWorking = new QLabel("One Moment Please...", this);
    lblWorking->setObjectName("lblWorking");
    QFont font("MS Sans Serif");
    font.setPointSizeF(13.5);
    lblWorking->setFont(font);
    pbWorking = new QProgressBar(this);
    pbWorking->setObjectName("pbWorking");
    pbWorking->setAccessibleName("Progress");
    pbWorking->setRange(0, 100);
    pbWorking->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWorking);
    layout->addWidget(pbWorking);
    setFixedSize(toPixelsX(screen, 3765), toPixelsY(screen, 1185));
    CenterForm(*this, screen);
}

void frmWorking::closeEvent(QCloseEvent* event) {
    if (closable_) event->accept();
    else event->ignore();
}

void ShowProgress(frmWorking& window, const QString& text, int percent) {
    window.pbWorking->setValue(percent);
    window.lblWorking->setText(text);
    window.repaint();
}

void closeWorking(frmWorking* window) {
    if (!window) return;
    window->closable_ = true;
    window->close();
    window->deleteLater();
}

void CenterForm(QWidget& window, const Screen& screen) {
    if (window.isMaximized()) return;
    const double width = toTwipsX(screen, window.frameGeometry().width());
    const double height = toTwipsY(screen, window.frameGeometry().height());
    window.move(toPixelsX(screen, (screen.widthTwips() - width) / 2), toPixelsY(screen, (screen.heightTwips() - height) / 2));
}

}  // namespace quillora
