// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_note_search.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>

#include "error_text.h"
#include "note_search.h"
#include "program.h"
#include "reading_window.h"
#include "scoped_state.h"
#include "screen_units.h"

namespace quillora {

namespace {
// Both are in twips, so they have to go through toPixelsX and toPixelsY before they can be
// compared with Qt's pixel sizes.
constexpr double DialogWidthTwips = 4590;
constexpr double DialogHeightTwips = 1125;
}  // namespace

// The dialog is a child of the reading window's widget and is destroyed with it. It keeps plain
// references to the program, the window and the note pane, so all three must outlive it.
frmNoteSearch::frmNoteSearch(Program& program, ReadingWindow& window, QPlainTextEdit& note)
    : QDialog(&window.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program),
      window_(window),
      note_(note) {
    setObjectName("frmNoteSearch");
    setWindowTitle(tr("Search Notes"));
    setModal(false);

    lblNoteSearch = new QLabel(tr("Find what:"), this);
    lblNoteSearch->setObjectName("lblNoteSearch");
    txtNoteSearch = new QLineEdit(this);
    txtNoteSearch->setObjectName("txtNoteSearch");
    lblNoteSearch->setBuddy(txtNoteSearch);

    // A caption's position is its button's number: the click handler casts that number to
    // NoteSearchButton, so reordering this list would put captions on the wrong actions.
    const char* captions[] = {QT_TR_NOOP("Find &First"), QT_TR_NOOP("&Close"), QT_TR_NOOP("Find &Next"),
                              QT_TR_NOOP("Find &Previous")};
    for (size_t n = 0; n < cmdNoteSearch.size(); ++n) {
        auto* button = new QPushButton(tr(captions[n]), this);
        button->setObjectName(QString("cmdNoteSearch(%1)").arg(n));
        // The number is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, n] { cmdNoteSearch_Click(static_cast<int>(n)); });
        cmdNoteSearch[n] = button;
    }
    cmdNoteSearch[0]->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblNoteSearch, 0, 0);
    grid->addWidget(txtNoteSearch, 0, 1, 1, 3);
    // Maps a grid column to a button number: column 1 shows button 2, Find Next. Only the placing
    // changes, and the tab order below repeats the same sequence, so the two must change together.
    const int order[] = {0, 2, 3, 1};  // First, Next, Previous, Close
    for (int column = 0; column < 4; ++column)
        grid->addWidget(cmdNoteSearch[static_cast<size_t>(order[column])], 1, column);
    setTabOrder(txtNoteSearch, cmdNoteSearch[0]);
    setTabOrder(cmdNoteSearch[0], cmdNoteSearch[2]);
    setTabOrder(cmdNoteSearch[2], cmdNoteSearch[3]);
    setTabOrder(cmdNoteSearch[3], cmdNoteSearch[1]);

    // The fixed size, unless the desktop's font needs more room for the captions.
    const Screen& screen = program_.screen;
    const QSize hint = grid->sizeHint();
    setFixedSize(std::max(toPixelsX(screen, DialogWidthTwips), hint.width()),
                 std::max(toPixelsY(screen, DialogHeightTwips), hint.height()));
}

void frmNoteSearch::showDialog() {
    show();
    // Closing only hides the dialog, so this runs on the first showing alone; later ones keep the
    // place the user moved it to.
    if (!placed_) {
        // The top right corner of the screen, frame and all: the frame is known once shown, and
        // a window manager that has not framed it yet still puts the frame's corner there.
        const QPoint corner(toPixelsX(program_.screen, program_.screen.widthTwips()) - frameGeometry().width(), 0);
        move(corner);
        windowHandle()->setFramePosition(corner);
        placed_ = true;
    }
    raise();
    activateWindow();
    txtNoteSearch->setFocus();
}

// Esc arrives here and goes through the Close button, so the page is redrawn as for a click.
void frmNoteSearch::reject() { cmdNoteSearch[1]->click(); }

void frmNoteSearch::cmdNoteSearch_Click(int index) {
    const auto button = static_cast<NoteSearchButton>(index);
    const QString text = txtNoteSearch->text();
    if (button == NoteSearchButton::Close) {
        // The dialog is hidden before the redraw; if the redraw throws, tellFailure hides it a
        // second time, which changes nothing.
        try {
            // Nothing was searched: the record set stays as it is, a query's result too.
            closeDialog();
            window_.UpDateBibleText();
        } catch (const std::exception& error) {
            tellFailure(errorText(error));
        }
        return;
    }
    BusyPointer busy;
    const FindResult result = searchNotes(program_, button, text);
    if (result.outcome == FindOutcome::Stopped) return;
    if (result.outcome == FindOutcome::Failed) {
        busy.release();
        tellFailure(result.error);
        return;
    }
    try {
        // A miss still redraws the page and the boxes, and leaves the dialog open for another try.
        if (result.outcome == FindOutcome::NotFound)
            program_.messages.show(tr("No more notes contain the text: \n\n%1").arg(text), MessageIcon::Information);
        busy.release();
        window_.UpDateBibleText();
        window_.SyncNavigationBoxes();
        // Selecting comes last because it works on the text the note pane holds at that moment,
        // after the redraw.
        if (result.outcome == FindOutcome::Found) selectInNote(text);
    } catch (const std::exception& error) {
        busy.release();
        tellFailure(errorText(error));
    }
}

// Errors from the message itself are swallowed so that the dialog is closed in every case.
void frmNoteSearch::tellFailure(const QString& error) {
    ignoringErrors([&] { program_.messages.show(tr("Error in Note Search: \n\n%1").arg(error)); });
    closeDialog();
}

void frmNoteSearch::closeDialog() {
    hide();
    // The reading window takes the keys again, as it would from a window manager.
    window_.widget().activateWindow();
}

void frmNoteSearch::selectInNote(const QString& text) {
    window_.widget().activateWindow();
    note_.setFocus();
    const QString note = note_.toPlainText();
    const auto [start, end] = noteSelection(note, text);
    QTextCursor cursor(note_.document());
    // The first call sets both anchor and position, the second moves only the position: 4 and 9
    // select the five characters from 4 to 8. The pane shows nothing of this until setTextCursor
    // hands the cursor back.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    note_.setTextCursor(cursor);
}

}  // namespace quillora
