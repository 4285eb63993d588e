// SPDX-License-Identifier: GPL-2.0-or-later
#include "verse_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "case_fold.h"
#include "file_header.h"
#include "text_search.h"
#include "verse_text_cache.h"

namespace quillora {

namespace {

// Waits for another connection's lock: short at open, so that a locked file is told at once,
// and shorter for a note, so that typing stays responsive (the text stays in the pane).
constexpr int OpenWaitMs = 250;
constexpr int WriteWaitMs = 100;
// The file is read, never mapped into memory: a page of a mapping that another program cut off
// the file ends the program with a bus error where a read gives a damaged file's error.
constexpr const char* NoMapping = "PRAGMA mmap_size=0";

// The log and its index are made beside the file. As for the file, a folder nobody may write to
// is taken as read only, also by root.
bool folderWritable(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(folder.c_str(), W_OK) == 0;
}

// consequence: a text of the program's own (QUILLORA_TRANSLATE_NOOP).
Message writtenOverText(const std::string& path, const char* consequence) {
    return Message(
        QUILLORA_TRANSLATE_NOOP("quillora::data",
                                "The database file '%1' was written over by another program while it was open, %2"),
        {path, Message(consequence, {})});
}

std::string journalMode(const sql::Connection& db, const std::string& set = {}) {
    sql::Statement st = db.prepare("PRAGMA journal_mode" + (set.empty() ? std::string() : "=" + set));
    return st.step() ? asciiLower(st.text(0)) : std::string();
}

// The path with its links and dots resolved, so that two names of one file are one; the path as
// given where that fails.
std::string canonicalPath(const std::string& path) {
    std::string canonical = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        canonical = real;
        std::free(real);
    }
    return canonical;
}

bool logBesideFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path + "-wal", ec) || std::filesystem::exists(path + "-shm", ec);
}

Message repeatedIdText(const std::string& path, long long id) {
    return Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                           "The file '%1' holds the ID %2 in more than one verse record, so a note "
                                           "could not be stored in its own verse alone."),
                   {path, std::to_string(id)});
}

}  // namespace

namespace {

// A read-only connection to the file at path for a thread that reads ahead, with the file's
// device and inode in st; an empty one where the file fails, or where reading it could change
// what open() finds beside the file (a journal, or a file in log mode without its log).
sql::Connection connectionToReadAhead(const std::string& path, struct stat& st) {
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const std::string canonical = canonicalPath(path);
    std::error_code ec;
    const auto beside = [&](const char* suffix) { return std::filesystem::exists(canonical + suffix, ec); };
    char header[20] = {};
    {
        std::ifstream in(canonical, std::ios::binary);
        if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return {};
    }
    // A reader of a file in log mode makes the log's files beside it where they are missing,
    // which open() would take for a connection left behind; where they are there (another
    // connection has the file, or one was killed) a reader leaves them as they are.
    const bool rollback = header[18] == 1 && header[19] == 1 && !beside("-wal") && !beside("-shm");
    const bool logThere = header[18] == 2 && header[19] == 2 && beside("-wal") && beside("-shm");
    if ((!rollback && !logThere) || beside("-journal")) return {};
    // No wait for a lock: a file another program holds is read by the open itself.
    sql::Connection db = sql::Connection::open(canonical, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    // Never through a mapping: a file cut short under it would end the program.
    db.exec(NoMapping);
    return db;
}

}  // namespace

std::shared_ptr<VerseText> VerseFile::readAhead(const std::string& path) noexcept {
    try {
        struct stat st {};
        const sql::Connection db = connectionToReadAhead(path, st);
        if (!db) return nullptr;
        FileIdentity identity{st.st_dev, st.st_ino, VerseText::firstAndLastRows(db)};
        if (identity.firstAndLast.empty()) return nullptr;
        return VerseText::load(db, path, std::move(identity));
    } catch (...) {
        return nullptr;
    }
}

void VerseFile::readTextAhead() {
    VerseText& t = text();
    t.readBodiesAhead([path = path_, dev = identity_.dev, ino = identity_.ino] {
        struct stat st {};
        sql::Connection db = connectionToReadAhead(path, st);
        // Another file now stands at the path: not ours to read.
        return db && st.st_dev == dev && st.st_ino == ino ? std::move(db) : sql::Connection();
    });
}

namespace {

// The file at path, as open() takes it: a regular file we may read. FileNotFound, NotADatabase.
struct stat requireReadableFile(const std::string& path) {
    if (path.empty())
        throw DbError(dberr::FileNotFound,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                      "Could not find the database file: the file name is empty."),
                              {}));
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        throw DbError(dberr::FileNotFound,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not find the database file '%1' (%2)."),
                              {path, std::string(std::strerror(err))}));
    }
    if (S_ISDIR(st.st_mode))
        throw DbError(
            dberr::FileNotFound,
            Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                            "Could not find the database file '%1': it is a folder, not a file."),
                    {path}));
    if (!S_ISREG(st.st_mode))
        throw DbError(dberr::NotADatabase,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                      "The file '%1' is not a database: it is not a regular file."),
                              {path}));
    if (::access(path.c_str(), R_OK) != 0) {
        const int err = errno;
        throw DbError(dberr::FileNotFound,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not open the database file '%1' (%2)."),
                              {path, std::string(std::strerror(err))}));
    }
    return st;
}

