// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window on the small Bible, with a query to run and the File menu's commands.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "../ui/reading_window.h"
#include "frm_query.h"

// Failures show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quillora::test {

class OutputWindowTest : public ReadingWindowTest {
protected:
    // Runs a query for one text through the query dialog.
    void query(const QString& text) {
        ui().cmdMain[5]->click();
        QCoreApplication::processEvents();
        frmQuery* dialog = ui().queryForm;
        ASSERT_TRUE(dialog);
        dialog->txtQuery[0]->setText(text);
        dialog->cmdQuery[0]->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.program->QueryActive);
    }

    void exportPage() { ui().mnuFile[2]->trigger(); }

    std::vector<std::pair<QString, MessageIcon>>& messages() { return t.messages.shown; }
};

}  // namespace quillora::test
