// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_bookmarks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frm_working.h"
#include "keep_in_front.h"
#include "reading_window.h"

namespace quillora {

// Shows a private copy of the bookmark table as a list and lets the user rename, delete or open
// its entries. load() takes the copy, and AddCurrentBookMarksToMainForm() turns it into rows while
// rowSlots_ records the table slot behind each row, so an edit goes from selected row to slot to
// workingCopy and then relists. Update and Delete touch the copy alone, while Go to and Ok pass it
// to commitBookmarks() before closing. The constructor only builds and connects the widgets, so
// load() has to follow it before there is anything to choose.
frmBookmarks::frmBookmarks(Program& program, ReadingWindow& window,
                           std::function<void(const Bookmark&)> goToBookmark)
    : QDialog(&window.widget(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program_(program), window_(window), goToBookmark_(std::move(goToBookmark)) {
    setObjectName("frmBookmarks");
    setWindowTitle(tr("Edit/Remove Bookmarks"));
    // Closing only schedules the deletion through deleteLater(), so goTo(), ok() and cancel() may
    // still use members after closeDialog(). Once control is back in the event loop, a pointer to
    // the dialog is dead.
    setAttribute(Qt::WA_DeleteOnClose);
    new KeepInFront(*this,
                    {[&program] { return !program.OptionsDialogOpen; }, {}, KeepInFront::Focus::Take});

    lstBookmark = new QListWidget(this);
    lstBookmark->setObjectName("lstBookmark");
    lstBookmark->setAccessibleName(tr("Bookmarks"));
    // A row is chosen when it is selected. The list taking the focus makes its first row the
    // current one without selecting it: that row is not chosen, and its name stays out of the box.
    connect(lstBookmark, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = lstBookmark->selectedItems();
        if (!selected.isEmpty()) rowChosen(lstBookmark->row(selected.front()));
    });
    // Clicking a row that is already selected changes no selection, so this connection is what
    // puts its stored text back in the box. The test skips a click that left the row unselected.
    connect(lstBookmark, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->isSelected()) rowChosen(lstBookmark->row(item));
    });
    connect(lstBookmark, &QListWidget::itemDoubleClicked, this, [this] {
        if (lstBookmark->count() > 0) goTo();
    });

    fraEdit = new QGroupBox(tr("Edit your bookmark (Click on the bookmark you wish to edit)"), this);
    fraEdit->setObjectName("fraEdit");
    txtEditBookMark = new QLineEdit(fraEdit);
    txtEditBookMark->setObjectName("txtEditBookMark");
    txtEditBookMark->setAccessibleName(tr("Description"));
    txtEditBookMark->installEventFilter(this);

    // The position here is the button's index in cmdBookmark, which the connections, the layout
    // and the disabling of buttons rely on. The texts are only marked for translation here; tr()
    // looks them up in the loop.
    const char* captions[] = {QT_TR_NOOP("&Update"), QT_TR_NOOP("&Go to"), QT_TR_NOOP("&Delete"), QT_TR_NOOP("&Cancel"),
                              QT_TR_NOOP("&Ok")};
    for (size_t i = 0; i < cmdBookmark.size(); ++i) {
        auto* button = new QPushButton(tr(captions[i]), this);
        button->setObjectName(QString("cmdBookmark(%1)").arg(i));
        // No button is pressed by Enter: Enter in the text box updates.
        button->setAutoDefault(false);
        button->setDefault(false);
        cmdBookmark[i] = button;
    }
    connect(cmdBookmark[0], &QPushButton::clicked, this, &frmBookmarks::update);
    connect(cmdBookmark[1], &QPushButton::clicked, this, &frmBookmarks::goTo);
    connect(cmdBookmark[2], &QPushButton::clicked, this, &frmBookmarks::remove);
    connect(cmdBookmark[3], &QPushButton::clicked, this, &frmBookmarks::cancel);
    connect(cmdBookmark[4], &QPushButton::clicked, this, &frmBookmarks::ok);

    // The layout belongs to fraEdit, so adding the Update button, created as a child of the
    // dialog, moves it into the group box.
    auto* editRow = new QHBoxLayout(fraEdit);
    editRow->addWidget(txtEditBookMark, 1);
    editRow->addWidget(cmdBookmark[0]);
    auto* left = new QVBoxLayout;
    left->addWidget(lstBookmark, 1);
    left->addWidget(fraEdit);
    // Down the right side: Go to, Delete, Ok, Cancel.
    auto* right = new QVBoxLayout;
    for (const size_t i : {1u, 2u, 4u, 3u}) right->addWidget(cmdBookmark[i]);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QFontMetrics metrics = fontMetrics();
    lstBookmark->setMinimumSize(metrics.averageCharWidth() * 48, metrics.height() * 14);

