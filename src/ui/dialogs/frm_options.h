// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The options dialog: the fonts and colours of every kind of text, the page size and the index
// size, with a preview. It edits a copy of the preferences; OK puts the copy into force.
#include <QDialog>
#include <array>
#include <optional>

#include "option_choices.h"
#include "preferences.h"
#include "scoped_state.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QTextEdit;

namespace quillora {

class Program;
class ReadingWindow;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(Program& program, ReadingWindow& window);

    // Takes the copy, fills the controls from it and centres the dialog.
    void load();
    // The preview and the controls from the copy.
    void initialize();
    void selectTab(int tab);

    const Preferences& workingCopy() const { return copy_; }

    QTabWidget* tabOptions;
    std::array<QPushButton*, 8> cmdFontStyle{};  // 0: main text; 1 to 7: the query styles
    std::array<QPushButton*, 2> cmdcolor{};
    std::array<QPushButton*, QueryStyleCount> cmdQueryColor{};
    std::array<QPushButton*, 3> cmdNote{};
    QScrollBar* scrNumVerses;
    QLabel* lblNumVerses;
    QLabel* lblVersesShown;
    QScrollBar* scrIndex;
    QLabel* lblIndex;
    QLabel* lblPagesIndexed;
    QPushButton* cmdIndex;
    QLabel* lblIndexFont;
    QGroupBox* fraPreview;
    QTextEdit* txtPreview;
    QPlainTextEdit* txtNote;
    std::array<QPushButton*, 2> cdmOption{};
    QStatusBar* help;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    QWidget* createMainTab();
    QWidget* createQueryTab();
    QWidget* createNoteTab();
    QWidget* createGeneralTab();
    QPushButton* button(const QString& name, const QString& caption, const QString& hint);

    void chooseFont(TextStyle& style, StyleSet set);
    void chooseColor(ColorButton target, int queryStyle = 0);
    void showIndexFont();
    void versesChanged(int value);
    void pagesToIndexChanged(int value);
    void ok();
    void cancel();

    Program& program_;
    Preferences copy_;
    // OptionsDialogOpen, held from the load until the dialog closes however it closes, or goes
    // with the reading window while open.
    std::optional<FlagHeld> open_;
};

}  // namespace quillora
