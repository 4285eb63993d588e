// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The help viewer's window: the help file with its contents beside it and links that work.
#include <QWidget>

class QKeyEvent;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillora {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows the file, an HTML document; a file that cannot be read is told in the window.
    void open(const QString& helpFile);
    // Goes back to the file's beginning, its contents selected.
    void showContents();
    const QString& shownFile() const { return shownFile_; }

    QTreeWidget* contents;
    QTextBrowser* browser;
    QToolButton* backButton;
    QToolButton* forwardButton;
    QToolButton* contentsButton;

protected:
    // Esc closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillContents();
    void goToHeading(QTreeWidgetItem* item);

    QString shownFile_;
};

}  // namespace quillora
