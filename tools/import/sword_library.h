// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The SWORD modules of given library folders, read through libsword.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sword {
class SWMgr;
}

namespace quillora {

struct SwordModuleInfo {
    std::string name;         // the module's name, as in its .conf file: "engKJV2006eb"
    std::string description;  // "King James Version"
    std::string type;         // "Biblical Texts", "Commentaries", ...
    std::string sourceType;   // the markup of its entries: "OSIS", "ThML", "GBF", "TEI" or empty (plain)
    std::string abbreviation = {};  // "KJV"; empty when the .conf file gives none
};

// One verse of a Bible module's versification, in the module's order.
struct SwordEntry {
    std::string osisBook;  // "Gen", "Tob"
    std::string bookName;  // the book's name as the module's versification gives it: "Tobit"
    long long chapter = 0;
    long long verse = 0;
    // The entry in UTF-8 after SWORD's global option filters, with every markup option off.
    std::string markup;
    // The module stores this verse together with the one before it (one text for both).
    bool sharedWithPrevious = false;
};

class SwordLibrary {
public:
    // Reads the modules of these library folders only (each holding mods.d/), in this order;
    // swordLibraryFolders (installed_bibles.h) gives the machine's and the user's, so that this
    // library and the program's list of Bibles agree.
    explicit SwordLibrary(const std::vector<std::string>& libraryFolders);
    // The machine's and the user's modules, by swordLibraryFolders of the environment.
    SwordLibrary();
    ~SwordLibrary();
    SwordLibrary(const SwordLibrary&) = delete;
    SwordLibrary& operator=(const SwordLibrary&) = delete;

    // Every installed module, ordered by name.
    std::vector<SwordModuleInfo> modules() const;
    // Every verse of the Bible module named exactly so, chapter and book introductions left out.
    // Throws ImportError when it is no Bible or is locked.
    // progress is told the share of the entries read.
    std::vector<SwordEntry> bibleEntries(const std::string& name,
                                         const std::function<void(double)>& progress = {}) const;

private:
    std::unique_ptr<sword::SWMgr> manager_;
};

// The global options that carry markup, and the value each is set to for reading a plain text:
// Strong's numbers, morphology, footnotes, headings, cross-references, red letters and the like
// off, only the primary reading of a variant.
struct SwordOption {
    const char* name;
    const char* value;
};
const std::vector<SwordOption>& plainTextOptions();

}  // namespace quillora
