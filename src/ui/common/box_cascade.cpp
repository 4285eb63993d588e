// SPDX-License-Identifier: GPL-2.0-or-later
#include "box_cascade.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "canon.h"
#include "db_error.h"
#include "engine.h"
#include "navigation_boxes.h"
#include "verse_seek.h"

namespace quillora {

namespace {

constexpr int VerseEntries = 175;
// A verse beyond the verse list (Psalm 119 has 176) grows it by a few numbers past the verse.
constexpr long long VersesBeyond = 5;

// Numbers 1 to last in a box, its signals blocked.
void fillNumbers(QComboBox& box, long long last) {
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(std::max(0LL, last)));
    for (long long n = 1; n <= last; ++n) numbers.append(QString::number(n));
    const QSignalBlocker blocker(&box);
    box.clear();
    box.addItems(numbers);
}

}  // namespace

BoxCascade::BoxCascade(Recordset& records, QComboBox& bookBox, QComboBox& chapterBox, QComboBox& verseBox)
    : records_(records), bookBox_(bookBox), chapterBox_(chapterBox), verseBox_(verseBox) {}

void BoxCascade::fillBookList() {
    QStringList names;
    for (const CanonBook& book : CanonTable) names.append(QString::fromUtf8(book.BookName));
    const QSignalBlocker blocker(&bookBox_);
    bookBox_.clear();
    bookBox_.addItems(names);
}

void BoxCascade::fillVerseList() { fillNumbers(verseBox_, VerseEntries); }

void BoxCascade::fillChapterList(long long book) {
    const int chapters = chapterCount(book);
    // The entries are always "1" to the count, so a box of the right length already holds them;
    // refilling it on every book step would cost more than the page itself.
    if (chapterBox_.count() == chapters && chapters > 0) return;
    fillNumbers(chapterBox_, chapters);
}

VersePlace BoxCascade::place() const {
    return {bookBox_.currentIndex() + 1, chapterBox_.currentText().toLongLong(), verseBox_.currentText().toLongLong()};
}

void BoxCascade::seek(const VersePlace& place) {
    ignoringErrors([&] {
        seekVerseOrNearest(records_, static_cast<double>(place.book), static_cast<double>(place.chapter),
                           static_cast<double>(place.verse));
    });
}

void BoxCascade::seekChoice(NavigationBox box) {
    if (box == NavigationBox::Book) {
        fillChapterList(bookBox_.currentIndex() + 1);
        selectSilently(&chapterBox_, 0);
    }
    if (box != NavigationBox::Verse) selectSilently(&verseBox_, 0);
    seek(place());
}

void BoxCascade::showPlace(const VersePlace& place) {
    if (place.book < 1 || place.book > BookCount) return;
    selectSilently(&bookBox_, static_cast<int>(place.book - 1));
    fillChapterList(place.book);
    if (place.chapter >= 1 && place.chapter <= chapterBox_.count())
        selectSilently(&chapterBox_, static_cast<int>(place.chapter - 1));
    if (place.verse > verseBox_.count()) fillNumbers(verseBox_, place.verse + VersesBeyond);
    if (place.verse >= 1) selectSilently(&verseBox_, static_cast<int>(place.verse - 1));
}

void BoxCascade::showCurrentVerse() {
    std::optional<VersePlace> current;
    ignoringErrors([&] { current = placeOf(records_); });
    if (current) showPlace(*current);
}

}  // namespace quillora
