// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The find box: the next or previous verse whose text contains the typed text.
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class QLineEdit;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quillora {

class Program;
class PageView;
class Navigation;

// The first part of the page the find text matches, by the rules its find follows (letter case,
// marks and accents, pattern characters), as [begin, end) positions; nothing without a match.
std::optional<std::pair<int, int>> findInPage(const QString& pageText, const QString& findText);
// Selects the first occurrence of the find box's text on the page.
void HighlightFindButton(const QLineEdit& findBox, QTextEdit& page);

// The controls the finder works on.
struct FinderControls {
    QWidget& window;  // its caption
    QLineEdit& findBox;
    QTextEdit& page;
    QToolButton& findNext;  // Enter in the find box presses it
};

class Finder : public QObject {
    Q_OBJECT
public:
    Finder(Program& program, const FinderControls& controls, PageView& page, Navigation& navigation);

    void FindNextButton();
    void FindPreviousButton();
    void HighlightFindButton();

    // The commands of the Find next and Find previous buttons.
    void findNextCommand();
    void findPreviousCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool forward);

    Program& program_;
    FinderControls c_;
    PageView& page_;
    Navigation& navigation_;
};

}  // namespace quillora
