// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_quick.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frm_working.h"
#include "keep_in_front.h"
#include "program.h"
#include "quick_keys.h"
#include "screen_units.h"

namespace quillora {

namespace {
constexpr double LineStep = 240, GroupStep = 360, Margin = 120;
}  // namespace

frmQuick::frmQuick(Program& program, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmQuick");
    setWindowTitle(tr("Quick Keys Listing"));
    setAttribute(Qt::WA_DeleteOnClose);
    // In front, but the keys it lists stay with the window the user works in.
    new KeepInFront(*this, {{}, {}, KeepInFront::Focus::Leave});
    const Screen& screen = program.screen;

    fraQuick = new QFrame(this);
    fraQuick->setObjectName("fraQuick");
    fraQuick->setFrameShape(QFrame::StyledPanel);
    fraQuick->setFrameShadow(QFrame::Sunken);
    // The steps were made for an 8-point font; a bigger one moves the lines apart by as much.
    const int lineHeight = fontMetrics().height();
    const double extra = std::max(0.0, toTwipsY(screen, lineHeight) - LineStep);
    const auto tops = quickKeyLineTops(LineStep + extra, GroupStep + extra);
    const int margin = toPixelsX(screen, Margin);
    int width = 0;
    for (size_t i = 0; i < lblQuick.size(); ++i) {
        auto* label = new QLabel(tr(QuickKeyLines[i].text), fraQuick);
        label->setObjectName(QString("lblQuick(%1)").arg(i));
        label->adjustSize();
        label->move(margin, margin + toPixelsY(screen, tops[i]));
        width = std::max(width, label->width());
        lblQuick[i] = label;
    }
    fraQuick->setFixedSize(width + 2 * margin, lblQuick.back()->geometry().bottom() + 1 + margin);

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    // Enter presses the default button; Esc rejects: both close.
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraQuick);
    layout->addWidget(cmdOk, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterForm(*this, screen);
}

}  // namespace quillora
