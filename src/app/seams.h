// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the platform does for the program, behind small interfaces, so that tests run without a
// display and without blocking message boxes.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace quillora {

enum class MessageIcon { None, Critical, Exclamation, Information };

// A modal message box with the title "Quillora" and an OK button.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(const QString& text, MessageIcon icon = MessageIcon::None) = 0;
    // The same box under a title of its own instead of the application's.
    virtual void showTitled(const QString& text, MessageIcon icon, const QString& title) {
        (void)title;
        show(text, icon);
    }
    // A modal question with Yes and No, No the default; true for Yes.
    virtual bool ask(const QString& text, MessageIcon icon) = 0;
};

// A part of the desktop in twips.
struct ScreenArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Screen size and twips per pixel (1440 / logical DPI).
class Screen {
public:
    virtual ~Screen() = default;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // What windows may cover (without panels and task bars) of the screen that holds the point,
    // or of the main screen when none does.
    virtual ScreenArea availableAreaAt(double leftTwips, double topTwips) const = 0;
};

// Shows the help file and can be told that the program no longer needs it.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const QString& helpFile) = 0;
    virtual void quit(const QString& helpFile) = 0;
};

// The common dialogs: font, colour, print, save-as and open. Each answers nothing when the user
// cancels, so a cancel is never mistaken for a choice.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;
    virtual std::optional<QFont> chooseFont(const QFont& preset, QWidget* parent) = 0;
    // Opens on the colour chosen last, as one dialog kept for the whole run does.
    virtual std::optional<QColor> chooseColor(QWidget* parent) = 0;
    // Sets the printer up as the user chooses; false on Cancel. With a selection, the dialog
    // offers to print the selection alone.
    virtual bool setUpPrinter(QPrinter& printer, bool hasSelection, QWidget* parent) = 0;
    // Asks before replacing a file that exists.
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& folder,
                                                  const QString& filter, QWidget* parent) = 0;
    // A file that exists, to read.
    virtual std::optional<QString> chooseOpenFile(const QString& title, const QString& folder,
                                                  const QString& filter, QWidget* parent) = 0;
};

}  // namespace quillora
