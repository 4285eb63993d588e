// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The list of the Bibles this machine holds, from which a translation file is made: at a start
// that found no file, and from the "Change Bible" menu for a file of one of its entries.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "frm_working.h"
#include "importer_run.h"
#include "installed_bibles.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace quillora {

class Program;

class frmAddTranslation : public QDialog {
    Q_OBJECT
public:
    enum class Purpose {
        FirstFile,  // no file yet: the entry follows from the Bible chosen
        AddFile,    // the user chooses the entry too
    };
    frmAddTranslation(Program& program, Purpose purpose, std::vector<InstalledBible> bibles, QWidget* parent = nullptr);

    // Given the file made under a temporary name beside its place, and its entry: puts it in
    // place, or tells why not and removes it. True closes the dialog.
    std::function<bool(int entry, const std::string& made)> placeFile;

    QLabel* lblBibles;
    QTreeWidget* lstBibles;  // name, language, size
    QLabel* lblEntries;
    QListWidget* lstEntries;  // the four entries that take a file; hidden for a first file
    QPushButton* cmdArchive;
    QPushButton* cmdMake;
    QPushButton* cmdCancel;

    // The entries again, as their files are now.
    void showEntries();
    bool importing() const { return importer_.running(); }

protected:
    // Esc and the close button: Cancel, which first stops an import under way.
    void reject() override;

private:
    void makeChosen();
    void makeFromArchive();
    int chosenEntry(BibleSource source) const;
    // Asks before a file takes the place of one with notes; false on No.
    bool mayTakePlaceOf(int entry);
    void startImport(const QString& name, int entry, const std::vector<std::string>& arguments, const std::string& made);
    void importEnded(bool succeeded, const QString& message);
    void enableChoices(bool enabled);
    QString progressText() const;

    Program& program_;
    Purpose purpose_;
    std::vector<InstalledBible> bibles_;
    ImporterRun importer_;
    WorkingWindow working_;
    QString making_;
    int entry_ = 0;
    std::string made_;
    bool proposing_ = false;    // the entry list is set from code
    bool entryChosen_ = false;  // the user chose an entry: the Bibles propose none any more
};

}  // namespace quillora