// Mode bits are checked here: root may write to any file, but a file nobody may write to is
// meant to be read only.
bool markedReadOnly(const std::string& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

std::shared_ptr<VerseFile> VerseFile::open(const std::string& path, VerseTextCache* cache) {
    if (cache) cache->settle();
    const struct stat st = requireReadableFile(path);
    std::shared_ptr<VerseFile> file(new VerseFile());
    file->path_ = canonicalPath(path);
    file->cache_ = cache;
    file->identity_.dev = st.st_dev;
    file->identity_.ino = st.st_ino;
    file->readOnly_ = markedReadOnly(path, st);
    // Looked at before our own connection makes them: a log beside a file in log mode means a
    // connection of ours has it open, or one was killed; its own mode is then the rollback one.
    const bool logBeside = logBesideFile(file->path_);
    file->refuseNotesIfHeaderDamaged(logBeside);
    file->connect(path);
    try {
        file->readSchemaAndSettle(logBeside);
    } catch (const DbError& e) {
        file->failToOpen(path, e);
    }
    return file;
}

void VerseFile::refuseNotesIfHeaderDamaged(bool logBeside) {
    // Looked at before SQLite reads the file, which trusts its header: a file damaged there is
    // opened for reading only, so that nothing of ours can write into it.
    if (auto damage = headerDamage(path_, logBeside))
        refusal_ = Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The file '%1' is damaged: %2."),
                           {path_, std::move(*damage)});
}

void VerseFile::connect(const std::string& path) {
    try {
        // One VerseFile is used by one thread at a time, so the connection needs no mutex.
        const bool forReading = readOnly_ || refusal_.has_value();
        db_ = sql::Connection::open(path_,
                                    (forReading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX);
    } catch (const DbError& e) {
        throw DbError(dberr::FileNotFound,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not open the database file '%1': %2"),
                              {path, e.message()}),
                      e.sqliteCode());
    }
}

void VerseFile::readSchemaAndSettle(bool logBeside) {
    sqlite3_busy_timeout(db_.get(), OpenWaitMs);
    // Reading the schema is what tells a database from any other file.
    db_.queryInteger("SELECT count(*) FROM sqlite_master");
    noteJournalMode(logBeside);
    if (!readOnly_) db_.exec("PRAGMA synchronous=FULL");
    db_.exec(NoMapping);
    if (wal_) watchTheLog();
    sqlite3_busy_timeout(db_.get(), WriteWaitMs);
    criteria::registerLikeFunction(db_.get());
}

