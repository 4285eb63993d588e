// SPDX-License-Identifier: GPL-2.0-or-later
#include "help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

namespace quillora {

namespace {
constexpr int BlockRole = Qt::UserRole;

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& name, QStyle::StandardPixmap picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
}  // namespace

HelpWindow::HelpWindow() {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Quillora Help"));
    // On a small screen, most of it: the rest is for a window manager's frame.
    const QSize wanted(920, 720);
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(screen ? wanted.boundedTo(screen->availableGeometry().size() * 9 / 10) : wanted);
    // It stands for the desktop's own help viewer, which is no window of the program: the windows
    // that come back in front when another window of the program becomes active leave it alone.
    setProperty("keepsInFront", true);

    backButton = toolButton(this, tr("&Back"), "backButton", QStyle::SP_ArrowBack);
    forwardButton = toolButton(this, tr("&Forward"), "forwardButton", QStyle::SP_ArrowForward);
    contentsButton = toolButton(this, tr("&Contents"), "contentsButton", QStyle::SP_FileDialogContentsView);
    auto* bar = new QHBoxLayout;
    bar->addWidget(contentsButton);
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addStretch();

    contents = new QTreeWidget;
    contents->setObjectName("contents");
    contents->setHeaderLabel(tr("Contents"));
    contents->setAccessibleName(tr("Contents"));
    contents->setRootIsDecorated(true);
    browser = new QTextBrowser;
    browser->setObjectName("browser");
    browser->setAccessibleName(tr("Help text"));
    // Links to a web page or an address go to the desktop's own programs.
    browser->setOpenExternalLinks(true);
    browser->setOpenLinks(true);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(contents);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 670});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(contentsButton, &QToolButton::clicked, this, &HelpWindow::showContents);
    connect(contents, &QTreeWidget::itemActivated, this, &HelpWindow::goToHeading);
    connect(contents, &QTreeWidget::itemClicked, this, &HelpWindow::goToHeading);
}

void HelpWindow::open(const QString& helpFile) {
    shownFile_ = helpFile;
    browser->clearHistory();
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        browser->setPlainText(tr("The help file %1 cannot be read: %2").arg(helpFile, file.errorString()));
    } else {
        file.close();
        // The file's name does not say it is HTML; its links and pictures are found beside it.
        browser->setSource(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()), QTextDocument::HtmlResource);
    }
    fillContents();
}

void HelpWindow::fillContents() {
    contents->clear();
    // The headings of the document, each under the nearest heading of a higher rank before it.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString title = block.text().simplified();
        if (level <= 0 || title.isEmpty()) continue;
        while (!open.empty() && open.back().first >= level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(contents) : new QTreeWidgetItem(open.back().second);
        item->setText(0, title);
        item->setData(0, BlockRole, block.position());
        open.emplace_back(level, item);
    }
    contents->expandAll();
}

void HelpWindow::goToHeading(QTreeWidgetItem* item) {
    if (!item) return;
    const QTextBlock block = browser->document()->findBlock(item->data(0, BlockRole).toInt());
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    browser->setTextCursor(cursor);
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(block);
    browser->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // The keys the contents and the text leave unused come up to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showContents() {
    // A link may have led to another file; the contents are those of the help file.
    const QUrl helpFile = QUrl::fromLocalFile(QFileInfo(shownFile_).absoluteFilePath());
    if (!shownFile_.isEmpty() && browser->source().adjusted(QUrl::RemoveFragment) != helpFile) open(shownFile_);
    browser->verticalScrollBar()->setValue(0);
    browser->moveCursor(QTextCursor::Start);
    if (QTreeWidgetItem* first = contents->topLevelItem(0)) contents->setCurrentItem(first);
}

}  // namespace quillora
