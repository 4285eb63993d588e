// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Stand-ins for the platform seams: they record what the program asked for and return at once.
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "seams.h"

namespace quillora {

class FakeMessages : public Messages {
public:
    void show(const QString& text, MessageIcon icon = MessageIcon::None) override;
    void showTitled(const QString& text, MessageIcon icon, const QString& title) override;
    std::vector<std::pair<QString, MessageIcon>> shown;
    // The messages shown under a title of their own: (text, title). They are in shown too.
    std::vector<std::pair<QString, QString>> titled;
    // Questions are answered from answers, in order, No once none is left; each is kept in asked
    // (and not in shown).
    bool ask(const QString& text, MessageIcon icon) override;
    std::deque<bool> answers;
    std::vector<QString> asked;
    // Runs while a message is shown, after it is recorded: a test looks at the window then, or
    // throws as a failing platform would.
    std::function<void(const QString& text)> whileShown;
};

// 15 twips per pixel and a 1280 x 1024 pixel screen, all of it available wherever one asks,
// unless a test sets other numbers.
class FakeScreen : public Screen {
public:
    double twipsPerPixelX() const override { return twipsPerPixel; }
    double twipsPerPixelY() const override { return twipsPerPixel; }
    double widthTwips() const override { return widthPixels * twipsPerPixel; }
    double heightTwips() const override { return heightPixels * twipsPerPixel; }
    ScreenArea availableAreaAt(double, double) const override {
        return {leftPixels * twipsPerPixel, topPixels * twipsPerPixel, widthTwips(), heightTwips()};
    }

    double twipsPerPixel = 15;
    double widthPixels = 1280;
    double heightPixels = 1024;
    double leftPixels = 0;
    double topPixels = 0;
};

class FakeHelpViewer : public HelpViewer {
public:
    struct Call {
        QString what;  // "showContents" or "quit"
        QString helpFile;
    };
    void showContents(const QString& helpFile) override;
    void quit(const QString& helpFile) override;
    std::vector<Call> calls;
};

// Answers each dialog with what the test queued, in order; with nothing queued, Cancel.
class FakeCommonDialog : public CommonDialog {
public:
    std::optional<QFont> chooseFont(const QFont& preset, QWidget* parent) override;
    std::optional<QColor> chooseColor(QWidget* parent) override;
    bool setUpPrinter(QPrinter& printer, bool hasSelection, QWidget* parent) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& folder, const QString& filter,
                                          QWidget* parent) override;
    std::optional<QString> chooseOpenFile(const QString& title, const QString& folder, const QString& filter,
                                          QWidget* parent) override;

    std::deque<std::optional<QFont>> fonts;
    // When set, answers every font dialog in place of the queue: OK on what it opened on, say.
    std::function<std::optional<QFont>(const QFont& preset)> fontDialog;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<std::optional<QString>> openFiles;
    // Sets the printer up as the user would (a PDF file, a selection); false stands for Cancel.
    std::function<bool(QPrinter& printer, bool hasSelection)> printer;

    std::vector<QFont> fontPresets;  // what each font dialog was opened on
    struct SaveRequest {
        QString title;
        QString folder;
        QString filter;
    };
    std::vector<SaveRequest> saveRequests;
    std::vector<SaveRequest> openRequests;  // title, folder and filter of each open dialog
    std::vector<bool> printRequests;  // whether each print dialog was offered a selection
};

}  // namespace quillora
