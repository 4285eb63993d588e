// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The query dialog: up to seven texts with AND/OR between them, a scope and a book. OK narrows
// the reading window to the matching verses.
#include <QDialog>
#include <array>

#include "query_sql.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace quillora {

class Program;
class ReadingWindow;

class frmQuery : public QDialog {
    Q_OBJECT
public:
    frmQuery(Program& program, ReadingWindow& window);

    // The loading steps: the boxes from the kept terms, the scope from the main window's
    // testament box, centred on the screen.
    void load();

    void SetupQueryForm();
    void SetupOldQueryTexts();
    void RememberOldQuery();
    bool MakeSQLString();
    void DisplaySQLResults();

    // The form as the boxes show it.
    QueryForm form() const;

    QGroupBox* famBooks;
    QComboBox* cboScope;
    QGroupBox* famAuthor;
    QComboBox* cboBook;
    QGroupBox* famQuery;
    std::array<QLineEdit*, 7> txtQuery{};
    std::array<QComboBox*, 6> cboAndOr{};
    std::array<QPushButton*, 4> cmdQuery{};
    QStatusBar* help;
    QLabel* lblHelp;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void scopeChosen();
    void selectScope(int index);
    void ok();
    void showResults();
    void clearForm();
    void showHelp();
    void cancel();
    void backToMainWindow();

    Program& program_;
    ReadingWindow& window_;
};

}  // namespace quillora
