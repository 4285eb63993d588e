#pragma once
// The advanced find: up to three texts joined by AND or OR, optionally within one book, found
// first, next or previous in the whole text while the dialog stays open beside the reading.
#include <QDialog>
#include <array>
#include <string>

#include "advanced_find.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillora {

class Program;
class frmMain;

class frmHolyTextFind : public QDialog {
    Q_OBJECT
public:
    // The buttons by their numbers.
    enum Button { FindFirst = 0, Close = 1, Advanced = 2, FindNext = 3, FindPrevious = 4 };

    explicit frmHolyTextFind(frmMain& main);

    // The loading steps: placed at the lower right, the boxes filled, MainRecordset in FindMode
    // on the verse being read.
    void load();

    void press(Button button);
    void MakeSQL();
    void DoSearch();
    void DoColor();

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
    void showHint(const QString& caption);
    void rememberPlace();
    bool inFindMode();
    void showFound();
    void closeDialog();

    frmMain& main_;
    Program& program_;
    std::string criteria_;
    int testament_ = 0;
    long long book_ = 0, chapter_ = 0, verse_ = 0;
};

}  // namespace quillora
