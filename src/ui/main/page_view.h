#pragma once
// Draws the page, the caption and the note pane from the shared record set.
#include <QString>
#include <QTextCharFormat>
#include <functional>
#include <optional>
#include <string>

namespace quillora {

class Program;
class frmMain;

class PageView {
public:
    PageView(Program& program, frmMain& window);

    void UpDateBibleText();
    void Screensetup();
    void UpdateMenu();

    // The current verse's reference; without a current verse the record set goes to its first
    // record and the page is drawn from there, so the caller always gets a reference.
    std::string ReferenceText();
    // "Quillora <translation> [<reference>]": the caption without its trailing blank or hint.
    QString captionBase();

    // Run after the page is drawn: the query highlighting comes here.
    std::function<void()> afterDraw;
    // The main style's format, as FormatText last applied it; the next pages are drawn in it.
    std::optional<QTextCharFormat> pageFormat;

private:
    Program& program_;
    frmMain& window_;
    bool repairing_ = false;
};

}  // namespace quillora
