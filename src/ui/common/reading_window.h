// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the other windows may ask of the reading window. A dialog takes the program and this,
// never the window itself, so that it cannot reach the window's controls and the window's
// procedures stay the one way to draw, lay out and move the page.
#include <QString>
#include <functional>
#include <string>

#include "verse_place.h"

class QTextEdit;
class QWidget;

namespace quillora {

class ReadingWindow {
public:
    // The page drawn again from the shared record set's current verse, the query's colouring
    // after it.
    virtual void UpDateBibleText() = 0;
    // The same with `colour` run on the page after the query's colouring and before the page is
    // laid out, so that the page is laid out once with both.
    virtual void UpDateBibleText(const std::function<void(QTextEdit& page)>& colour) = 0;
    // The boxes show the current verse.
    virtual void SyncNavigationBoxes() = 0;
    // The text styles applied to the page and the note pane.
    virtual void FormatText() = 0;
    // The controls laid out again for the present settings and size.
    virtual void MainFormResize() = 0;
    // The boxes show the place, their lists filled for it, without moving the page.
    virtual void showPlaceInBoxes(const VersePlace& place) = 0;
    // What the boxes show: the book, chapter and verse chosen in them.
    virtual VersePlace placeInBoxes() const = 0;
    // The current verse's reference ("Genesis 1:1"); without a current verse the page goes to
    // the first record, so there always is one.
    virtual std::string ReferenceText() = 0;
    // The book scroll bar at its start without moving the page: a query's result starts there.
    virtual void resetBookScrollBar() = 0;
    // A query's result is read with the boxes off.
    virtual void enableNavigationBoxes(bool enabled) = 0;
    // The testament box's entry: 0 both, 1 the Old, 2 the New; set, it runs no handler.
    virtual int testament() const = 0;
    virtual void setTestamentSilently(int entry) = 0;
    // The find box's text, and its first occurrence on the page selected.
    virtual QString findText() const = 0;
    virtual void HighlightFindButton() = 0;
    // The window shown and active, the focus in the find box, as after a dialog that moved it.
    virtual void bringBack() = 0;
    // The window itself, as the parent and the anchor of the dialogs.
    virtual QWidget& widget() = 0;
    virtual void showQueryForm() = 0;

protected:
    ~ReadingWindow() = default;
};

}  // namespace quillora
