// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_help.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "command_icons.h"
#include "design_controls.h"
#include "frm_working.h"
#include "help_file.h"
#include "program.h"
#include "quick_help_texts.h"
#include "reading_window.h"
#include "screen_units.h"
#include "spin_button.h"

namespace quillora {

namespace {
// Builds a dialog of sample controls whose one job is to describe themselves. Clicking a picture
// button, turning the spin button or moving the focus into a sample box passes that control's
// object name to explain(), which puts the sentence for that name into lblHelp. The object names
// are therefore lookup keys: renaming a control here means changing its key among the quick help
// texts too. createControls() also settles the final window size, so it has to run before the
// dialog is centred.
constexpr double ButtonSize = 405, PictureSize = 240;
}  // namespace

// CustomizeWindowHint drops the default title bar set, so the bar carries just the title and the
// close button asked for here.
frmHelp::frmHelp(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      window_(window), program_(program) {
    setObjectName("frmHelp");
    setWindowTitle(tr("Quick Help"));
    // The dialog deletes itself on closing, so it has to be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    CenterForm(*this, program_.screen);
}

void frmHelp::createControls() {
    const Screen& screen = program_.screen;
    fraHelp = new QGroupBox(tr("Choose the command you want help with"), this);
    fraHelp->setObjectName("fraHelp");

    auto* commands = new QHBoxLayout;
    commands->setSpacing(2);
    // Indexed by command number, not by position. ButtonOrder visits 0, 3, 4, 5, 6, 9, 7, 8, so
    // Options (9) stands before Find previous (7), and slots 1 and 2 are never read.
    const char* names[] = {QT_TR_NOOP("Print"),
                           "",
                           "",
                           QT_TR_NOOP("Search study notes"),
                           QT_TR_NOOP("Advanced search"),
                           QT_TR_NOOP("Query pages"),
                           QT_TR_NOOP("UnQuery pages"),
                           QT_TR_NOOP("Find previous"),
                           QT_TR_NOOP("Find next"),
                           QT_TR_NOOP("Options")};
    for (const int index : ButtonOrder) {
        auto* button = new QToolButton(fraHelp);
        const QString name = QString("cmdMain(%1)").arg(index);
        button->setObjectName(name);
        const QString caption = tr(names[index]);
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        button->setIcon(commandIcon(index));
        button->setIconSize(QSize(toPixelsX(screen, PictureSize), toPixelsY(screen, PictureSize)));
        button->setFixedSize(toPixelsX(screen, ButtonSize), toPixelsY(screen, ButtonSize));
        // The name is captured by value because the click comes after the loop's string is gone.
        connect(button, &QToolButton::clicked, this, [this, name] { explain(name); });
        cmdMain[static_cast<size_t>(index)] = button;
        commands->addWidget(button);
    }
    SpinQuery = new SpinButton(fraHelp);
    SpinQuery->setObjectName("SpinQuery");
    SpinQuery->setAccessibleName(tr("Single verse scroll"));
    SpinQuery->setFixedSize(toPixelsX(screen, 255), toPixelsY(screen, ButtonSize));
    connect(SpinQuery, &SpinButton::spinUp, this, [this] { explain("SpinQuery"); });
    connect(SpinQuery, &SpinButton::spinDown, this, [this] { explain("SpinQuery"); });
    commands->addSpacing(toPixelsX(screen, 120));
    commands->addWidget(SpinQuery);
    commands->addStretch();

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(toPixelsX(screen, 60));
    const std::array<std::pair<const char*, const char*>, 4> samples{
        {{QT_TR_NOOP("Entire Bible"), QT_TR_NOOP("Testament")},
         {QT_TR_NOOP("Genisis"), QT_TR_NOOP("Book")},
         {"1", QT_TR_NOOP("Chapter")},
         {"1", QT_TR_NOOP("Verse")}}};
    // Shares of the row's width: of 3 + 3 + 1 + 1 = 8 parts, the two boxes with names get three
    // each and the two with numbers one each.
    const std::array<int, 4> stretch{3, 3, 1, 1};
    for (size_t i = 0; i < Combo1.size(); ++i) {
        auto* box = new QComboBox(fraHelp);
        box->setObjectName(QString("Combo1(%1)").arg(i));
        const QString caption = tr(samples[i].second);
        box->setAccessibleName(caption);
        hiddenLabelFor(box, caption);
        box->setEditable(true);
        box->setEditText(tr(samples[i].first));
        box->installEventFilter(this);
        // The box and its inner line edit are separate objects, and eventFilter() accepts a focus
        // event from either. The line edit exists only once setEditable(true) has run, so that
        // call must stay above this one.
        box->lineEdit()->installEventFilter(this);
        Combo1[i] = box;
        boxes->addWidget(box, stretch[i]);
    }

    lblHelp = new QLabel(fraHelp);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setFrameShape(QFrame::Box);
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->setMargin(toPixelsX(screen, 60));
    QFont helpFont = font();
    helpFont.setFamily("Sans Serif");
    helpFont.setStyleHint(QFont::SansSerif);
    helpFont.setPointSize(12);
    lblHelp->setFont(helpFont);
    // Black text needs a light ground, whatever the desktop's colours.
    QPalette palette = lblHelp->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    lblHelp->setPalette(palette);
    lblHelp->setAutoFillBackground(true);
    // Four lines plus both margins are the floor from which fitEverySentence() measures, so the
    // font and the margin have to be set before this.
    lblHelp->setMinimumHeight(QFontMetrics(helpFont).lineSpacing() * 4 + 2 * lblHelp->margin());

    cmdClose = new QPushButton(tr("&Close"), fraHelp);
    cmdClose->setObjectName("cmdClose");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a sample box
    // would then press one of them.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmHelp::reject);
    cmdMoreHelp = new QPushButton(tr("More &Help"), fraHelp);
    cmdMoreHelp->setObjectName("cmdMoreHelp");
    cmdMoreHelp->setAutoDefault(false);
    connect(cmdMoreHelp, &QPushButton::clicked, this, &frmHelp::moreHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdMoreHelp);
    buttons->addWidget(cmdClose);
    // Tab goes through the buttons as they stand.
    setTabOrder(cmdMoreHelp, cmdClose);

    auto* inFrame = new QVBoxLayout(fraHelp);
    inFrame->addLayout(commands);
    inFrame->addLayout(boxes);
    inFrame->addWidget(lblHelp);
    inFrame->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(fraHelp);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // Comes after everything that affects the text's height or the command row's width. The label
    // gets the design width, or the row's if that is larger.
    fitEverySentence(std::max(toPixelsX(screen, 6300), commands->sizeHint().width()));
    adjustSize();
}

// Puts each sentence into the label in turn and keeps the largest height it asks for at this
// width. With a floor of 80 pixels and sentences needing 60, 100 and 75, the label is fixed at
// 100. The trial text is cleared at the end, so the dialog opens with an empty label.
void frmHelp::fitEverySentence(int width) {
    // A wrapped label asks for the size of its text; the window keeps one size, tall enough for
    // the longest sentence.
    lblHelp->setFixedWidth(width);
    int needed = lblHelp->minimumHeight();
    for (const QuickHelpText& entry : QuickHelpTexts) {
        lblHelp->setText(quickHelpText(entry.control));
        needed = std::max(needed, lblHelp->heightForWidth(width));
    }
    lblHelp->clear();
    lblHelp->setFixedHeight(needed);
}

void frmHelp::explain(const QString& control) { lblHelp->setText(quickHelpText(control)); }

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (QComboBox* box : Combo1)
            if (watched == box || watched == box->lineEdit()) explain(box->objectName());
    }
    return QDialog::eventFilter(watched, event);
}

// If the help file is not found, ShowHelpContents() has already told the user, and the dialog
// stays open. Otherwise close() leads through QDialog's close handling into reject().
void frmHelp::moreHelp() {
    if (ShowHelpContents(program_)) close();
}

void frmHelp::reject() {
    QDialog::reject();  // closes it, and so deletes it
    // Deletion on close waits for the event loop, so window_ can still be read here.
    window_.widget().raise();
    window_.widget().activateWindow();
}

}  // namespace quillora
