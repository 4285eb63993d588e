#pragma once
// The progress window of long steps: start-up, a query, building the index.
#include <QDialog>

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
    friend void closeWorking(frmWorking*);
};

// Sets the bar and the label and repaints at once, since the caller keeps the processor busy.
void ShowProgress(frmWorking& window, const QString& text, int percent);

// Closes the window; the user cannot close it.
void closeWorking(frmWorking* window);

// Centres a window on the screen unless it is maximised.
void CenterForm(QWidget& window, const Screen& screen);

// Twips to pixels and back, with the screen's twips per pixel.
int toPixelsX(const Screen& screen, double twips);
int toPixelsY(const Screen& screen, double twips);
double toTwipsX(const Screen& screen, int pixels);
double toTwipsY(const Screen& screen, int pixels);

}  // namespace quillora
