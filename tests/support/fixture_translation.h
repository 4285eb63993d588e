// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Translation files for tests: small hand-made Bibles in temporary folders, a garbage file, and
// the whole King James text made once by quillora-import.
#include <optional>
#include <string>
#include <vector>

#include "translation_info.h"

namespace quillora::test {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
    // Makes the folder name (and the folders above it) inside this one; gives its path.
    std::string folder(const std::string& name) const;

private:
    std::string path_;
};

struct FixtureVerse {
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;
    std::string body;
    std::optional<std::string> note;
};

// A translation file at path holding verses, ID 1, 2, ... in the order given, carrying info as its
// own name; the file must not exist yet. Throws on failure.
void writeFixtureTranslation(const std::string& path, const std::vector<FixtureVerse>& verses,
                             const TranslationInfo& info = {});

// A small Bible in reading order, 249 verses: Genesis 1 (31), 2 (25), 5 (32), 50 (26), Exodus 1
// (22), 3 (22), Psalms 1 (6), 150 (6), Proverbs 1 (33), Matthew 1 (25), Revelation 22 (21).
// Genesis 1:1 to 1:11 carry their King James texts; every other text reads like
// "Genesis 1:12 text". No notes.
std::vector<FixtureVerse> sampleVerses();
// The sample verses with every text starting with the translation's name ("KJV In the ..."), so
// that a page shows which file it came from.
std::vector<FixtureVerse> sampleVersesOf(const std::string& translation);
// The synthetic text sampleVerses gives a verse: "Exodus 3:4 text".
std::string sampleText(long long book, long long chapter, long long verse);

// A file that is no database at all, for the open errors.
void makeGarbageFile(const std::string& path);

// A full KJV.MDB: $QUILLORA_KJV when set, else one made in the build tree by quillora-import on
// first use (several test processes may race for it; the importer's rename settles it). It is
// shared: copy it before changing a note. Throws when it cannot be made.
std::string kjvPath();
// The World English Bible of the SWORD module engWEB2015eb (Debian's sword-text-web): $QUILLORA_WEB
// when set, else made once in the build tree like kjvPath(). Shared: copy it before changing a
// note. Throws, naming the package to install, when it cannot be made.
std::string webPath();
// The Reina-Valera 1909 of the SWORD module spaRV1909eb (Debian's sword-text-sparv), made once
// like webPath(): a text written with accents. Shared: copy it before changing a note.
std::string reinaValeraPath();

// A program's exit code and what it wrote; no shell is involved.
struct ProgramRun {
    int exitCode = -1;  // -1: stopped by a signal
    std::string out;
    std::string err;
};
ProgramRun runProgram(const std::vector<std::string>& argv);

// The rows of a query on a database file opened read-only; a null field gives nothing. Throws on
// any SQLite error.
using SqlRow = std::vector<std::optional<std::string>>;
std::vector<SqlRow> queryFile(const std::string& path, const std::string& sql);

// Runs SQL on a file (created when missing) with a connection of its own; fails the test on an
// error.
void execFile(const std::string& path, const std::string& sqlText);

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace quillora::test
