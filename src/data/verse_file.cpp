#include "verse_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

#include <unistd.h>

#include "case_fold.h"
#include "text_search.h"

namespace quillora {

// ---------------------------------------------------------------------------------------------
// RowSet

RowSet::RowSet(size_t rows, bool all) : rows_(rows), words_((rows + 63) / 64, all ? ~uint64_t{0} : 0) { clearTail(); }

void RowSet::clearTail() {
    if (rows_ % 64 != 0 && !words_.empty()) words_.back() &= (uint64_t{1} << (rows_ % 64)) - 1;
}

void RowSet::andWith(const RowSet& o) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] &= o.words_[i];
}

void RowSet::orWith(const RowSet& o) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] |= o.words_[i];
}

void RowSet::invert() {
    for (auto& w : words_) w = ~w;
    clearTail();
}

size_t RowSet::count() const {
    size_t n = 0;
    for (auto w : words_) n += static_cast<size_t>(std::popcount(w));
    return n;
}

bool RowSet::none() const {
    return std::all_of(words_.begin(), words_.end(), [](uint64_t w) { return w == 0; });
}

size_t RowSet::nextFrom(size_t from) const {
    if (from >= rows_) return rows_;
    size_t wi = from >> 6;
    uint64_t w = words_[wi] & (~uint64_t{0} << (from & 63));
    while (true) {
        if (w) return (wi << 6) + static_cast<size_t>(std::countr_zero(w));
        if (++wi >= words_.size()) return rows_;
        w = words_[wi];
    }
}

size_t RowSet::previousFrom(size_t from) const {
    if (from >= rows_) return rows_;
    size_t wi = from >> 6;
    const unsigned bit = from & 63;
    uint64_t w = words_[wi] & (bit == 63 ? ~uint64_t{0} : ((uint64_t{1} << (bit + 1)) - 1));
    while (true) {
        if (w) return (wi << 6) + 63 - static_cast<size_t>(std::countl_zero(w));
        if (wi == 0) return rows_;
        w = words_[--wi];
    }
}

std::vector<int> RowSet::members() const {
    std::vector<int> out;
    out.reserve(count());
    for (size_t wi = 0; wi < words_.size(); ++wi) {
        uint64_t w = words_[wi];
        while (w) {
            out.push_back(static_cast<int>((wi << 6) + static_cast<size_t>(std::countr_zero(w))));
            w &= w - 1;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The registry

namespace {

constexpr size_t KeptAfterClose = 2;
constexpr size_t KeptCriteria = 8;

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<VerseFile>> files;
    std::deque<std::shared_ptr<VerseFile>> recent;  // most recent first
};

Registry& registry() {
    static Registry r;
    return r;
}

// Rethrows a failure while reading the file with a text that names it.
[[noreturn]] void rethrowForFile(const DbError& e, const std::string& path) {
    if (e.number() == dberr::NotADatabase)
        throw DbError(dberr::NotADatabase, "The file '" + path + "' is not a database or is damaged: " + e.what());
    throw DbError(e.number(), std::string(e.what()) + " (file '" + path + "')");
}

}  // namespace

std::shared_ptr<VerseFile> VerseFile::open(const std::string& path) {
    if (path.empty()) throw DbError(dberr::FileNotFound, "Could not find the database file: the file name is empty.");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        throw DbError(dberr::FileNotFound,
                      "Could not find the database file '" + path + "' (" + std::strerror(err) + ").");
    }
    if (S_ISDIR(st.st_mode))
        throw DbError(dberr::FileNotFound,
                      "Could not find the database file '" + path + "': it is a folder, not a file.");
    if (!S_ISREG(st.st_mode))
        throw DbError(dberr::NotADatabase, "The file '" + path + "' is not a database: it is not a regular file.");
    if (::access(path.c_str(), R_OK) != 0) {
        const int err = errno;
        throw DbError(dberr::FileNotFound,
                      "Could not open the database file '" + path + "' (" + std::strerror(err) + ").");
    }
    std::string canonical = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        canonical = real;
        std::free(real);
    }
    Identity now;
    now.dev = st.st_dev;
    now.ino = st.st_ino;
    now.size = st.st_size;
    now.mtime = st.st_mtim;
    // Mode bits are checked here: root may write to any file, but a file nobody may write to
    // is meant to be read only.
    now.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;

    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto it = r.files.begin(); it != r.files.end();) it = it->second.expired() ? r.files.erase(it) : std::next(it);

    std::shared_ptr<VerseFile> file;
    if (auto found = r.files.find(canonical); found != r.files.end()) {
        auto alive = found->second.lock();
        if (alive && alive->stillCurrent(now)) file = std::move(alive);
    }
    if (!file) {
        file.reset(new VerseFile());
        file->path_ = canonical;
        file->identity_ = now;
        file->readOnly_ = now.readOnly;
        try {
            // One VerseFile is used by one thread at a time (it is not thread-safe itself), so
            // the connection needs no mutex of its own.
            file->db_ = sql::Connection::open(
                canonical, (now.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX);
        } catch (const DbError& e) {
            throw DbError(dberr::FileNotFound, "Could not open the database file '" + path + "': " + e.what());
        }
        try {
            sqlite3_busy_timeout(file->db_.get(), 2000);
            // Reading the schema is what tells a database from any other file.
            file->db_.queryInteger("SELECT count(*) FROM sqlite_master");
            if (!now.readOnly) file->db_.exec("PRAGMA synchronous=FULL");
            file->dataVersion_ = file->db_.queryInteger("PRAGMA data_version");
            criteria::registerLikeFunction(file->db_.get());
        } catch (const DbError& e) {
            if (e.number() == dberr::NotADatabase || e.number() == dberr::Engine)
                throw DbError(dberr::NotADatabase, "The file '" + path + "' is not a database (" + e.what() + ").");
            throw;
        }
        r.files[canonical] = file;
    }
    auto same = std::find(r.recent.begin(), r.recent.end(), file);
    if (same != r.recent.end()) r.recent.erase(same);
    r.recent.push_front(file);
    while (r.recent.size() > KeptAfterClose) r.recent.pop_back();
    return file;
}

void VerseFile::dropKeptFiles() {
    Registry& r = registry();
    std::deque<std::shared_ptr<VerseFile>> dropped;
    {
        std::lock_guard lock(r.mutex);
        dropped.swap(r.recent);
    }
}

VerseFile::~VerseFile() = default;

bool VerseFile::stillCurrent(const Identity& now) {
    if (now.dev != identity_.dev || now.ino != identity_.ino || now.size != identity_.size ||
        now.mtime.tv_sec != identity_.mtime.tv_sec || now.mtime.tv_nsec != identity_.mtime.tv_nsec ||
        now.readOnly != identity_.readOnly)
        return false;
    try {
        return db_.queryInteger("PRAGMA data_version") == dataVersion_;
    } catch (const DbError&) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

void VerseFile::load() {
    if (loaded_) return;
    try {
        {
            sql::Statement t =
                db_.prepare("SELECT name FROM sqlite_master WHERE type='table' AND name='tblMain' COLLATE NOCASE");
            if (!t.step())
                throw DbError(dberr::NoSuchTable, "The table 'tblMain' is not in the database file '" + path_ + "'.");
        }
        {
            std::vector<std::string> columns;
            sql::Statement info = db_.prepare("PRAGMA table_info(\"tblMain\")");
            while (info.step()) columns.push_back(asciiLower(info.text(1)));
            for (const char* needed : {"ID", "book", "chapter", "verse", "body", "note"})
                if (std::find(columns.begin(), columns.end(), asciiLower(needed)) == columns.end())
                    throw DbError(dberr::NoSuchField, std::string("The field '") + needed +
                                                          "' is not in the table tblMain of the database file '" +
                                                          path_ + "'.");
        }
        {
            indexNames_.clear();
            sql::Statement ix =
                db_.prepare("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='tblMain' COLLATE NOCASE");
            while (ix.step()) indexNames_.push_back(asciiLower(ix.text(0)));
        }
        ids_.clear();
        books_.clear();
        chapters_.clear();
        verses_.clear();
        bodies_.clear();
        bodyStart_.assign(1, 0);
        notes_.clear();
        // The texts are stored as they are, so the file's size bounds them.
        bodies_.reserve(static_cast<size_t>(std::max<off_t>(identity_.size, 0)));
        sql::Statement rows = db_.prepare("SELECT ID, book, chapter, verse, body, note FROM tblMain ORDER BY ID");
        while (rows.step()) {
            ids_.push_back(rows.integer(0));
            books_.push_back(rows.integer(1));
            chapters_.push_back(rows.integer(2));
            verses_.push_back(rows.integer(3));
            bodies_.append(rows.text(4));  // a null body reads as ""
            bodyStart_.push_back(bodies_.size());
            if (rows.isNull(5))
                notes_.emplace_back();
            else
                notes_.emplace_back(std::string(rows.text(5)));
        }
        if (ids_.size() > static_cast<size_t>(INT_MAX)) throw DbError(dberr::Engine, "tblMain has too many rows");
    } catch (const DbError& e) {
        if (e.number() == dberr::NoSuchTable || e.number() == dberr::NoSuchField) throw;
        rethrowForFile(e, path_);
    }
    idOrder_.reset();
    verseOrder_.reset();
    folded_ = false;
    kept_.clear();
    loaded_ = true;
}

std::shared_ptr<const std::vector<int>> VerseFile::idOrder() {
    load();
    if (!idOrder_) {
        auto order = std::make_shared<std::vector<int>>(rowCount());
        for (size_t i = 0; i < order->size(); ++i) (*order)[i] = static_cast<int>(i);
        idOrder_ = std::move(order);
    }
    return idOrder_;
}

std::shared_ptr<const std::vector<int>> VerseFile::verseOrder() {
    load();
    if (!verseOrder_) {
        auto order = std::make_shared<std::vector<int>>(rowCount());
        for (size_t i = 0; i < order->size(); ++i) (*order)[i] = static_cast<int>(i);
        auto less = [this](int a, int b) {
            if (books_[a] != books_[b]) return books_[a] < books_[b];
            if (chapters_[a] != chapters_[b]) return chapters_[a] < chapters_[b];
            return verses_[a] < verses_[b];
        };
        // The usual file is already in reading order by ID: then no sort is needed.
        if (!std::is_sorted(order->begin(), order->end(), less)) std::stable_sort(order->begin(), order->end(), less);
        verseOrder_ = std::move(order);
    }
    return verseOrder_;
}

bool VerseFile::hasIndex(const std::string& name) {
    load();
    return std::find(indexNames_.begin(), indexNames_.end(), asciiLower(name)) != indexNames_.end();
}

// ---------------------------------------------------------------------------------------------
// Criteria in memory

void VerseFile::ensureFolded() {
    if (folded_) return;
    foldedBodies_.clear();
    foldedBodies_.reserve(bodies_.size() + bodies_.size() / 16);
    foldedStart_.assign(1, 0);
    foldedStart_.reserve(rowCount() + 1);
    for (size_t row = 0; row < rowCount(); ++row) {
        appendFolded(foldedBodies_, body(static_cast<int>(row)));
        foldedStart_.push_back(foldedBodies_.size());
    }
    foldedNotes_.assign(rowCount(), std::nullopt);
    for (size_t row = 0; row < rowCount(); ++row)
        if (notes_[row]) foldedNotes_[row] = folded(*notes_[row]);
    folded_ = true;
}

void VerseFile::likeRows(const criteria::Node& leaf, RowSet& out) {
    const LikePattern& pattern = *leaf.pattern;
    const std::string& literal = pattern.requiredLiteral();
    if (leaf.field == criteria::Field::body) {
        if (pattern.matchesAnything()) {
            out = RowSet(rowCount(), true);
            return;
        }
        ensureFolded();
        auto slice = [this](size_t row) {
            return std::string_view(foldedBodies_).substr(foldedStart_[row], foldedStart_[row + 1] - foldedStart_[row]);
        };
        if (literal.empty()) {
            for (size_t row = 0; row < rowCount(); ++row)
                if (pattern.matchesFolded(slice(row))) out.set(row);
            return;
        }
        // Every match contains the literal: one pass over all the text finds the candidates.
        RowSet candidates(rowCount());
        markRowsContaining(foldedBodies_, foldedStart_, literal, [&candidates](size_t row) { candidates.set(row); });
        if (pattern.isContains()) {
            out = std::move(candidates);
            return;
        }
        for (size_t row = candidates.nextFrom(0); row < rowCount(); row = candidates.nextFrom(row + 1))
            if (pattern.matchesFolded(slice(row))) out.set(row);
        return;
    }
    ensureFolded();
    for (size_t row = 0; row < rowCount(); ++row) {
        const auto& note = foldedNotes_[row];
        if (!note) continue;  // a null note matches no pattern
        if (!literal.empty() && !containsBytes(*note, literal)) continue;
        if (pattern.matchesFolded(*note)) out.set(row);
    }
}

RowSet VerseFile::evaluate(const criteria::Node& n) {
    using K = criteria::Node::Kind;
    load();
    switch (n.kind) {
        case K::Comparison: {
            RowSet out(rowCount());
            const std::vector<long long>* column = nullptr;
            switch (n.field) {
                case criteria::Field::ID: column = &ids_; break;
                case criteria::Field::book: column = &books_; break;
                case criteria::Field::chapter: column = &chapters_; break;
                default: column = &verses_; break;
            }
            for (size_t row = 0; row < rowCount(); ++row)
                if (criteria::compare((*column)[row], n.op, n.number)) out.set(row);
            return out;
        }
        case K::Like: {
            RowSet out(rowCount());
            likeRows(n, out);
            return out;
        }
        case K::And: {
            RowSet left = evaluate(*n.left);
            if (left.none()) return left;
            left.andWith(evaluate(*n.right));
            return left;
        }
        case K::Or: {
            RowSet left = evaluate(*n.left);
            left.orWith(evaluate(*n.right));
            return left;
        }
        case K::Not: {
            RowSet inner = evaluate(*n.left);
            inner.invert();
            return inner;
        }
    }
    return RowSet(rowCount());
}

std::shared_ptr<const RowSet> VerseFile::matching(const std::string& criteriaText) {
    load();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->text == criteriaText) {
            Kept k = std::move(*it);
            kept_.erase(it);
            kept_.push_back(std::move(k));
            return kept_.back().rows;
        }
    }
    const criteria::Tree tree = criteria::parseCondition(criteriaText);
    auto rows = std::make_shared<const RowSet>(evaluate(*tree));
    kept_.push_back({criteriaText, tree->usesNote(), rows});
    if (kept_.size() > KeptCriteria) kept_.erase(kept_.begin());
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Plain SQL

std::vector<long long> VerseFile::selectIdsPlain(const std::string& criteriaText) {
    load();
    const criteria::Tree tree = criteria::parseCondition(criteriaText);
    const criteria::Sql where = criteria::toSql(*tree);
    sql::Statement st = db_.prepare("SELECT ID FROM tblMain WHERE " + where.where + " ORDER BY ID");
    for (size_t i = 0; i < where.params.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        if (const double* d = std::get_if<double>(&where.params[i]))
            st.bind(index, *d);
        else
            st.bind(index, std::string_view(std::get<std::string>(where.params[i])));
    }
    std::vector<long long> ids;
    while (st.step()) ids.push_back(st.integer(0));
    return ids;
}

// ---------------------------------------------------------------------------------------------
// Notes

void VerseFile::updateNote(int row, const std::optional<std::string>& note) {
    load();
    // A file deleted or replaced while open would take the note into an unlinked copy: it would
    // be lost when the program ends, so it is refused here where the user still sees it.
    struct stat where {};
    if (::stat(path_.c_str(), &where) != 0 || where.st_dev != identity_.dev || where.st_ino != identity_.ino)
        throw DbError(dberr::FileNotFound, "The database file '" + path_ +
                                               "' is no longer there, so the note could not be saved in it.");
    if (!update_.get()) update_ = db_.prepare("UPDATE tblMain SET note=? WHERE ID=?");
    {
        sql::Transaction transaction(db_);
        update_.reset();
        update_.bind(1, note);
        update_.bind(2, ids_[row]);
        try {
            update_.step();
        } catch (...) {
            update_.reset();
            throw;
        }
        update_.reset();
        if (sqlite3_changes(db_.get()) == 0)
            throw DbError(dberr::Engine, "The verse record with ID " + std::to_string(ids_[row]) +
                                             " is no longer in '" + path_ + "'.");
        transaction.commit();
    }
    notes_[row] = note;
    if (folded_) foldedNotes_[row] = note ? std::optional<std::string>(folded(*note)) : std::nullopt;
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](const Kept& k) { return k.usesNote; }), kept_.end());
    // Our own commit changed the file's size or time; it is still the file we hold.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        identity_.size = st.st_size;
        identity_.mtime = st.st_mtim;
    }
    // data_version is left as it was: it does not count our own commits, and a change by
    // another connection must still be seen at the next open.
}

}  // namespace quillora
