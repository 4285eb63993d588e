// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "case_fold.h"
#include "verse_file.h"

namespace quillora {

namespace {

// Gives access to the verses through record sets that stand on one record at a time. A Workspace
// opens a Database, which hands out Recordsets that share its file and hold a list of row numbers;
// state_ and position_ say where in that list a record set stands. Seeks need a table on which
// setIndex has been called, finds need a dynaset. A note is changed by edit, setField and update
// in that order, and the methods that move the record set first drop an edit still pending, so
// update writes to the record on which edit was called.
[[noreturn]] void noCurrentRecord() {
    throw DbError(dberr::NoCurrentRecord, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "No current record."), {}));
}

const char* const FieldNames[FieldCount] = {"ID", "book", "chapter", "verse", "body", "note"};

// Must run before an ordinal is used as an index, as setField does with FieldNames.
void checkOrdinal(int ordinal) {
    if (ordinal < 0 || ordinal >= FieldCount)
        throw DbError(dberr::NoSuchField,
                      Message(QUILLORA_TRANSLATE_NOOP(
                                  "quillora::data",
                                  "Item not found in this collection: there is no field %1 (the fields are 0 to 5)."),
                              {std::to_string(ordinal)}));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FieldValue

long long FieldValue::toInteger() const {
    // A value is a number, a text or, when neither flag is set, null; null has no integer and
    // throws.
    if (isNumber_) return number_;
    if (!isText_)
        throw DbError(dberr::NotSupported,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Invalid use of Null."), {}));
    size_t i = 0;
    while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) ++i;
    bool negative = false;
    // One sign at most is read, and reading stops at the first character that is not a digit: "
    // -12ab" gives -12, while "ab" and an empty text give 0.
    if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) negative = text_[i++] == '-';
    long long value = 0;
    for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i) {
        const int digit = text_[i] - '0';
        // Tested before multiplying, because overflow of a signed integer is undefined. With
        // 922337203685477580 read so far, a further 7 still fits and gives the largest value; an 8
        // ends the reading.
        if (value > (std::numeric_limits<long long>::max() - digit) / 10) break;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string FieldValue::toText() const {
    if (isNumber_) return std::to_string(number_);
    return text_;
}

std::optional<std::string> FieldValue::toOptionalText() const {
    // Keeps null apart from an empty text, a difference that toText() does not show.
    if (isNull()) return std::nullopt;
    return toText();
}

// ---------------------------------------------------------------------------------------------
// Workspace and Database

Workspace::Workspace(std::string name, std::string user, std::string password)
    : name_(std::move(name)), user_(std::move(user)), password_(std::move(password)), open_(true) {}

Database Workspace::openDatabase(const std::string& path, VerseTextCache* cache) const {
    if (!open_)
        throw DbError(dberr::ObjectClosed,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The workspace is closed."), {}));
    return Database::open(path, cache);
}

Database Database::open(const std::string& path, VerseTextCache* cache) {
    Database d;
    // If opening throws, no Database reaches the caller; a file_ that is set is what requireOpen()
    // takes as open.
    d.file_ = VerseFile::open(path, cache);
    d.path_ = path;
    return d;
}

void Database::requireOpen() const {
    if (!file_)
        throw DbError(dberr::ObjectClosed,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The database is closed."), {}));
}

// Does not throw on a closed database but answers false, as holdsVerseText() does;
// readVerseTextAhead() and checkpoint() then do nothing.
bool Database::isReadOnly() const { return file_ && file_->readOnly(); }

TranslationInfo Database::translationInfo() const {
    requireOpen();
    return file_->translationInfo();
}

std::optional<Message> Database::notesRefusal() const {
    requireOpen();
    return file_->notesRefusal();
}

std::string Database::whyNotesAreRefused() const {
    requireOpen();
    return file_->whyNotesAreRefused();
}

const std::string& Database::path() const { return path_; }

bool Database::holdsVerseText() const { return file_ && file_->holdsText(); }

void Database::readVerseTextAhead() const {
    if (file_) file_->readTextAhead();
}

void Database::checkpoint() const {
    if (file_) file_->checkpoint();
}

void Database::forEachNote(const std::function<void(const VerseNote&)>& take) const {
    requireOpen();
    file_->forEachNote(take);
}

bool Database::updateNotesIf(const std::vector<NoteChange>& changes) const {
    requireOpen();
    return file_->updateNotesIf(changes);
}

Recordset Database::openTable() const {
    requireOpen();
    Recordset rs;
    rs.kind_ = Recordset::Kind::Table;
    rs.rows_ = file_->text().idOrder();
    // Says that position k in rows_ holds row k, which lets find() search the set of matches by
    // position. It must be cleared when rows_ gets another order.
    rs.identityRows_ = true;
    rs.file_ = file_;
    // Comes after rows_ is set, since it looks at whether there are rows.
    rs.placeFirst();
    return rs;
}

Recordset Database::openDynaset() const {
    Recordset rs = openTable();
    // The same rows in the same order as a table, but the kind decides what is allowed: finds
    // work, setIndex and seek are refused.
    rs.kind_ = Recordset::Kind::Dynaset;
    return rs;
}

Recordset Database::openDynaset(const std::string& sql) const {
    requireOpen();
    const size_t rows = file_->text().rowCount();
    const criteria::Tree tree = criteria::parseSelect(sql);
    Recordset rs;
    rs.kind_ = Recordset::Kind::Dynaset;
    // The list is fixed here. A note changed later does not add or remove rows, even if the
    // condition concerns the note.
    rs.rows_ = std::make_shared<const std::vector<int>>(file_->evaluate(*tree).members());
    // When the condition took every row, positions and row numbers coincide. With 5 rows in the
    // text, 5 matches set the flag; 4 leave it off, and find() then looks up the row behind each
    // position.
    rs.identityRows_ = rs.rows_->size() == rows;
    rs.file_ = file_;
    rs.placeFirst();
    return rs;
}

std::vector<long long> Database::selectIdsPlain(const std::string& criteria) const {
    requireOpen();
    return file_->selectIdsPlain(criteria);
}

// ---------------------------------------------------------------------------------------------
// Recordset: state

void Recordset::requireOpen() const {
    if (!file_)
        throw DbError(dberr::ObjectClosed,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The record set is closed."), {}));
}

// noteAssigned_ is separate from pendingNote_ because an empty optional is itself a value that can
// be assigned: a null note.
void Recordset::cancelEdit() {
    editing_ = false;
    noteAssigned_ = false;
    pendingNote_.reset();
}

void Recordset::placeFirst() {
    // position_ is left alone for an empty set; readers go by state_ first.
    if (rows_->empty()) {
        state_ = State::Bof;
    } else {
        state_ = State::OnRecord;
        position_ = 0;
    }
}

long long Recordset::recordCount() const { return rows_ && file_ ? static_cast<long long>(rows_->size()) : 0; }

// file_ is tested first because close() also drops rows_, which would then be null here. An empty
// or closed set is at both ends at once; after a failed seek in a set with rows, neither end is
// reported.
bool Recordset::bof() const { return !file_ || rows_->empty() || state_ == State::Bof; }
bool Recordset::eof() const { return !file_ || rows_->empty() || state_ == State::Eof; }
bool Recordset::hasCurrent() const { return file_ && state_ == State::OnRecord; }

int Recordset::currentRow() const {
    requireOpen();
    // position_ alone proves nothing: after a step past the end it equals the number of rows, and
    // after a failed seek it still holds the old place.
    if (state_ != State::OnRecord) noCurrentRecord();
    return (*rows_)[static_cast<size_t>(position_)];
}

// ---------------------------------------------------------------------------------------------
// Recordset: index and seek

void Recordset::setIndex(const std::string& indexName) {
    requireOpen();
    if (kind_ != Kind::Table)
        throw DbError(dberr::NotSupported,
                      Message(QUILLORA_TRANSLATE_NOOP(
                                  "quillora::data",
                                  "Operation is not supported for this type of object: a dynaset has no index."),
                              {}));
    // Besides the name, the opened file must really have the index. These checks stand before
    // cancelEdit(), so a refused call leaves the place and a pending edit as they were.
    if (!equalsIgnoringAsciiCase(indexName, "VerseIndex") || !file_->text().hasIndex(indexName))
        throw DbError(dberr::NoSuchIndex,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "'%1' is not an index of tblMain in '%2'."),
                              {indexName, file_->path()}));
    cancelEdit();
    // Seek's binary searches rely on this order by book, chapter and verse. Positions no longer
    // equal row numbers, hence the cleared flag.
    rows_ = file_->text().verseOrder();
    identityRows_ = false;
    indexed_ = true;
    placeFirst();
}

namespace {

enum class SeekComparison { Equal, Less, LessEqual, Greater, GreaterEqual };

SeekComparison seekComparison(const std::string& comparison) {
    std::string c;
    // Blanks are dropped wherever they stand, so "> =" reads as ">=".
    for (char ch : comparison)
        if (ch != ' ') c.push_back(ch);
    if (c == "=") return SeekComparison::Equal;
    if (c == "<") return SeekComparison::Less;
    if (c == "<=") return SeekComparison::LessEqual;
    if (c == ">") return SeekComparison::Greater;
    if (c == ">=") return SeekComparison::GreaterEqual;
    throw DbError(dberr::NotSupported,
                  Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                  "Seek supports the comparisons =, <, <=, > and >=, not '%1'."),
                          {comparison}));
}

using VerseKey = std::array<double, 3>;  // book, chapter, verse

// Orders rows of the text against a sought key by (book, chapter, verse), for the binary searches
// over the rows in verse order.
struct VerseKeyOrder {
    const VerseText& text;
    VerseKey keyOf(int row) const {
        return {static_cast<double>(text.book(row)), static_cast<double>(text.chapter(row)),
                static_cast<double>(text.verse(row))};
    }
    // Two forms because lower_bound calls with the row first and upper_bound with the key first.
    // The arrays compare book, then chapter, then verse, so (1, 2, 1) comes after (1, 1, 30).
    bool operator()(int row, const VerseKey& key) const { return keyOf(row) < key; }
    bool operator()(const VerseKey& key, int row) const { return key < keyOf(row); }
};

// The position of the record a seek lands on among rows in verse order, or -1 for none. A key
// with a NaN in it meets no record.
long long seekPosition(const VerseText& text, const std::vector<int>& rows, SeekComparison comparison,
                       const VerseKey& key) {
    // Comparisons with NaN are false both ways, so the searches would treat such a key as equal to
    // records it has nothing to do with.
    if (std::any_of(key.begin(), key.end(), [](double k) { return std::isnan(k); })) return -1;
    const VerseKeyOrder order{text};
    // first: the first record not less than the key; after: the first greater than it.
    const auto first = static_cast<long long>(std::lower_bound(rows.begin(), rows.end(), key, order) - rows.begin());
    // Records equal to the key fill the positions from first up to but not including after. For
    // the verses 1, 2, 2, 4 of one chapter and a sought 2, first is 1 and after is 3: "=" and ">="
    // give 1, ">" gives 3, "<=" gives 2 and "<" gives 0. For a sought 3 both are 3, so "=" finds
    // nothing.
    const auto after = static_cast<long long>(std::upper_bound(rows.begin(), rows.end(), key, order) - rows.begin());
    const auto size = static_cast<long long>(rows.size());
    switch (comparison) {
        case SeekComparison::Equal: return first < after ? first : -1;
        case SeekComparison::GreaterEqual: return first < size ? first : -1;
        case SeekComparison::Greater: return after < size ? after : -1;
        // When no record is small enough, this and the next case come to -1 by themselves, so they
        // need no test.
        case SeekComparison::LessEqual: return after - 1;
        case SeekComparison::Less: return first - 1;
    }
    return -1;
}

}  // namespace

