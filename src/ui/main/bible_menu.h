// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window's "Change Bible" menu: the translation switch and its aftermath on the page,
// the caption, the check marks and the navigation boxes.
#include <QObject>
#include <QPointer>
#include <array>
#include <string>

class QAction;
class QComboBox;
class QMenu;
class QWidget;

namespace quillora {

class Program;
class PageView;
class Navigation;
class NotePane;
class frmAddTranslation;

struct BibleMenuControls {
    QWidget& window;
    const std::array<QAction*, 9>& entries;
    QAction& addTranslation;
    std::array<QComboBox*, 4> boxes;  // testament, book, chapter, verse
};

class BibleMenu : public QObject {
    Q_OBJECT
public:
    BibleMenu(Program& program, const BibleMenuControls& controls, PageView& page, Navigation& navigation,
              NotePane& notePane);

    // Menu entry k chosen.
    void mnuBible_Click(int entry);
    // "Add Translation...": the list of the Bibles of this machine; open already, it comes to the front.
    void showAddTranslation();
    // A file made for entry under a temporary name takes the entry's place, the file there kept
    // under a dated name, and the window switches to it. False, after telling why, when it
    // could not: the made file is gone then and the window reads what it read.
    bool placeNewFile(int entry, const std::string& made);
    QPointer<frmAddTranslation> addTranslation;

private:
    // The notes of the file that gave way go into the file made in its place, by reference.
    void carryNotesOfKeptFile(const std::string& kept, const std::string& made);

    Program& program_;
    BibleMenuControls c_;
    PageView& page_;
    Navigation& navigation_;
    NotePane& notePane_;
};

}  // namespace quillora
