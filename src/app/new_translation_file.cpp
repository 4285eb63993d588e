// SPDX-License-Identifier: GPL-2.0-or-later
#include "new_translation_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>

#include "program.h"
#include "translation_files.h"

namespace quillora {

namespace fs = std::filesystem;

namespace {
// Works out where a newly made translation file belongs and moves it there without overwriting
// another. entryPlace() gives the target of an entry, proposedEntry() picks an entry, and
// temporaryNameBeside() names the file while it is being made. placeOrRemove() then has
// putInPlace() move it by renaming. Names are chosen by looking first, but the rename itself
// refuses a taken name, so a file that appears in between makes the move fail instead of being
// lost. A non-empty error in PlacedFile is the sign of failure.
struct NewFileTexts {
    Q_DECLARE_TR_FUNCTIONS(quillora::NewTranslationFile)
};

QString local(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

EntryPlace entryPlace(const Program& program, int entry) {
    EntryPlace place{entry, FindTranslationFile(program.TranslationTable, entry, program.places), {}};
    if (place.existing) {
        place.existing = pathToOpen(*place.existing, program.places);
        place.target = *place.existing;
    } else {
        // The initial name is used because the program's own table may hold a path where the file
        // was found before. entry must be a valid index here.
        const std::string name = initialTranslationTable()[static_cast<size_t>(entry)].FileName;
        place.target = joinPath(program.places.userFolder, name);
    }
    return place;
}

std::array<EntryPlace, FileEntries> entryPlaces(const Program& program) {
    std::array<EntryPlace, FileEntries> places;
    for (int entry = 0; entry < FileEntries; ++entry) places[static_cast<size_t>(entry)] = entryPlace(program, entry);
    return places;
}

int proposedEntry(BibleSource source, const std::array<EntryPlace, FileEntries>& places) {
    constexpr int KingJames = 1;
    if (source == BibleSource::BibleKjv && !places[KingJames].existing) return KingJames;
    // With entries 0 and 1 filled and 2 free, this gives 2. Entry 1 is not held back for King
    // James's text: another Bible gets it when only 0 is filled.
    for (const EntryPlace& place : places)
        if (!place.existing) return place.entry;
    return source == BibleSource::BibleKjv ? KingJames : 0;
}

namespace {

bool taken(const fs::path& path) {
    // symlink_status() does not follow links, so a link whose target is gone also counts as taken;
    // resolvePath() then looks for the name in another letter case.
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) || resolvePath(path.string(), std::string()).has_value();
}

}  // namespace

std::string temporaryNameBeside(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    const std::string stem = fs::path(target).filename().string();
    for (int n = 1;; ++n) {
        // For "RSV.MDB" this gives ".RSV.MDB.new-1". Being in the target's own folder lets the
        // finished file go there by a rename, which cannot cross file systems.
        const fs::path candidate = folder / ("." + stem + ".new-" + std::to_string(n));
        if (!taken(candidate)) return candidate.string();
    }
}

std::string keptName(const std::string& path, const std::string& date) {
    const fs::path file(path);
    const std::string stem = file.stem().string(), extension = file.extension().string();
    for (int n = 1;; ++n) {
        const std::string name = stem + " " + date + (n == 1 ? std::string() : " " + std::to_string(n)) + extension;
        const fs::path candidate = file.parent_path() / name;
        if (!taken(candidate)) return candidate.string();
    }
}

bool fileInUse(const std::string& path) {
    // The names SQLite gives its write-ahead log, shared memory and rollback journal.
    for (const char* beside : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(path + beside, ec))) return true;
    }
    return false;
}

namespace {

// rename() that never replaces what is at to.
bool renameNoReplace(const std::string& from, const std::string& to, std::string& error) {
    // The kernel checks and renames in one step, failing with EEXIST when to exists; a check
    // followed by a plain rename() could overwrite a file made in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = std::strerror(errno);
    return false;
}

}  // namespace

PlacedFile putInPlace(const std::string& made, const std::string& target, const std::string& date) {
    PlacedFile placed;
    std::error_code ec;
    const bool occupied = fs::exists(fs::symlink_status(target, ec));
    if (occupied) {
        if (fileInUse(target)) {
            placed.error = NewFileTexts::tr("%1 is in use by another program.").arg(local(target)).toStdString();
            return placed;
        }
        const std::string kept = keptName(target, date);
        std::string why;
        if (!renameNoReplace(target, kept, why)) {
            placed.error = NewFileTexts::tr("%1 could not be renamed to %2: %3")
                               .arg(local(target), local(kept), local(why))
                               .toStdString();
            return placed;
        }
        placed.keptAs = kept;
    }
    std::string why;
    if (!renameNoReplace(made, target, why)) {
        placed.error = NewFileTexts::tr("%1 could not be renamed to %2: %3")
                           .arg(local(made), local(target), local(why))
                           .toStdString();
        std::string back;
        // The old file goes back to its place. keptAs is cleared only when that works, so beside
        // an error it says where the old file still is.
        if (placed.keptAs && renameNoReplace(*placed.keptAs, target, back)) placed.keptAs.reset();
    }
    return placed;
}

void removeMadeFile(const std::string& made) {
    std::error_code ec;
    // The empty suffix is the file itself; ec takes the errors, so files that are not there do not
    // matter.
    for (const char* beside : {"", "-wal", "-shm", "-journal"}) fs::remove(made + beside, ec);
}

std::string todaysDateStamp() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

PlacedFile placeOrRemove(const std::string& made, const std::string& target) {
    PlacedFile placed = putInPlace(made, target, todaysDateStamp());
    if (!placed.error.empty()) removeMadeFile(made);
    return placed;
}

}  // namespace quillora
