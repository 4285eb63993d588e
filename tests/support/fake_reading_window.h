// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A reading window that records what a dialog asks of it, so that a dialog is driven without the
// real one: its page is a text box the colouring steps work on.
#include <QTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "reading_window.h"

namespace quillora::test {

// Stands in for the reading window by writing the name of many requests into calls, in the order
// they come, so a test can compare the whole sequence. Places and the testament entry are kept and
// given back by their getters, while the reference and the find text are fixed answers. Colouring
// steps run on a real text box, so their effect can be read from page.
class FakeReadingWindow : public ReadingWindow {
public:
    FakeReadingWindow() { window.resize(800, 600); }

    void UpDateBibleText() override { calls.push_back("UpDateBibleText"); }
    void UpDateBibleText(const std::function<void(QTextEdit& page)>& colour) override {
        calls.push_back("UpDateBibleText(colour)");
        // Runs after the call is recorded, so whatever the step itself asks of this window comes
        // later in calls.
        colour(page);
    }
    void SyncNavigationBoxes() override { calls.push_back("SyncNavigationBoxes"); }
    void FormatText() override { calls.push_back("FormatText"); }
    void MainFormResize() override { calls.push_back("MainFormResize"); }
    void showPlaceInBoxes(const VersePlace& place) override {
        calls.push_back("showPlaceInBoxes");
        placesShown.push_back(place);
    }
    // The last place shown, or 1, 1, 1 before the first.
    VersePlace placeInBoxes() const override { return placesShown.empty() ? VersePlace{1, 1, 1} : placesShown.back(); }
    std::string ReferenceText() override { return "Genesis 1:1"; }
    void resetBookScrollBar() override { calls.push_back("resetBookScrollBar"); }
    void enableNavigationBoxes(bool enabled) override { boxesEnabled = enabled; }
    int testament() const override { return testamentEntry; }
    void setTestamentSilently(int entry) override { testamentEntry = entry; }
    QString findText() const override { return {}; }
    void HighlightFindButton() override { calls.push_back("HighlightFindButton"); }
    void bringBack() override { calls.push_back("bringBack"); }
    QWidget& widget() override { return window; }
    void showQueryForm() override { calls.push_back("showQueryForm"); }

    QWidget window;
    // Declared after window so that it is destroyed first and leaves its parent; otherwise window
    // would try to delete a child that is not on the heap.
    QTextEdit page{&window};
    std::vector<std::string> calls;
    std::vector<VersePlace> placesShown;
    bool boxesEnabled = true;
    int testamentEntry = 0;
};

}  // namespace quillora::test
