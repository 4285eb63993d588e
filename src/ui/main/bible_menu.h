#pragma once
// The reading window's "Change Bible" menu: the translation switch and its aftermath on the page,
// the caption, the check marks and the navigation boxes.
#include <QObject>
#include <array>

class QAction;
class QComboBox;
class QMenu;
class QWidget;

namespace quillora {

class Program;
class PageView;
class Navigation;
class NotePane;

struct BibleMenuControls {
    QWidget& window;
    const std::array<QAction*, 9>& entries;
    std::array<QComboBox*, 4> boxes;  // testament, book, chapter, verse
};

class BibleMenu : public QObject {
    Q_OBJECT
public:
    BibleMenu(Program& program, const BibleMenuControls& controls, PageView& page, Navigation& navigation,
              NotePane& notePane);

    // Menu entry k chosen.
    void mnuBible_Click(int entry);

private:
    Program& program_;
    BibleMenuControls c_;
    PageView& page_;
    Navigation& navigation_;
    NotePane& notePane_;
};

}  // namespace quillora
