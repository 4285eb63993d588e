// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The progress window of long steps: start-up, a query, building the index.
#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;

namespace quillora {

class Screen;

class frmWorking : public QDialog {
    Q_OBJECT
public:
    explicit frmWorking(const Screen& screen, QWidget* parent = nullptr);

    QLabel* lblWorking;
    QProgressBar* pbWorking;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool closable_ = false;
    friend struct CloseWorking;
};

// Closes the window, which the user cannot close, and deletes it.
struct CloseWorking {
    void operator()(frmWorking* window) const;
};

// The one owner of a progress window: however the long step ends, the window goes with it.
using WorkingWindow = std::unique_ptr<frmWorking, CloseWorking>;

// Shows a new progress window, not modal.
WorkingWindow showWorking(const Screen& screen);

// Sets the bar and the label and repaints at once, since the caller keeps the processor busy.
void ShowProgress(frmWorking& window, const QString& text, int percent);

// Centres a window on the screen unless it is maximised.
void CenterForm(QWidget& window, const Screen& screen);

}  // namespace quillora
