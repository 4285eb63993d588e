// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The reading window. It holds the controls and wires the concerns; each concern lives in a
// small object of its own file.
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "reading_window.h"
#include "reading_window_parts.h"
#include "window_placement.h"

namespace quillora {

class Program;

// The parts are a private base: C++ destroys a base after the members and before the bases declared
// before it, so the concerns go, in the reverse order of their making, before the window's base
// class deletes the controls.
class frmMain : public QMainWindow, public ReadingWindow, private ReadingWindowParts {
    Q_OBJECT
public:
    explicit frmMain(Program& program);
    ~frmMain() override;

    // The window's load sequence, behind the progress window. False when no translation file
    // exists anywhere: the program must end.
    bool load();
    // The progress window of the load is shown once the load has taken this long: a quick start
    // is over before the window could be seen.
    std::chrono::milliseconds progressAfter{150};
    // Asked by the load when no translation file exists: makes one and says whether it did.
    // Unset, the load ends with its two messages.
    std::function<bool()> makeFirstTranslation;

    // The window shown as a run starts: the focus in the find box, the testament box on "Both".
    // afterFirstPaint runs once the first page is on the screen.
    void showForReading(std::function<void()> afterFirstPaint);

    void showQueryForm() override;
    void showAdvancedFind();
    void showCompareForm();
    void showIndex();
    // The box in which the reader types a reference to go to.
    void showGoTo();

    // The bookmark entries of the "&Favorite Bookmarks" menu, made anew from BookmarkTable.
    void CreateMenu();
    // Opens on its own first tab unless a tab is chosen; open already, it comes to the front.
    void showOptions(int tab = -1);
    // Changed text styles or page size: the page styled and drawn again, keeping its text in the
    // new style when it cannot be drawn.
    void restyle();

    // What the other windows may ask of this one.
    void UpDateBibleText() override;
    void UpDateBibleText(const std::function<void(QTextEdit& page)>& colour) override;
    void SyncNavigationBoxes() override;
    void FormatText() override;
    void MainFormResize() override;
    void showPlaceInBoxes(const VersePlace& place) override;
    VersePlace placeInBoxes() const override;
    std::string ReferenceText() override;
    void resetBookScrollBar() override;
    void enableNavigationBoxes(bool enabled) override;
    int testament() const override;
    void setTestamentSilently(int entry) override;
    QString findText() const override;
    void HighlightFindButton() override;
    void bringBack() override;
    QWidget& widget() override { return *this; }

    // The tests drive the controls as a user does and look into the concerns; they find them here.
    friend ReadingWindowParts& partsOf(frmMain& window) { return window; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void ApplyWindowPlacement();
    // What SaveSettings stores for this window.
    WindowPlacement placementToStore() const;

    Program& program_;
    QRect placedAtStart_;  // where ApplyWindowPlacement put the window, in pixels
    bool closed_ = false;
};

}  // namespace quillora