void Recordset::seek(const std::string& comparison, double book, double chapter, double verse) {
    requireOpen();
    if (kind_ != Kind::Table || !indexed_)
        throw DbError(
            dberr::NotSupported,
            Message(QUILLORA_TRANSLATE_NOOP(
                        "quillora::data",
                        "Operation is not supported for this type of object: seek needs a table with its index set."),
                    {}));
    // Read before cancelEdit(), so an unknown comparison throws without costing the pending edit.
    const SeekComparison c = seekComparison(comparison);
    cancelEdit();
    const long long found = seekPosition(file_->text(), *rows_, c, {book, chapter, verse});
    noMatch_ = found < 0;
    if (noMatch_) {
        // Unlike a find without a hit, a failed seek leaves no current record: reading, editing
        // and single steps throw until moveFirst, moveLast, setIndex or a successful seek places
        // the record set again.
        state_ = State::NoCurrent;
        return;
    }
    state_ = State::OnRecord;
    position_ = found;
}

// ---------------------------------------------------------------------------------------------
// Recordset: moves

void Recordset::moveFirst() {
    requireOpen();
    cancelEdit();
    placeFirst();
}

void Recordset::moveLast() {
    requireOpen();
    cancelEdit();
    if (rows_->empty()) {
        state_ = State::Eof;
    } else {
        state_ = State::OnRecord;
        position_ = static_cast<long long>(rows_->size()) - 1;
    }
}

void Recordset::moveNext() {
    requireOpen();
    // Tested before cancelEdit(), so a refused step keeps the pending edit.
    if (eof() || state_ == State::NoCurrent) noCurrentRecord();
    cancelEdit();
    if (state_ == State::Bof) {
        state_ = State::OnRecord;
        position_ = 0;
        return;
    }
    // Stepping off the last record is no error but leads to Eof; the next call throws. With 3
    // records, position 2 becomes 3 and the state Eof.
    if (++position_ >= static_cast<long long>(rows_->size())) state_ = State::Eof;
}

void Recordset::movePrevious() {
    requireOpen();
    if (bof() || state_ == State::NoCurrent) noCurrentRecord();
    cancelEdit();
    // From Eof the step leads back to the last record, so a loop over moveNext() can be turned
    // round without calling moveLast().
    if (state_ == State::Eof) {
        state_ = State::OnRecord;
        position_ = static_cast<long long>(rows_->size()) - 1;
        return;
    }
    // The mirror of moveNext(): from position 0 the step leads to Bof without an error, and one
    // more throws.
    if (--position_ < 0) state_ = State::Bof;
}

// ---------------------------------------------------------------------------------------------
// Recordset: finds

void Recordset::find(const std::string& criteria, bool forward, long long from) {
    requireOpen();
    if (kind_ != Kind::Dynaset)
        throw DbError(
            dberr::NotSupported,
            Message(QUILLORA_TRANSLATE_NOOP(
                        "quillora::data", "Operation is not supported for this type of object: finds need a dynaset."),
                    {}));
    // Evaluated before cancelEdit(), so criteria with a syntax error throw and leave the place and
    // the pending edit untouched. The pointer keeps the set of matches alive through the search.
    const std::shared_ptr<const RowSet> matching = file_->matching(criteria);
    cancelEdit();
    const std::vector<int>& rows = *rows_;
    const auto size = static_cast<long long>(rows.size());
    long long hit = -1;
    if (forward) {
        if (from < 0) from = 0;
        if (identityRows_) {
            // An empty set or a start behind the last record leaves hit at -1.
            if (from < size) {
                const size_t k = matching->nextFrom(static_cast<size_t>(from));
                // A result outside the list means that no further row matches.
                if (k < rows.size()) hit = static_cast<long long>(k);
            }
        } else {
            // Here a position is not a row number, so the row behind each position is looked up
            // before the set is asked.
            for (long long k = from; k < size; ++k)
                if (matching->test(static_cast<size_t>(rows[static_cast<size_t>(k)]))) {
                    hit = k;
                    break;
                }
        }
    } else {
        // Brings the "from the end" value of findPrevious() to the last record. For an empty set
        // this gives -1, which the tests below turn into no hit.
        if (from >= size) from = size - 1;
        if (identityRows_) {
            // Must be tested before the cast, since -1 as size_t would be a huge position.
            if (from >= 0) {
                const size_t k = matching->previousFrom(static_cast<size_t>(from));
                if (k < rows.size()) hit = static_cast<long long>(k);
            }
        } else {
            for (long long k = from; k >= 0; --k)
                if (matching->test(static_cast<size_t>(rows[static_cast<size_t>(k)]))) {
                    hit = k;
                    break;
                }
        }
    }
    if (hit < 0) {
        // The pending edit is gone all the same, because it was dropped before the search.
        noMatch_ = true;  // the record set stays where it was
        return;
    }
    noMatch_ = false;
    state_ = State::OnRecord;
    position_ = hit;
}

void Recordset::findFirst(const std::string& criteria) { find(criteria, true, 0); }

void Recordset::findLast(const std::string& criteria) {
    // rows_ is null after close(); the test lets find() report the closed record set.
    find(criteria, false, rows_ ? static_cast<long long>(rows_->size()) - 1 : -1);
}

void Recordset::findNext(const std::string& criteria) {
    long long from = 0;  // from BOF or without a current record: the first record
    // The current record itself is left out, so repeated calls go from hit to hit. On the last of
    // 5 records from is 5, nothing is found and the record set stays at position 4.
    if (state_ == State::OnRecord)
        from = position_ + 1;
    else if (state_ == State::Eof)
        from = std::numeric_limits<long long>::max();
    find(criteria, true, from);
}

void Recordset::findPrevious(const std::string& criteria) {
    long long from = std::numeric_limits<long long>::max();  // from EOF or no current record: the last
    // At position 0 this gives -1, so the search finds nothing and does not wrap round to the end.
    if (state_ == State::OnRecord)
        from = position_ - 1;
    else if (state_ == State::Bof)
        from = -1;
    find(criteria, false, from);
}

// ---------------------------------------------------------------------------------------------
// Recordset: fields and the note

FieldValue Recordset::field(int ordinal) const {
    requireOpen();
    // Checked ahead of the current record, so a wrong ordinal is reported even where there is no
    // record.
    checkOrdinal(ordinal);
    const int row = currentRow();
    const VerseText& text = file_->text();
    switch (ordinal) {
        case FieldID: return FieldValue(text.id(row));
        case FieldBook: return FieldValue(text.book(row));
        case FieldChapter: return FieldValue(text.chapter(row));
        case FieldVerse: return FieldValue(text.verse(row));
        case FieldBody: return FieldValue(file_->body(row));
        default:
            // During an edit the assigned note is shown though it is not yet stored; an assigned
            // null shows as null. Before an assignment the stored note is read.
            if (editing_ && noteAssigned_) return FieldValue::fromOptional(pendingNote_);
            return FieldValue::fromOptional(file_->note(text.id(row)));
    }
}

void Recordset::edit() {
    // Called for its checks alone: it throws when the record set is closed or stands on no record.
    currentRow();
    editing_ = true;
    // A second edit() on the same record starts afresh and discards a note assigned since the
    // first.
    noteAssigned_ = false;
    pendingNote_.reset();
}

void Recordset::setField(int ordinal, const std::optional<std::string>& value) {
    requireOpen();
    checkOrdinal(ordinal);
    if (ordinal != FieldNote)
        throw DbError(
            dberr::FieldNotUpdatable,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                            "Field '%1' cannot be updated: only the note (field 5) may be assigned."),
                    {std::string(FieldNames[ordinal])}));
    if (!editing_)
        throw DbError(
            dberr::UpdateWithoutEdit,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Update or CancelUpdate without AddNew or Edit."), {}));
    // An empty optional assigns null, which the flag on the next line tells apart from no
    // assignment.
    pendingNote_ = value;
    noteAssigned_ = true;
}

void Recordset::update() {
    requireOpen();
    if (!editing_)
        throw DbError(
            dberr::UpdateWithoutEdit,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Update or CancelUpdate without AddNew or Edit."), {}));
    const int row = currentRow();
    // An edit without an assignment writes nothing and simply ends.
    if (noteAssigned_) file_->updateNote(file_->text().id(row), pendingNote_);  // on failure the edit stays pending
    cancelEdit();
}

void Recordset::cancelUpdate() {
    requireOpen();
    if (!editing_)
        throw DbError(
            dberr::UpdateWithoutEdit,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Update or CancelUpdate without AddNew or Edit."), {}));
    cancelEdit();
}

NoteWrite Recordset::updateNoteIf(const std::optional<std::string>& expected, const std::optional<std::string>& note) {
    // Also checks that the record set is open and stands on a record; the overload below then
    // works by ID.
    const int row = currentRow();
    return updateNoteIf(file_->text().id(row), expected, note);
}

NoteWrite Recordset::updateNoteIf(long long id, const std::optional<std::string>& expected,
                                  const std::optional<std::string>& note) {
    requireOpen();
    // The pending edit is dropped before the write, so unlike in update() it is lost even if the
    // write throws. The place of the record set does not change, and no current record is needed.
    cancelEdit();
    auto [stored, current] = file_->updateNoteIf(id, expected, note);
    return {stored, std::move(current)};
}

std::vector<long long> Recordset::notedAmong(const std::vector<long long>& ids) const {
    requireOpen();
    return file_->notedAmong(ids);
}

bool blankNote(const std::optional<std::string>& note) {
    if (!note) return true;
    // all_of is true for an empty range, so an empty note counts as blank just like a null one.
    return std::all_of(note->begin(), note->end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

std::optional<std::string> Recordset::noteOf(long long id) const {
    requireOpen();
    // Gives the stored note by ID, whatever the current record; a note assigned in a pending edit
    // does not show here.
    return file_->note(id);
}

void Recordset::close() {
    cancelEdit();
    // A null file_ is what makes requireOpen() throw from now on. This releases the record set's
    // share in the file; a second close() changes nothing more.
    file_.reset();
    rows_.reset();
    state_ = State::Bof;
    indexed_ = false;
    identityRows_ = false;
    noMatch_ = false;
}

}  // namespace quillora
