// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Draws the page, the caption and the note pane from the shared record set.
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page_text.h"

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QTextEdit;
class QWidget;

namespace quillora {

class Program;
class MainLayout;
class Navigation;
class NotePane;

// The controls the page is drawn into.
struct PageControls {
    QWidget& window;  // its caption
    QTextEdit& page;
    QPlainTextEdit& note;
    QComboBox& bookBox;
    QComboBox& verseBox;
    QScrollBar& bookScroll;
    const std::array<QAction*, 9>& bibleMenu;
};

class PageView : public QObject {
    Q_OBJECT
public:
    PageView(Program& program, const PageControls& controls, NotePane& notePane);

    void UpDateBibleText();
    // The same, with colour run on the new text after the query highlighting and before the
    // page is laid out, so that the page is laid out once with both.
    void UpDateBibleText(const std::function<void()>& colour);
    // While the window loads, a page nobody sees would be drawn several times over: between
    // holdDrawing() and drawHeld() a draw is only noted (the record set still gets its first
    // record where it has no current one, as a draw would give it), and drawHeld() draws once.
    void holdDrawing();
    void drawHeld();
    // Fills the boxes and lays out the window once, as the window loads.
    void Screensetup(MainLayout& layout, Navigation& navigation);
    void UpdateMenu();
    // Marks the verses of the page that have a note, as the file holds them now: after a draw,
    // and after a note was stored from the note pane.
    void markNotedVerses();

    // The current verse's reference; without a current verse the record set goes to its first
    // record and the page is drawn from there, so the caller always gets a reference.
    std::string ReferenceText();
    // "Quillora <translation> [<reference>]": the caption without its trailing blank or hint.
    QString captionBase();

    // Run after the page is drawn: the query highlighting comes here.
    std::function<void()> afterDraw;
    // The main style's format, as FormatText last applied it; the next pages are drawn in it.
    std::optional<QTextCharFormat> pageFormat;

signals:
    // The page holds the first record: the book scroll bar goes to its minimum.
    void reachedFirstRecord();

private:
    Program& program_;
    PageControls c_;
    NotePane& notePane_;
    std::vector<PageLine> lines_;  // the page's verses, as last drawn
    bool repairing_ = false;
    bool held_ = false;
    bool drawNoted_ = false;
};

}  // namespace quillora