void VerseFile::watchTheLog() {
    db_.exec("PRAGMA wal_autocheckpoint=0");
    db_.queryInteger("SELECT count(*) FROM sqlite_master");  // the log and its index are open
    if (!watch_) watch_ = WrittenOverWatch::of(db_.get());
}

void VerseFile::failToOpen(const std::string& path, const DbError& e) const {
    // A connection of ours that had the file before another program wrote over it leaves the
    // log of the old content beside it, which makes the new content read as damaged.
    if (const auto watch = WrittenOverWatch::existing(db_.get()); watch && watch->writtenOver(db_.get()))
        throw DbError(dberr::FileNotFound,
                      writtenOverText(path, QUILLORA_TRANSLATE_NOOP("quillora::data", "so it could not be read.")));
    if (e.number() == dberr::NotADatabase || e.number() == dberr::Engine)
        throw DbError(dberr::NotADatabase,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "The file '%1' is not a database (%2)."),
                              {path, e.message()}),
                      e.sqliteCode());
    throw DbError(e.number(),
                  Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not open the database file '%1': %2"),
                          {path, e.message()}),
                  e.sqliteCode());
}

void VerseFile::noteJournalMode(bool logBeside) {
    const std::string mode = journalMode(db_);
    wal_ = mode == "wal";
    ownMode_ = wal_ && logBeside ? "delete" : mode;
}

VerseFile::~VerseFile() {
    if (text_) text_->settleReadAhead();
    readRun_ = {};
    readNote_ = {};
    write_ = {};
    ignoringErrors([this] { leaveJournalModeAsFound(); });
}

void VerseFile::leaveJournalModeAsFound() {
    if (!db_ || sqlite3_db_readonly(db_.get(), "main") != 0) return;
    sqlite3_busy_timeout(db_.get(), 0);
    // Not in the log: the file is left untouched, unless another connection of ours took it into
    // the log since and left it there (ours follows at its next read).
    if (!wal_) {
        if (!logBesideFile(path_)) return;
        db_.queryInteger("SELECT count(*) FROM sqlite_master");
        if (journalMode(db_) != "wal") return;
        wal_ = true;
        if (!watch_) watch_ = WrittenOverWatch::existing(db_.get());
    }
    if (writtenOver()) {
        closeWrittenOver();
        return;
    }
    // The last connection to close puts the file back into its own mode; any other finds the
    // file busy at once and lets it be.
    if (wrote_) checkpoint();
    if (!ownMode_.empty() && ownMode_ != "wal") journalMode(db_, ownMode_);
}

std::optional<Message> VerseFile::notesRefusal() {
    if (!refusal_)
        if (const auto id = text().repeatedId()) refusal_ = repeatedIdText(path_, *id);
    return refusal_;
}

std::string VerseFile::whyNotesAreRefused() {
    const auto refusal = notesRefusal();
    return refusal ? refusal->english() : std::string();
}

VerseText& VerseFile::text() {
    if (text_) return *text_;
    try {
        identity_.firstAndLast = VerseText::firstAndLastRows(db_);
    } catch (const DbError&) {
        identity_.firstAndLast.clear();  // no tblMain: load() tells what is wrong
    }
    if (cache_ && !identity_.firstAndLast.empty()) text_ = cache_->find(identity_);
    if (!text_) {
        text_ = VerseText::load(db_, path_, identity_);
        if (cache_) cache_->keep(text_);
    }
    return *text_;
}

namespace {
// A page and then some: the next page down is read with this one.
constexpr long long RunOfVerses = 24;
}  // namespace

std::string VerseFile::body(int row) {
    VerseText& t = text();
    if (!t.bodiesLoaded() && t.countSingleRead()) t.loadBodies(db_, path_);
    if (t.bodiesLoaded()) {
        run_.clear();
        return std::string(t.body(row));
    }
    const auto r = static_cast<size_t>(row);
    if (r < runFirst_ || r >= runFirst_ + run_.size()) readRun(t, r);
    return r - runFirst_ < run_.size() ? run_[r - runFirst_] : std::string();
}

void VerseFile::readRun(const VerseText& t, size_t row) {
    run_.clear();
    runFirst_ = row;
    try {
        if (!readRun_.get()) readRun_ = db_.prepare(t.bodiesFromKey());
        const sql::StatementRun run(readRun_);
        readRun_.bind(1, t.key(static_cast<int>(row)));
        readRun_.bind(2, RunOfVerses);
        size_t next = row;
        while (next < t.rowCount() && readRun_.step()) {
            const long long key = readRun_.integer(0);
            // A row gone since the keys were read has no text; one added since is not ours.
            for (; next < t.rowCount() && t.key(static_cast<int>(next)) < key; ++next) run_.emplace_back();
            if (next < t.rowCount() && t.key(static_cast<int>(next)) == key) {
                run_.emplace_back(readRun_.text(1));  // a null body reads as ""
                ++next;
            }
        }
    } catch (const DbError& e) {
        run_.clear();
        rethrowForFile(e, path_);
    }
}

std::optional<std::string> VerseFile::note(long long id) {
    if (!readNote_.get()) readNote_ = db_.prepare("SELECT note FROM tblMain WHERE ID=?");
    const sql::StatementRun run(readNote_);
    readNote_.bind(1, id);
    if (readNote_.step() && !readNote_.isNull(0)) return std::string(readNote_.text(0));
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Criteria

void VerseFile::noteRows(const criteria::Node& leaf, RowSet& out) {
    const LikePattern& pattern = *leaf.pattern;
    const std::string& literal = pattern.requiredLiteral();
    const VerseText& t = text();
    // One note at a time, folded into one buffer: memory stays flat however large the notes.
    sql::Statement st = db_.prepare("SELECT ID, note FROM tblMain WHERE note IS NOT NULL ORDER BY ID");
    std::string foldedNote;
    MarkedChars marks;
    MarkedChars* noteMarks = pattern.hasMarks() ? &marks : nullptr;
    size_t row = 0;
    while (st.step()) {
        row = t.rowOfId(st.integer(0), row);
        if (row >= t.rowCount()) {
            row = 0;  // an ID this text does not hold (a row added since): no row of ours
            continue;
        }
        foldedNote.clear();
        if (noteMarks) *noteMarks = MarkedChars();
        appendFolded(foldedNote, st.text(1), noteMarks);
        if (!literal.empty() && !containsBytes(foldedNote, literal)) continue;
        if (pattern.matchesFolded(foldedNote, noteMarks)) out.set(row);
    }
}

RowSet VerseFile::evaluate(const criteria::Node& n) {
    using K = criteria::Node::Kind;
    VerseText& t = text();
    const size_t rows = t.rowCount();
    switch (n.kind) {
        case K::Comparison: {
            RowSet out(rows);
            long long (VerseText::*column)(int) const = &VerseText::verse;
            switch (n.field) {
                case criteria::Field::ID: column = &VerseText::id; break;
                case criteria::Field::book: column = &VerseText::book; break;
                case criteria::Field::chapter: column = &VerseText::chapter; break;
                default: break;
            }
            for (size_t row = 0; row < rows; ++row)
                if (criteria::compare((t.*column)(static_cast<int>(row)), n.op, n.number)) out.set(row);
            return out;
        }
        case K::Like: {
            RowSet out(rows);
            if (n.field == criteria::Field::body)
                t.bodyRows(db_, path_, n, out);
            else
                noteRows(n, out);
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
    return RowSet(rows);
}

std::shared_ptr<const RowSet> VerseFile::matching(const std::string& criteriaText) {
    VerseText& t = text();
    if (auto kept = t.kept(criteriaText)) return kept;
    const criteria::Tree tree = criteria::parseCondition(criteriaText);
    auto rows = std::make_shared<const RowSet>(evaluate(*tree));
    if (!tree->usesNote()) t.keep(criteriaText, rows);
    return rows;
}

std::vector<long long> VerseFile::selectIdsPlain(const std::string& criteriaText) {
    text();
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

void VerseFile::requireSameFile() const {
    // A file deleted or replaced while open would take the note into an unlinked copy: it would
    // be lost when the program ends, so it is refused here where the user still sees it.
    struct stat where {};
    if (::stat(path_.c_str(), &where) != 0 || where.st_dev != identity_.dev || where.st_ino != identity_.ino)
        throw DbError(dberr::FileNotFound,
                      Message(QUILLORA_TRANSLATE_NOOP(
                                  "quillora::data",
                                  "The database file '%1' is no longer there, so the note could not be saved in it."),
                              {path_}));
}

bool VerseFile::writtenOver() { return wal_ && watch_ && watch_->writtenOver(db_.get()); }

void VerseFile::requireNotWrittenOver() {
    // The log would carry the note into content that is no longer the file opened (and mix the
    // two at the next checkpoint).
    if (writtenOver())
        throw DbError(
            dberr::FileNotFound,
            writtenOverText(path_, QUILLORA_TRANSLATE_NOOP("quillora::data", "so the note could not be saved in it.")));
}

void VerseFile::closeWrittenOver() {
    // SQLite's own close would copy the log into the file; the log goes with the old content.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    removeLogOfWrittenOverFile(db_.get());
    db_ = {};
}

void VerseFile::recordGone(long long id) const {
    throw DbError(dberr::Engine, Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                                 "The verse record with ID %1 is no longer in '%2'."),
                                         {std::to_string(id), path_}));
}

void VerseFile::refuse() const {
    throw DbError(dberr::ReadOnly, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "%1 Notes cannot be saved in it."),
                                           {refusal_.value_or(Message(std::string()))}));
}

void VerseFile::prepareToWrite() {
    requireSameFile();
    requireNotWrittenOver();
    if (refusal_) refuse();
    if (readOnly_) return;  // SQLite's own error tells of it
    refuseNotesIfUnsound();
    useLogForWrites();
}

void VerseFile::refuseNotesIfUnsound() {
    if (const auto id = text().repeatedId()) {
        refusal_ = repeatedIdText(path_, *id);
        refuse();
    }
    if (pagesChecked_) return;
    // Before the first write: a write into damaged pages would carry the damage further.
    Message found{std::string()};
    try {
        sql::Statement check = db_.prepare("PRAGMA quick_check(1)");
        if (check.step()) found = std::string(check.text(0));
    } catch (const DbError& e) {
        if (e.number() == dberr::Locked) throw;
        found = e.message();
    }
    if (found.text() || found.plain() != "ok") {
        refusal_ = Message(QUILLORA_TRANSLATE_NOOP(
                               "quillora::data", "The file '%1' is damaged: SQLite's check of its pages found \"%2\"."),
                           {path_, found});
        refuse();
    }
    pagesChecked_ = true;
}

void VerseFile::useLogForWrites() {
    if (logTried_) return;
    // No read ahead of ours may read the file while its mode changes.
    if (cache_) cache_->settle();
    if (!wal_ && folderWritable(path_)) {
        // A file system that cannot share the log's memory (a network one) keeps its mode; a
        // file held by another connection is tried again at the next note.
        try {
            wal_ = journalMode(db_, "WAL") == "wal";
        } catch (const DbError& e) {
            if (e.number() == dberr::Locked) throw;
        }
    }
    if (wal_) watchTheLog();
    logTried_ = true;
}

std::optional<std::string> VerseFile::noteInTransaction(long long id) {
    if (!readNote_.get()) readNote_ = db_.prepare("SELECT note FROM tblMain WHERE ID=?");
    std::optional<std::string> note;
    bool found = false, twice = false;
    {
        const sql::StatementRun run(readNote_);
        readNote_.bind(1, id);
        found = readNote_.step();
        if (found && !readNote_.isNull(0)) note = std::string(readNote_.text(0));
        twice = found && readNote_.step();
    }
    if (!found) recordGone(id);
    if (twice) {
        refusal_ = repeatedIdText(path_, id);
        refuse();
    }
    return note;
}

void VerseFile::storeNote(long long id, const std::optional<std::string>& note) {
    if (!write_.get()) write_ = db_.prepare("UPDATE tblMain SET note=? WHERE ID=?");
    {
        const sql::StatementRun run(write_);
        write_.bind(1, note);
        write_.bind(2, id);
        write_.step();
    }
    // Exactly the one record, or nothing: the caller's transaction rolls back otherwise.
    const int changed = sqlite3_changes(db_.get());
    if (changed == 0) recordGone(id);
    if (changed != 1) {
        refusal_ = repeatedIdText(path_, id);
        refuse();
    }
}

void VerseFile::updateNote(long long id, const std::optional<std::string>& note) {
    prepareToWrite();
    sql::Transaction transaction(db_);
    noteInTransaction(id);
    storeNote(id, note);
    transaction.commit();
    wrote_ = true;
}

std::pair<bool, std::optional<std::string>> VerseFile::updateNoteIf(long long id,
                                                                    const std::optional<std::string>& expected,
                                                                    const std::optional<std::string>& note) {
    prepareToWrite();
    // The note is compared as it is shown, in C++ rather than by SQLite, which tells a blob or a
    // number from the text it reads as.
    sql::Transaction transaction(db_);
    std::optional<std::string> current = noteInTransaction(id);
    if (current != expected) return {false, std::move(current)};
    storeNote(id, note);
    transaction.commit();
    wrote_ = true;
    return {true, std::nullopt};
}

void VerseFile::forEachNote(const std::function<void(const VerseNote&)>& take) {
    try {
        sql::Statement st = db_.prepare(
            "SELECT ID, book, chapter, verse, note FROM tblMain WHERE note IS NOT NULL ORDER BY book, chapter, verse, ID");
        VerseNote n;
        while (st.step()) {
            n.note.assign(st.text(4));
            if (blankNote(n.note)) continue;
            n.id = st.integer(0);
            n.book = st.integer(1);
            n.chapter = st.integer(2);
            n.verse = st.integer(3);
            take(n);
        }
    } catch (const DbError& e) {
        rethrowForFile(e, path_);
    }
}

std::vector<long long> VerseFile::notedAmong(const std::vector<long long>& ids) {
    std::vector<long long> noted;
    if (ids.empty()) return noted;
    // One statement for the page: a page of verses asks once, not once a verse.
    std::string sqlText = "SELECT ID, note FROM tblMain WHERE note IS NOT NULL AND ID IN (?";
    for (size_t i = 1; i < ids.size(); ++i) sqlText += ",?";
    sqlText += ")";
    std::vector<long long> found;
    try {
        sql::Statement st = db_.prepare(sqlText);
        for (size_t i = 0; i < ids.size(); ++i) st.bind(static_cast<int>(i + 1), ids[i]);
        while (st.step())
            if (!blankNote(std::string(st.text(1)))) found.push_back(st.integer(0));
    } catch (const DbError& e) {
        rethrowForFile(e, path_);
    }
    for (const long long id : ids)
        if (std::find(found.begin(), found.end(), id) != found.end()) noted.push_back(id);
    return noted;
}

bool VerseFile::updateNotesIf(const std::vector<NoteChange>& changes) {
    if (changes.empty()) return true;
    prepareToWrite();
    sql::Transaction transaction(db_);
    for (const NoteChange& change : changes) {
        if (noteInTransaction(change.id) != change.expected) return false;
        storeNote(change.id, change.note);
    }
    transaction.commit();
    wrote_ = true;
    return true;
}

void VerseFile::checkpoint() {
    if (!wal_ || writtenOver()) return;
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace quillora
