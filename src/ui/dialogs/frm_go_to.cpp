// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_go_to.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "canon.h"
#include "program.h"
#include "reading_window.h"
#include "reference_parser.h"

namespace quillora {

// Asks for a reference and sends the reading window there. showBox() notes the focused widget and
// shows the box; accept() parses the text and hands the place to goToPlace_, closing on success
// and showing a message otherwise. Closing by either button runs done(), which gives the focus
// back through cameFrom_.
frmGoTo::frmGoTo(Program& program, ReadingWindow& window, GoToPlace goToPlace)
    : QDialog(&window.widget(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program_(program), window_(window), goToPlace_(std::move(goToPlace)) {
    setObjectName("frmGoTo");
    setWindowTitle(tr("Go to"));
    lblReference = new QLabel(tr("&Reference:"), this);
    txtReference = new QLineEdit(this);
    txtReference->setObjectName("txtReference");
    txtReference->setPlaceholderText(tr("John 3:16"));
    txtReference->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    lblReference->setBuddy(txtReference);
    cmdGo = new QPushButton(tr("&Go"), this);
    cmdGo->setObjectName("cmdGo");
    cmdGo->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdGo, &QPushButton::clicked, this, &frmGoTo::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGoTo::reject);

    auto* line = new QHBoxLayout;
    line->addWidget(lblReference);
    line->addWidget(txtReference, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdGo);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmGoTo::showBox() {
    // Kept only when the focus is in the reading window. If the box is already open and holds the
    // focus, the widget noted before stays.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == &window_.widget()) cameFrom_ = focus;
    // Settles the size first, since the position below is worked out from it.
    adjustSize();
    // Over the top of the page, where the reader's eyes are.
    const QWidget& main = window_.widget();
    // For a reading window of 1000 by 800 the centre is (500, 200) within it, so a box of 300 by
    // 100 has its corner at (350, 150), plus the window's place on the screen.
    const QPoint centre = main.mapToGlobal(QPoint(main.width() / 2, main.height() / 4));
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    show();
    raise();
    activateWindow();
    txtReference->setFocus();
    txtReference->selectAll();
}

void frmGoTo::done(int result) {
    QDialog::done(result);
    QWidget& main = window_.widget();
    main.activateWindow();
    // cameFrom_ is a QPointer and turns null if its widget was destroyed meanwhile; a hidden
    // widget is passed over too.
    if (cameFrom_ && cameFrom_->isVisible()) cameFrom_->setFocus();
}

void frmGoTo::accept() {
    const QString typed = txtReference->text().trimmed();
    // Nothing typed: the box stays open without a message.
    if (typed.isEmpty()) return;
    const auto place = parseReference(typed.toStdString());
    if (place && goToPlace_(*place) == GoOutcome::Done) {
        // Closed once the key or click that asked for it has returned.
        QTimer::singleShot(0, this, [this] { QDialog::accept(); });
        return;
    }
    // A reference that was parsed is named in full, such as "John 3:99"; text that could not be
    // parsed is shown as typed.
    const QString named = place ? QString("%1 %2:%3")
                                      .arg(QString::fromUtf8(bookName(place->book)))
                                      .arg(place->chapter)
                                      .arg(place->verse)
                                : typed;
    program_.messages.show(tr("No such verse: %1").arg(named), MessageIcon::Exclamation);
    txtReference->setFocus();
    txtReference->selectAll();
}

}  // namespace quillora
