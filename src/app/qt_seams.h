// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The seams as the real platform provides them.
#include <QPointer>

#include "help_window.h"
#include "seams.h"

namespace quillora {

class QtMessages : public Messages {
public:
    void show(const QString& text, MessageIcon icon) override;
    void showTitled(const QString& text, MessageIcon icon, const QString& title) override;
    bool ask(const QString& text, MessageIcon icon) override;
};

class QtScreen : public Screen {
public:
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double widthTwips() const override;
    double heightTwips() const override;
    ScreenArea availableAreaAt(double leftTwips, double topTwips) const override;
};

// The style name of the installed face that shows the font: "Book" for an upright DejaVu Sans.
// Empty when the family has none.
QString faceStyleName(const QFont& font);

class QtCommonDialog : public CommonDialog {
public:
    std::optional<QFont> chooseFont(const QFont& preset, QWidget* parent) override;
    std::optional<QColor> chooseColor(QWidget* parent) override;
    bool setUpPrinter(QPrinter& printer, bool hasSelection, QWidget* parent) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& folder, const QString& filter,
                                          QWidget* parent) override;
    std::optional<QString> chooseOpenFile(const QString& title, const QString& folder, const QString& filter,
                                          QWidget* parent) override;

private:
    QColor lastColor_ = Qt::white;
};



// A window of ours that shows the help file with its contents and links.
class QtHelpViewer : public HelpViewer {
public:
    ~QtHelpViewer() override;
    void showContents(const QString& helpFile) override;
    void quit(const QString& helpFile) override;
    // The window while it is open.
    HelpWindow* window() const { return window_; }

private:
    QPointer<HelpWindow> window_;
    QString loadedFile_;
    qint64 loadedStamp_ = 0;
};

}  // namespace quillora
