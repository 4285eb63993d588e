#pragma once
// The seams as the real platform provides them.
#include <QPointer>
#include <QTextBrowser>

#include "seams.h"

namespace quillora {

class QtMessages : public Messages {
public:
    void show(const QString& text, MessageIcon icon) override;
    void showTitled(const QString& text, MessageIcon icon, const QString& title) override;
};

class QtScreen : public Screen {
public:
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double widthTwips() const override;
    double heightTwips() const override;
    ScreenArea availableAreaAt(double leftTwips, double topTwips) const override;
};

class QtCommonDialog : public CommonDialog {
public:
    std::optional<QFont> chooseFont(const QFont& preset, QWidget* parent) override;
    std::optional<QColor> chooseColor(QWidget* parent) override;
    bool setUpPrinter(QPrinter& printer, bool hasSelection, QWidget* parent) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& folder, const QString& filter,
                                          QWidget* parent) override;

private:
    QColor lastColor_ = Qt::white;
};

// A small window of ours that shows the help file's text.
class QtHelpViewer : public HelpViewer {
public:
    ~QtHelpViewer() override;
    void showContents(const QString& helpFile) override;
    void quit(const QString& helpFile) override;

private:
    QPointer<QTextBrowser> window_;
    QString shownFile_;
};

}  // namespace quillora
