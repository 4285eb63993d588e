// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_index.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>

#include "error_text.h"
#include "frm_working.h"
#include "keep_in_front.h"
#include "program.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "screen_units.h"
#include "settings.h"
#include "text_styles.h"

namespace quillora {

namespace {
constexpr qint64 ProgressFrameMs = 16;
}

frmIndex::frmIndex(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program_(program),
      window_(window) {
    setObjectName("frmIndex");
    setWindowTitle(tr("Index of Found Items"));
    setAttribute(Qt::WA_DeleteOnClose);

    lstIndex = new QListWidget(this);
    lstIndex->setObjectName("lstIndex");
    lstIndex->setAccessibleName(tr("Found items"));
    lstIndex->setUniformItemSizes(true);
    connect(lstIndex, &QListWidget::itemSelectionChanged, this, &frmIndex::showChosenLine);
    connect(lstIndex, &QListWidget::itemClicked, this, &frmIndex::showChosenLine);
    connect(lstIndex, &QListWidget::itemDoubleClicked, this, &frmIndex::goToChosen);

    txtIndex = new QPlainTextEdit(this);
    txtIndex->setObjectName("txtIndex");
    txtIndex->setAccessibleName(tr("Verse text"));
    // Shown to be read: typing changes nothing, selecting and copying still work.
    txtIndex->setReadOnly(true);
    txtIndex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = txtIndex->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(128, 128, 255));
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    txtIndex->setPalette(palette);
    txtIndex->hide();

    CmdIndex[0] = new QPushButton(tr("Exit"), this);
    CmdIndex[1] = new QPushButton(tr("Go To 'This' Verse"), this);
    for (size_t i = 0; i < CmdIndex.size(); ++i) {
        CmdIndex[i]->setObjectName(QString("CmdIndex(%1)").arg(i));
        // Enter presses the button that has the focus, and the default one from anywhere else.
        CmdIndex[i]->setAutoDefault(true);
    }
    CmdIndex[1]->setDefault(true);
    connect(CmdIndex[0], &QPushButton::clicked, this, &frmIndex::exit);
    connect(CmdIndex[1], &QPushButton::clicked, this, &frmIndex::goToChosen);

    statHelp = new QStatusBar(this);
    statHelp->setObjectName("statHelp");
    statHelp->setSizeGripEnabled(false);
    statHelp->showMessage(
        tr("Double click on item you wish to see. Choose the TOOLS|OPTIONS menu to change preferences."));

    setTabOrder(lstIndex, CmdIndex[1]);
    setTabOrder(CmdIndex[1], CmdIndex[0]);
    setTabOrder(CmdIndex[0], txtIndex);
}

void frmIndex::load() {
    window_.widget().hide();
    const QFont font = styleFont(program_.prefs.IndexStyle);
    lstIndex->setFont(font);
    txtIndex->setFont(font);
    GetData();
    setWindowState(Qt::WindowMaximized);
    // Until the window manager maximises it, the window covers what the screen offers.
    const Screen& screen = program_.screen;
    const ScreenArea area = screen.availableAreaAt(0, 0);
    setGeometry(toPixelsX(screen, area.left), toPixelsY(screen, area.top), toPixelsX(screen, area.width),
                toPixelsY(screen, area.height));
    show();
    raise();
    activateWindow();
    lstIndex->setFocus();
}

void frmIndex::layOut() {
    // The controls are placed from the screen's edges; the window's own size stands in
    // for the screen, so a panel or a task bar never covers the buttons.
    const Screen& screen = program_.screen;
    const double X = screen.twipsPerPixelX();
    const double Y = std::round(screen.twipsPerPixelY());
    const double width = toTwipsX(screen, this->width());
    const double height = toTwipsY(screen, this->height());
    const double listLeft = 120, listTop = 240;

    const QSize exitSize = CmdIndex[0]->sizeHint().expandedTo(QSize(toPixelsX(screen, 1200), 0));
    const QSize goToSize = CmdIndex[1]->sizeHint();
    const double exitWidth = toTwipsX(screen, exitSize.width());
    const double goToWidth = toTwipsX(screen, goToSize.width());
    const double exitLeft = width - exitWidth - 10 * X;
    const double buttonTop = height - 80 * Y;
    const double goToLeft = exitLeft - goToWidth - 100;
    CmdIndex[0]->setGeometry(toPixelsX(screen, exitLeft), toPixelsY(screen, buttonTop), exitSize.width(),
                             exitSize.height());
    CmdIndex[1]->setGeometry(toPixelsX(screen, goToLeft), toPixelsY(screen, buttonTop), goToSize.width(),
                             goToSize.height());

    // The list ends above the buttons rather than behind them.
    const double listWidth = width - 20 * X;
    const double listHeight = std::max(0.0, buttonTop - 6 * Y - listTop);
    lstIndex->setGeometry(toPixelsX(screen, listLeft), toPixelsY(screen, listTop), toPixelsX(screen, listWidth),
                          toPixelsY(screen, listHeight));

    const double boxWidth = width * 0.35;
    const double boxHeight = height * 0.2;
    txtIndex->setGeometry(toPixelsX(screen, listLeft + listWidth - boxWidth - 270),
                          toPixelsY(screen, buttonTop - boxHeight - 5 * Y), toPixelsX(screen, boxWidth),
                          toPixelsY(screen, boxHeight));

    const int statusHeight = statHelp->sizeHint().height();
    statHelp->setGeometry(0, this->height() - statusHeight, this->width(), statusHeight);
}

void frmIndex::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

void frmIndex::GetData() {
    WorkingWindow working = showWorking(program_.screen);
    ShowProgress(*working, tr("Now building index"), 0);
    QCoreApplication::processEvents();
    BusyPointer busy;
    program_.prefs.NumIndexItems = correctedIndexSize(program_.prefs.NumIndexItems);
    const long long total = std::stoll(program_.TotalVerses);
    IndexItems items;
    try {
        // The window is painted at most once a frame: a paint for every line would cost more than
        // the line, and nobody sees a change that lasts less than a frame.
        QElapsedTimer sinceShown;
        sinceShown.start();
        buildIndex(program_.MainRecordset, program_.prefs.NumIndexItems, items, [&](long long id) {
            if (sinceShown.elapsed() >= ProgressFrameMs) {
                ShowProgress(*working, tr("Adding Item: %1").arg(id), indexProgress(id, total));
                sinceShown.restart();
            }
            QCoreApplication::processEvents();
        });
    } catch (const std::exception&) {
        working.reset();
        busy.release();
        program_.messages.show(tr("There was a problem creating the Index."), MessageIcon::Information);
    }
    IndexEntries = std::move(items.entries);
    lstIndex->addItems(items.lines);
    working.reset();
}

void frmIndex::showChosenLine() {
    const QList<QListWidgetItem*> chosen = lstIndex->selectedItems();
    if (chosen.isEmpty()) return;
    txtIndex->setPlainText(chosen.front()->text());
    txtIndex->show();
}

void frmIndex::goToChosen() {
    const QList<QListWidgetItem*> chosen = lstIndex->selectedItems();
    const int row = chosen.isEmpty() ? -1 : lstIndex->row(chosen.front());
    if (row < 0 || row >= static_cast<int>(IndexEntries.size())) {
        program_.messages.show(tr("Please click on the verse you would like to go to first."),
                               MessageIcon::Information);
        return;
    }
    const IndexEntry& entry = IndexEntries[static_cast<size_t>(row)];
    try {
        Recordset& records = program_.MainRecordset;
        // A query result has no index to seek on: its entry is found by its ID, whatever the
        // query flag says.
        if (records.kind() == Recordset::Kind::Dynaset) records.findFirst("ID =" + std::to_string(entry.ID));
        else
            records.seek("=", static_cast<double>(entry.book), static_cast<double>(entry.chapter),
                         static_cast<double>(entry.verse));
        if (records.noMatch()) {
            tellGoToFailure(tr("The verse is no longer in the open translation."));
            return;
        }
        window_.UpDateBibleText();
        window_.widget().show();
        window_.SyncNavigationBoxes();
        wentToEntry_ = true;
        closeWindow();
    } catch (const std::exception& error) {
        tellGoToFailure(errorText(error));
    }
}

void frmIndex::tellGoToFailure(const QString& why) {
    program_.messages.show(tr("Error in Getting Index Item: \n\n%1").arg(why));
}

void frmIndex::exit() { closeWindow(); }

void frmIndex::closeWindow() {
    if (closing_ || closeQueued_) return;
    closeQueued_ = true;
    // The double click, key or button that asked for it is still being delivered to a control of
    // this window, and a closed window deletes itself: it closes once that event has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void frmIndex::reject() { exit(); }

void frmIndex::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closing_) return;
    closing_ = true;
    hide();
    // Exit, Esc and the window manager's close button alike: the page is drawn again where the
    // building left the record set, so that the note pane stands on the verse its label names.
    // Go To has drawn its verse already.
    if (!wentToEntry_) {
        ignoringErrors([&] { window_.UpDateBibleText(); });
        ignoringErrors([&] { window_.SyncNavigationBoxes(); });
    }
    // The reading window never stays hidden, and the dialogs open over it stay over it.
    QWidget& window = window_.widget();
    window.show();
    window.activateWindow();
    raiseDialogsOnceActive(window);
}

}  // namespace quillora
