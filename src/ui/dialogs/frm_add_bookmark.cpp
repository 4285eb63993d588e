// SPDX-License-Identifier: GPL-2.0-or-later
#include "frm_add_bookmark.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bookmarks.h"
#include "error_text.h"
#include "frm_working.h"
#include "reading_window.h"

namespace quillora {

// Takes a description and stores it with the current verse in the first free slot of the bookmark
// table. After construction, load() sets the caption, size and position. The reading window can
// move on while the dialog is open, so the caption is renewed on activation and ok() reads the
// verse from MainRecordset at the moment of the click. The table changes only through
// commitBookmarks, once every check has passed.
frmAddBookMark::frmAddBookMark(Program& program, ReadingWindow& window)
    : QDialog(&window.widget(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program_(program), window_(window) {
    setObjectName("frmAddBookMark");
    setAttribute(Qt::WA_DeleteOnClose);
    fraDescribe = new QGroupBox(tr("Describe your bookmark"), this);
    fraDescribe->setObjectName("fraDescribe");
    txtAddBookMark = new QLineEdit(fraDescribe);
    txtAddBookMark->setObjectName("txtAddBookMark");
    txtAddBookMark->setAccessibleName(tr("Bookmark description"));
    (new QVBoxLayout(fraDescribe))->addWidget(txtAddBookMark);

    cmdAddBookMark[0] = new QPushButton(tr("&Ok"), this);
    cmdAddBookMark[1] = new QPushButton(tr("&Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (size_t i = 0; i < cmdAddBookMark.size(); ++i) {
        cmdAddBookMark[i]->setObjectName(QString("cmdAddBookMark(%1)").arg(i));
        // Push buttons in a dialog are auto-default, so Cancel would take over the Enter key when
        // focused; switched off, Enter stays with Ok.
        cmdAddBookMark[i]->setAutoDefault(false);
        buttons->addWidget(cmdAddBookMark[i]);
    }
    cmdAddBookMark[0]->setDefault(true);
    connect(cmdAddBookMark[0], &QPushButton::clicked, this, &frmAddBookMark::ok);
    connect(cmdAddBookMark[1], &QPushButton::clicked, this, &frmAddBookMark::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDescribe);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Forty average characters of the dialog's font, so the width grows with the font size.
    txtAddBookMark->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

void frmAddBookMark::nameCurrentVerse() {
    setWindowTitle(tr("Add BookMark for %1").arg(QString::fromStdString(window_.ReferenceText())));
}

void frmAddBookMark::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // This event comes on losing activation as well as on gaining it; the second test lets only
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) nameCurrentVerse();
}

void frmAddBookMark::load() {
    nameCurrentVerse();
    // Sized before it is centred, as the position depends on the size.
    adjustSize();
    CenterForm(*this, program_.screen);
    txtAddBookMark->setFocus();
}

void frmAddBookMark::ok() {
    // Trimmed first, so a description of blanks alone counts as empty.
    const QString description = txtAddBookMark->text().trimmed();
    if (description.isEmpty()) {
        program_.messages.showTitled(tr("Please enter a description for this bookmark."), MessageIcon::Information,
                                     tr("Bookmarks"));
        return;
    }
    // A copy: the returns below leave the program's own table as it was, even when reading a field
    // throws.
    BookmarkList list = program_.BookmarkTable;
    const auto slot = firstFreeSlot(list);
    if (!slot) {
        program_.messages.show(
            tr("There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one."),
            MessageIcon::Information);
        return;
    }
    Bookmark& bookmark = list[static_cast<size_t>(*slot)];
    try {
        // Where the record set has lost its current record, the page goes back to its first.
        window_.ReferenceText();
        const Recordset& records = program_.MainRecordset;
        bookmark = {description, records.field(FieldBook).toInteger(), records.field(FieldChapter).toInteger(),
                    records.field(FieldVerse).toInteger()};
    } catch (const std::exception& error) {
        program_.messages.show(tr("Error in Adding Bookmark: \n\n%1").arg(errorText(error)), MessageIcon::Exclamation);
        return;
    }
    commitBookmarks(program_, list);
    hide();
    close();
}

void frmAddBookMark::cancel() {
    // QDialog answers a close while visible by calling reject(), which leads back here; hidden
    // first, the dialog simply closes and is then deleted.
    hide();
    close();
}

void frmAddBookMark::reject() { cancel(); }

}  // namespace quillora
