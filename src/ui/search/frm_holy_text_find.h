// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The advanced find: up to three texts joined by AND or OR, optionally within one book, found
// first, next or previous in the whole text while the dialog stays open beside the reading.
#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "advanced_find.h"
#include "verse_place.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quillora {

class Program;
class ReadingWindow;

class frmHolyTextFind : public QDialog {
    Q_OBJECT
public:
    // The buttons by their numbers.
    enum Button { FindFirst = 0, Close = 1, Advanced = 2, FindNext = 3, FindPrevious = 4 };

    frmHolyTextFind(Program& program, ReadingWindow& window);

    // The loading steps: placed at the lower right, the boxes filled, MainRecordset in FindMode
    // on the verse being read.
    void load();

    void press(Button button);
    void MakeSQL();
    // After a find: a miss told, the boxes held still, the texts kept for the colouring.
    void DoSearch(bool found);
    void DoColor(QTextEdit& page);

    // The form as the boxes show it, and the criteria MakeSQL built last.
    AdvancedFindForm form() const;
    const std::string& criteria() const { return criteria_; }

    std::array<QPushButton*, 5> cmdHolyTextFind{};
    QGroupBox* fraFind;
    std::array<QLineEdit*, 3> txtFind{};
    std::array<QComboBox*, 2> cboAndOr{};
    std::array<QLabel*, 3> lblFindWhat{};  // only 2 is used
    QComboBox* cboBook;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // The dialog's own caption, which a hint replaces while the pointer is over its button.
    QString caption() const;
    void showHint(const QString& caption);
    void rememberPlace();
    void showFound();
    void closeDialog();

    Program& program_;
    ReadingWindow& window_;
    std::string criteria_;
    int testament_ = 0;
    std::optional<VersePlace> place_;  // the verse last found, or the verse being read
};

}  // namespace quillora
