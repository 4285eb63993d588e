#pragma once
// The study note of the current verse, stored in the translation file at every key release.
#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace quillora {

class Program;
class frmMain;

// The text stored for the pane's text: blanks only (or nothing) is stored as one blank.
std::string storedNoteText(const QString& paneText);

class NotePane : public QObject {
    Q_OBJECT
public:
    NotePane(Program& program, frmMain& window);

    // Stores the pane's text in the current record; a failure is told in a message box and the
    // typed text stays in the pane.
    void WriteNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    frmMain& window_;
    // The verse (ID) whose failed write was told. A message box closes on a key's press and the
    // release comes back to the pane, so telling every failure would reopen the box for ever.
    std::optional<long long> failureTold_;
};

}  // namespace quillora