    // Tab follows the order on screen, so Ok (4) comes before Cancel (3) although its index is
    // higher.
    QWidget* order[] = {lstBookmark, txtEditBookMark, cmdBookmark[0], cmdBookmark[1],
                        cmdBookmark[2], cmdBookmark[4], cmdBookmark[3]};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmBookmarks::load() {
    adjustSize();
    CenterForm(*this, program_.screen);
    // The copy must be taken before the listing, which reads only workingCopy.
    workingCopy = program_.BookmarkTable;
    AddCurrentBookMarksToMainForm();
    lstBookmark->setFocus();
}

void frmBookmarks::AddCurrentBookMarksToMainForm() {
    // Without the blocker, clearing the list could call rowChosen() while the rows and rowSlots_
    // disagree.
    const QSignalBlocker blocker(lstBookmark);
    lstBookmark->clear();
    // Rows are packed but slots may have gaps: if the filled slots are 0, 2 and 5, row 1 stands
    // for slot 2. A row number must therefore go through rowSlots_ before it indexes workingCopy.
    rowSlots_ = filledSlots(workingCopy);
    for (const int slot : rowSlots_) lstBookmark->addItem(workingCopy[static_cast<size_t>(slot)].text);
    lstBookmark->setCurrentRow(-1);
    // Ok stays enabled, so a table emptied by deleting its last bookmark can still be committed.
    if (lstBookmark->count() == 0)
        for (const size_t i : {0u, 1u, 2u}) cmdBookmark[i]->setEnabled(false);
}

int frmBookmarks::chosenSlot() const {
    const auto selected = lstBookmark->selectedItems();
    if (selected.isEmpty()) return -1;
    const int row = lstBookmark->row(selected.front());
    if (row < 0 || row >= static_cast<int>(rowSlots_.size())) return -1;
    return rowSlots_[static_cast<size_t>(row)];
}

// Fills the box with the stored description, selected so that typing replaces it. Text typed
// earlier and not yet applied is overwritten.
void frmBookmarks::rowChosen(int row) {
    if (row < 0 || row >= static_cast<int>(rowSlots_.size())) return;
    txtEditBookMark->setText(workingCopy[static_cast<size_t>(rowSlots_[static_cast<size_t>(row)])].text);
    txtEditBookMark->setCursorPosition(0);
    txtEditBookMark->selectAll();
}

// Returns true when the caller has to stop. With a row chosen it shows nothing and returns false.
bool frmBookmarks::refusedWithoutChoice(const QString& message) {
    if (chosenSlot() >= 0) return false;
    program_.messages.showTitled(message, MessageIcon::Exclamation, tr("Select Bookmark Please"));
    return true;
}

bool frmBookmarks::refusedWithoutChoice() {
    return refusedWithoutChoice(tr("Please select a bookmark to delete by clicking on it once."));
}

bool frmBookmarks::renameRefusedWithoutChoice() {
    return refusedWithoutChoice(tr("Please select a bookmark to update by clicking on it once."));
}

// Callers check first that a row is chosen. The slot and the text have to be read before
// relisting, because that clears the selection and chosenSlot() then gives -1.
void frmBookmarks::applyRename() {
    updateDescription(workingCopy, chosenSlot(), txtEditBookMark->text());
    txtEditBookMark->clear();
    AddCurrentBookMarksToMainForm();
}

// If the chosen row is stored as "Psalm" and the box reads "Psalm 23", a rename is pending; if
// both read "Psalm", none is. With no row chosen, any text in the box counts.
bool frmBookmarks::renamePending() const {
    const int slot = chosenSlot();
    if (slot < 0) return !txtEditBookMark->text().isEmpty();
    return txtEditBookMark->text() != workingCopy[static_cast<size_t>(slot)].text;
}

void frmBookmarks::update() {
    // A name typed with no row chosen would be dropped: the user is told instead.
    if (renameRefusedWithoutChoice()) return;
    applyRename();
    backToMainWindow();
}

void frmBookmarks::goTo() {
    if (refusedWithoutChoice()) return;
    goToBookmark_(workingCopy[static_cast<size_t>(chosenSlot())]);
    commitBookmarks(program_, workingCopy);
    closeDialog();
    backToMainWindow();
}

void frmBookmarks::remove() {
    if (refusedWithoutChoice()) return;
    removeBookmark(workingCopy, chosenSlot());
    // Text left here with no row chosen would look like a pending rename, and ok() would then
    // refuse to close.
    txtEditBookMark->clear();
    AddCurrentBookMarksToMainForm();
    backToMainWindow();
}

void frmBookmarks::ok() {
    // A new name typed for the chosen row counts as updated; one typed with no row chosen is not
    // dropped without a word.
    if (renamePending()) {
        // Leaves the dialog open, with nothing committed and the typed text still in the box.
        if (renameRefusedWithoutChoice()) return;
        applyRename();
    }
    commitBookmarks(program_, workingCopy);
    closeDialog();
    backToMainWindow();
}

void frmBookmarks::cancel() {
    closeDialog();
    backToMainWindow();
}

void frmBookmarks::reject() { cancel(); }

void frmBookmarks::closeDialog() {
    // Hiding has to come first: QDialog answers a close while visible by calling reject(), which
    // here is cancel() and would lead straight back into this method.
    hide();
    close();
}

void frmBookmarks::backToMainWindow() {
    window_.SyncNavigationBoxes();
    emit findBoxFocusWanted();
    window_.UpDateBibleText();
}

bool frmBookmarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEditBookMark && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            update();
            // update() ends by asking for focus in the find box; this puts the dialog's own focus
            // on the list, ready for the next choice.
            lstBookmark->setFocus();
            // Consumes the key, so neither the line edit nor the dialog handles Enter a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillora
