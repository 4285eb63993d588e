// SPDX-License-Identifier: GPL-2.0-or-later
#include "finder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "caption.h"
#include "error_text.h"
#include "find_from_verse.h"
#include "find_literal.h"
#include "highlight.h"
#include "like_pattern.h"
#include "navigation.h"
#include "page_view.h"
#include "program.h"
#include "scoped_state.h"

namespace quillora {

std::optional<std::pair<int, int>> findInPage(const QString& pageText, const QString& findText) {
    // Without find text no pattern is built, and HighlightFindButton leaves the page's selection
    // alone.
    if (findText.isEmpty()) return std::nullopt;
    const auto parts = matchedParts(LikePattern(findText.toStdString()), pageText);
    if (parts.empty()) return std::nullopt;
    return parts.front();
}

Finder::Finder(Program& program, const FinderControls& controls, PageView& page, Navigation& navigation)
    : program_(program), c_(controls), page_(page), navigation_(navigation) {
    c_.findBox.installEventFilter(this);
    // Without tracking, Qt reports mouse moves only while a button is held, and eventFilter needs
    // them on plain hovering.
    c_.findBox.setMouseTracking(true);
}

// Empty text and a stopped search return early; a hit, a miss and a failure all go on to redraw
// the page and highlight the text.
void Finder::find(bool forward) {
    const QString text = c_.findBox.text();
    if (text.isEmpty()) {
        program_.messages.show(tr("Please enter some text to look for."));
        c_.findBox.setFocus();
        return;
    }
    BusyPointer busy;
    setCaption(c_.window, tr("Searching for %1").arg(text));
    const FindResult result = findFromVerse(program_, forward ? FindStep::Next : FindStep::Previous,
                                            containsCondition(text).toStdString());
    if (result.outcome == FindOutcome::Stopped) {
        setCaption(c_.window, page_.captionBase());
        return;
    }
    const auto tellFailure = [this, &busy](const QString& error) {
        // Released first, since the message is shown while busy is still in scope.
        busy.release();
        program_.messages.show(tr("Error in Finding Text: \n\n%1").arg(error), MessageIcon::Exclamation);
    };
    if (result.outcome == FindOutcome::Failed) {
        tellFailure(result.error);
    } else if (result.outcome == FindOutcome::NotFound) {
        busy.release();
        try {
            program_.messages.show(
                (forward ? tr("After the current verse no other contained the text: \n%1")
                         : tr("Prior to the current verse no other contained the text: \n%1"))
                    .arg(text));
        } catch (const std::exception& error) {
            // On this path release is called a second time, so it has to bear repeated calls.
            tellFailure(errorText(error));
        }
    }
    page_.UpDateBibleText();
    // Comes after the redraw, because the match is looked up in the text now on the page.
    HighlightFindButton();
}

void Finder::FindNextButton() { find(true); }
void Finder::FindPreviousButton() { find(false); }

void Finder::findNextCommand() {
    FindNextButton();
    // Runs after an empty or stopped search too, as find reports no outcome.
    navigation_.SyncNavigationBoxes();
}

void Finder::findPreviousCommand() {
    FindPreviousButton();
    navigation_.SyncNavigationBoxes();
}

void HighlightFindButton(const QLineEdit& findBox, QTextEdit& page) {
    const QString text = findBox.text();
    const auto found = findInPage(page.toPlainText(), text);
    if (!found) return;
    QTextCursor cursor(page.document());
    cursor.setPosition(found->first);
    // The anchor stays at the first position: a match of (4, 9) selects the five characters 4 to
    // 8.
    cursor.setPosition(found->second, QTextCursor::KeepAnchor);
    page.setTextCursor(cursor);
}

// Unqualified, the name would find this member, which hides the free function.
void Finder::HighlightFindButton() { quillora::HighlightFindButton(c_.findBox, c_.page); }

bool Finder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &c_.findBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Going through the button runs findNextCommand, which CommandBar connects to it, so
            // the navigation boxes follow; a disabled button ignores the click.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) c_.findNext.click();
        } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            // Hovering here replaces a button hint that CommandBar::showHint left in the caption.
            const QString caption = page_.captionBase();
            setCaption(c_.window, caption);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillora
