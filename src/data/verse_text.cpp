// SPDX-License-Identifier: GPL-2.0-or-later
#include "verse_text.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "case_fold.h"
#include "text_search.h"

namespace quillora {

namespace {

constexpr size_t KeptCriteria = 8;

// Checks that tblMain has the six fields; gives whether ID is its integer primary key, which
// finds a row by ID as fast as by rowid (and is the rowid, where the table has rowids).
bool requireTable(const sql::Connection& db, const std::string& path) {
    {
        sql::Statement t =
            db.prepare("SELECT name FROM sqlite_master WHERE type='table' AND name='tblMain' COLLATE NOCASE");
        if (!t.step())
            throw DbError(dberr::NoSuchTable,
                          Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                          "The table 'tblMain' is not in the database file '%1'."),
                                  {path}));
    }
    std::vector<std::string> columns;
    int keyFields = 0;
    bool idIsKey = false;
    sql::Statement info = db.prepare("PRAGMA table_info(\"tblMain\")");
    while (info.step()) {
        columns.push_back(asciiLower(info.text(1)));
        if (info.integer(5) == 0) continue;
        ++keyFields;
        idIsKey = columns.back() == "id" && asciiLower(info.text(2)) == "integer";
    }
    for (const char* needed : {"ID", "book", "chapter", "verse", "body", "note"})
        if (std::find(columns.begin(), columns.end(), asciiLower(needed)) == columns.end())
            throw DbError(
                dberr::NoSuchField,
                Message(QUILLORA_TRANSLATE_NOOP(
                            "quillora::data", "The field '%1' is not in the table tblMain of the database file '%2'."),
                        {std::string(needed), path}));
    return idIsKey && keyFields == 1;
}

}  // namespace

void rethrowForFile(const DbError& e, const std::string& path) {
    if (e.number() == dberr::NotADatabase)
        throw DbError(
            dberr::NotADatabase,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The file '%1' is not a database or is damaged: %2"),
                    {path, e.message()}),
            e.sqliteCode());
    throw DbError(e.number(), Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1 (file '%2')"), {e.message(), path}),
                  e.sqliteCode());
}

std::string VerseText::firstAndLastRows(const sql::Connection& db) {
    std::string out;
    for (const char* order : {"SELECT ID, book, chapter, verse, body FROM tblMain ORDER BY ID LIMIT 1",
                              "SELECT ID, book, chapter, verse, body FROM tblMain ORDER BY ID DESC LIMIT 1"}) {
        sql::Statement st = db.prepare(order);
        if (!st.step()) return out;
        for (int c = 0; c < 4; ++c) out += std::to_string(st.integer(c)) + ' ';
        out += st.text(4);
        out += '\n';
    }
    return out;
}

std::shared_ptr<VerseText> VerseText::load(const sql::Connection& db, const std::string& path,
                                           FileIdentity identity) {
    std::shared_ptr<VerseText> t(new VerseText());
    t->identity_ = std::move(identity);
    try {
        t->idIsKey_ = requireTable(db, path);
        sql::Statement ix =
            db.prepare("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='tblMain' COLLATE NOCASE");
        while (ix.step()) t->indexNames_.push_back(asciiLower(ix.text(0)));
        if (t->identity_.firstAndLast.empty()) t->identity_.firstAndLast = firstAndLastRows(db);
        bool keysRead = false;
        try {
            t->readKeys(db);
            keysRead = true;
        } catch (const DbError&) {
            // A table without rowids keyed other than by ID, whose text could not be read row by
            // row later: it is read now. A damaged table fails that read too, which tells of it.
        }
        if (!keysRead) t->readKeysAndBodies(db);
        const auto twice = std::adjacent_find(t->ids_.begin(), t->ids_.end());
        if (twice != t->ids_.end()) t->repeatedId_ = *twice;
        if (t->ids_.size() > static_cast<size_t>(INT_MAX))
            throw DbError(dberr::Engine,
                          Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "tblMain has too many rows"), {}));
    } catch (const DbError& e) {
        if (e.number() == dberr::NoSuchTable || e.number() == dberr::NoSuchField) throw;
        rethrowForFile(e, path);
    }
    return t;
}

void VerseText::readKeys(const sql::Connection& db) {
    // No order asked for, so SQLite scans the smallest b-tree holding these fields: the index on
    // (book, chapter, verse), which carries the rowid, rather than the table with all the text.
    sql::Statement rows = db.prepare(idIsKey_ ? "SELECT ID, book, chapter, verse FROM tblMain"
                                              : "SELECT rowid, ID, book, chapter, verse FROM tblMain");
    const int idColumn = idIsKey_ ? 0 : 1;
    // Grown once: growing by steps costs a new mapping of memory each time, which stalls the other
    // threads of the process for as long (the keys are read beside the window being made).
    const auto expected = static_cast<size_t>(std::max(0LL, db.queryInteger("SELECT count(*) FROM tblMain")));
    for (std::vector<long long>* column : {&keys_, &ids_, &books_, &chapters_, &verses_}) column->reserve(expected);
    bool inIdOrder = true;
    while (rows.step()) {
        const long long key = rows.integer(0), id = rows.integer(idColumn);
        if (!ids_.empty() && (id < ids_.back() || (id == ids_.back() && key < keys_.back()))) inIdOrder = false;
        keys_.push_back(key);
        ids_.push_back(id);
        books_.push_back(rows.integer(idColumn + 1));
        chapters_.push_back(rows.integer(idColumn + 2));
        verses_.push_back(rows.integer(idColumn + 3));
    }
    // The usual file has its IDs in reading order, as the index gives them: no sort then.
    if (inIdOrder) {
        keysAscend_ = idIsKey_ || std::is_sorted(keys_.begin(), keys_.end());
        return;
    }
    std::vector<size_t> order(ids_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return ids_[a] != ids_[b] ? ids_[a] < ids_[b] : keys_[a] < keys_[b]; });
    for (std::vector<long long>* column : {&keys_, &ids_, &books_, &chapters_, &verses_}) {
        std::vector<long long> sorted(order.size());
        for (size_t i = 0; i < order.size(); ++i) sorted[i] = (*column)[order[i]];
        *column = std::move(sorted);
    }
    keysAscend_ = idIsKey_ || std::is_sorted(keys_.begin(), keys_.end());
}

void VerseText::readKeysAndBodies(const sql::Connection& db) {
    keys_.clear();
    ids_.clear();
    books_.clear();
    chapters_.clear();
    verses_.clear();
    bodyStart_.assign(1, 0);
    // The note is not read: it is the part that can change, and it may be large.
    sql::Statement rows = db.prepare("SELECT ID, book, chapter, verse, body FROM tblMain ORDER BY ID");
    while (rows.step()) {
        ids_.push_back(rows.integer(0));
        books_.push_back(rows.integer(1));
        chapters_.push_back(rows.integer(2));
        verses_.push_back(rows.integer(3));
        bodies_.append(rows.text(4));  // a null body reads as ""
        bodyStart_.push_back(bodies_.size());
    }
    bodies_.shrink_to_fit();
    bodiesLoaded_ = true;
}

VerseText::Bodies VerseText::readBodies(const sql::Connection& db, const std::vector<long long>& keys, bool idIsKey) {
    const size_t count = keys.size();
    Bodies out;
    std::string& bodies = out.text;
    std::vector<size_t>& starts = out.starts;
    starts.assign(1, 0);
    starts.reserve(count + 1);
    sql::Statement rows = db.prepare(idIsKey ? "SELECT ID, body FROM tblMain ORDER BY ID"
                                             : "SELECT rowid, body FROM tblMain ORDER BY rowid");
    if (std::is_sorted(keys.begin(), keys.end())) {
        // The usual file: the rows come in our order. A row gone since the keys were read keeps
        // an empty text; one added since is not ours.
        size_t next = 0;
        while (next < count && rows.step()) {
            const long long key = rows.integer(0);
            for (; next < count && keys[next] < key; ++next) starts.push_back(bodies.size());
            if (next < count && keys[next] == key) {
                bodies.append(rows.text(1));  // a null body reads as ""
                starts.push_back(bodies.size());
                ++next;
            }
        }
        for (; next < count; ++next) starts.push_back(bodies.size());
    } else {
        std::vector<std::pair<long long, size_t>> rowOfKey(count);
        for (size_t row = 0; row < count; ++row) rowOfKey[row] = {keys[row], row};
        std::sort(rowOfKey.begin(), rowOfKey.end());
        std::vector<std::string> scattered(count);
        while (rows.step()) {
            const auto it = std::lower_bound(rowOfKey.begin(), rowOfKey.end(),
                                             std::pair<long long, size_t>(rows.integer(0), 0));
            if (it != rowOfKey.end() && it->first == rows.integer(0)) scattered[it->second] = rows.text(1);
        }
        for (const std::string& body : scattered) {
            bodies += body;
            starts.push_back(bodies.size());
        }
    }
    bodies.shrink_to_fit();
    return out;
}

VerseText::Folded VerseText::fold(std::string_view bodies, const std::vector<size_t>& bodyStarts) {
    Folded out;
    std::string& text = out.bodies.text;
    std::vector<size_t>& starts = out.bodies.starts;
    const size_t rows = bodyStarts.empty() ? 0 : bodyStarts.size() - 1;
    text.reserve(bodies.size() + bodies.size() / 16);
    starts.assign(1, 0);
    starts.reserve(rows + 1);
    for (size_t row = 0; row < rows; ++row) {
        appendFolded(text, bodies.substr(bodyStarts[row], bodyStarts[row + 1] - bodyStarts[row]), &out.marks);
        starts.push_back(text.size());
    }
    out.pairs = PairIndex(text, starts);
    return out;
}

void VerseText::loadBodies(const sql::Connection& db, const std::string& path) {
    settleReadAhead();
    if (bodiesLoaded_) return;
    Bodies read;
    try {
        read = readBodies(db, keys_, idIsKey_);
    } catch (const DbError& e) {
        rethrowForFile(e, path);
    }
    bodies_ = std::move(read.text);
    bodyStart_ = std::move(read.starts);
    bodiesLoaded_ = true;
}

void VerseText::readBodiesAhead(Connect connect) {
    if (bodiesLoaded_ || readAhead_.valid()) return;
    // The thread gets copies of what it needs: nothing here changes under it, or is read by it.
    readAhead_ = std::async(std::launch::async, [connect = std::move(connect), keys = keys_, idIsKey = idIsKey_,
                                                 firstAndLast = identity_.firstAndLast]() -> std::unique_ptr<ReadAhead> {
        try {
            const sql::Connection db = connect();
            if (!db) return nullptr;
            // The rows that tell the file and its text are read in one transaction: a file
            // copied over ours in the meantime is found out, and not read.
            db.exec("BEGIN");
            if (firstAndLastRows(db) != firstAndLast) return nullptr;
            auto read = std::make_unique<ReadAhead>();
            read->bodies = readBodies(db, keys, idIsKey);
            db.exec("COMMIT");
            read->folded = fold(read->bodies.text, read->bodies.starts);
            return read;
        } catch (...) {
            return nullptr;
        }
    });
}

void VerseText::settleReadAhead() {
    if (!readAhead_.valid()) return;
    if (std::unique_ptr<ReadAhead> read = readAhead_.get(); read && !bodiesLoaded_) take(std::move(*read));
}

bool VerseText::bodiesReady() {
    if (readAhead_.valid() && readAhead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        settleReadAhead();
    return bodiesLoaded_;
}

void VerseText::take(ReadAhead read) {
    bodies_ = std::move(read.bodies.text);
    bodyStart_ = std::move(read.bodies.starts);
    bodiesLoaded_ = true;
    foldedBodies_ = std::move(read.folded.bodies.text);
    foldedStart_ = std::move(read.folded.bodies.starts);
    foldedPairs_ = std::move(read.folded.pairs);
    foldedMarks_ = std::move(read.folded.marks);
    folded_ = true;
}

size_t VerseText::rowOfId(long long id, size_t from) const {
    const auto it = std::lower_bound(ids_.begin() + static_cast<std::ptrdiff_t>(std::min(from, ids_.size())),
                                     ids_.end(), id);
    return it != ids_.end() && *it == id ? static_cast<size_t>(it - ids_.begin()) : rowCount();
}

std::shared_ptr<const std::vector<int>> VerseText::idOrder() {
    if (!idOrder_) {
        auto order = std::make_shared<std::vector<int>>(rowCount());
        for (size_t i = 0; i < order->size(); ++i) (*order)[i] = static_cast<int>(i);
        idOrder_ = std::move(order);
    }
    return idOrder_;
}

std::shared_ptr<const std::vector<int>> VerseText::verseOrder() {
    if (!verseOrder_) {
        auto order = std::make_shared<std::vector<int>>(rowCount());
        for (size_t i = 0; i < order->size(); ++i) (*order)[i] = static_cast<int>(i);
        auto less = [this](int a, int b) {
            if (book(a) != book(b)) return book(a) < book(b);
            if (chapter(a) != chapter(b)) return chapter(a) < chapter(b);
            return verse(a) < verse(b);
        };
        // The usual file is already in reading order by ID: then no sort is needed.
        if (!std::is_sorted(order->begin(), order->end(), less)) std::stable_sort(order->begin(), order->end(), less);
        verseOrder_ = std::move(order);
    }
    return verseOrder_;
}

bool VerseText::hasIndex(const std::string& name) const {
    return std::find(indexNames_.begin(), indexNames_.end(), asciiLower(name)) != indexNames_.end();
}

void VerseText::ensureFolded() {
    if (folded_) return;
    Folded folded = fold(bodies_, bodyStart_);
    foldedBodies_ = std::move(folded.bodies.text);
    foldedStart_ = std::move(folded.bodies.starts);
    foldedPairs_ = std::move(folded.pairs);
    foldedMarks_ = std::move(folded.marks);
    folded_ = true;
}

void VerseText::bodyRows(const sql::Connection& db, const std::string& path, const criteria::Node& leaf,
                         RowSet& out) {
    const LikePattern& pattern = *leaf.pattern;
    const std::string& literal = pattern.requiredLiteral();
    if (pattern.matchesAnything()) {
        out = RowSet(rowCount(), true);
        return;
    }
    loadBodies(db, path);
    ensureFolded();
    auto slice = [this](size_t row) {
        return std::string_view(foldedBodies_).substr(foldedStart_[row], foldedStart_[row + 1] - foldedStart_[row]);
    };
    // Where a typed character has a mark, the rows' marked characters decide too.
    const MarkedChars* marks = pattern.hasMarks() ? &foldedMarks_ : nullptr;
    auto matches = [&](size_t row) { return pattern.matchesFolded(slice(row), marks, foldedStart_[row]); };
    if (literal.empty()) {
        for (size_t row = 0; row < rowCount(); ++row)
            if (matches(row)) out.set(row);
        return;
    }
    // Every match contains the literal's base form. The rows holding each pair of its bytes are
    // known: only they are looked into, which costs less than a pass over all the text even where
    // they are most rows (the pass stops at every match). A single byte is found in one pass.
    RowSet candidates(rowCount());
    if (literal.size() >= 2) {
        candidates = foldedPairs_.candidates(literal);
        for (size_t row = candidates.nextFrom(0); row < rowCount(); row = candidates.nextFrom(row + 1))
            if (!containsBytes(slice(row), literal)) candidates.reset(row);
    } else {
        markRowsContaining(foldedBodies_, foldedStart_, literal, [&candidates](size_t row) { candidates.set(row); });
    }
    if (pattern.isContains() && !pattern.hasMarks()) {
        out = std::move(candidates);
        return;
    }
    for (size_t row = candidates.nextFrom(0); row < rowCount(); row = candidates.nextFrom(row + 1))
        if (matches(row)) out.set(row);
}

std::shared_ptr<const RowSet> VerseText::kept(const std::string& criteriaText) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->text == criteriaText) {
            Kept k = std::move(*it);
            kept_.erase(it);
            kept_.push_back(std::move(k));
            return kept_.back().rows;
        }
    }
    return nullptr;
}

void VerseText::keep(const std::string& criteriaText, std::shared_ptr<const RowSet> rows) {
    kept_.push_back({criteriaText, std::move(rows)});
    if (kept_.size() > KeptCriteria) kept_.erase(kept_.begin());
}

}  // namespace quillora
