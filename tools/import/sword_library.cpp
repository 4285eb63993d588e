// SPDX-License-Identifier: GPL-2.0-or-later
#include "sword_library.h"

#include <encfiltmgr.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>

#include "import_error.h"

namespace quillora {

namespace {

// A key that the .conf file does not have comes back as a null pointer, from which a std::string
// must not be built; it becomes an empty string here.
std::string entryOf(const sword::SWModule& module, const char* key) {
    const char* value = module.getConfigEntry(key);
    return value ? value : "";
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. libsword looks options up by these names, so they must stay spelled as its filters
// spell them.
const std::vector<SwordOption>& plainTextOptions() {
    static const std::vector<SwordOption> options = {
        {"Strong's Numbers", "Off"},
        {"Morphological Tags", "Off"},
        {"Lemmas", "Off"},
        {"Footnotes", "Off"},
        {"Headings", "Off"},
        {"Cross-references", "Off"},
        {"Words of Christ in Red", "Off"},
        {"Morpheme Segmentation", "Off"},
        {"Glosses", "Off"},
        {"Enumerations", "Off"},
        {"Transliteration", "Off"},
        {"Reference Material Links", "Off"},
        {"Textual Variants", "Primary Reading"},
    };
    return options;
}

SwordLibrary::SwordLibrary(const std::vector<std::string>& libraryFolders) {
    // libsword's warnings about stray .conf files would drown the report.
    sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
    // Without folders manager_ stays null; modules() then gives an empty list and bibleEntries()
    // reports the module as not there.
    if (libraryFolders.empty()) return;
    // The encoding filters turn Latin-1 and UTF-16 modules into UTF-8; no render filter is added,
    // so the entries keep their markup for plainVerseText. The folders are named, never searched
    // for: the user's own are among them already.
    manager_ = std::make_unique<sword::SWMgr>(libraryFolders.front().c_str(), true,
                                              new sword::EncodingFilterMgr(sword::ENC_UTF8), false, false);
    // Starts at 1 because the constructor above has already read the first folder.
    for (size_t i = 1; i < libraryFolders.size(); ++i) manager_->augmentModules(libraryFolders[i].c_str());
    for (const auto& option : plainTextOptions()) manager_->setGlobalOption(option.name, option.value);
}

// Defined here and not in the header, where SWMgr is only declared: the unique_ptr needs the
// complete type to delete it.
SwordLibrary::~SwordLibrary() = default;

std::vector<SwordModuleInfo> SwordLibrary::modules() const {
    std::vector<SwordModuleInfo> found;
    if (!manager_) return found;
    // getModules() is a map keyed by name, which gives the promised order. The strings are copied
    // out, so the list stays usable after the library is gone.
    for (const auto& [name, module] : manager_->getModules()) {
        found.push_back({name.c_str(), module->getDescription() ? module->getDescription() : "",
                         module->getType() ? module->getType() : "", entryOf(*module, "SourceType"),
                         entryOf(*module, "Abbreviation")});
    }
    return found;
}

std::vector<SwordEntry> SwordLibrary::bibleEntries(const std::string& name,
                                                   const std::function<void(double)>& progress) const {
    sword::SWModule* module = manager_ ? manager_->getModule(name.c_str()) : nullptr;
    if (!module) throw ImportError("there is no SWORD module " + name);
    // The cast gives null for modules with another kind of key, such as dictionaries, which are
    // looked up by word.
    auto* key = dynamic_cast<sword::VerseKey*>(module->getKey());
    if (!key) throw ImportError(name + " is not a Bible: its entries are not numbered by verse");
    const char* cipherKey = module->getConfigEntry("CipherKey");
    // A CipherKey that is present but empty marks a locked module; one without the entry is not
    // enciphered, and a filled one goes on to be read.
    if (cipherKey && !*cipherKey) {
        throw ImportError(name + " is locked; enter its unlock key as CipherKey in its .conf file first");
    }
    // This is the module's own key, so the setting holds for the walk below: stepping then passes
    // over the introductions, which stand at chapter 0 or verse 0.
    key->setIntros(false);

    // Goes to the last entry first to learn its index, the divisor for the progress share; at
    // least 1, so it never divides by zero. popError() then clears whatever the move left behind,
    // which could otherwise end the loop before its first entry.
    module->setPosition(sword::BOTTOM);
    const double last = std::max(1.0, static_cast<double>(module->getKey()->getIndex()));
    module->popError();

    std::vector<SwordEntry> entries;
    std::unique_ptr<sword::SWKey> previous;
    // Stepping past the last entry sets the error that ends the loop; popError() both reads and
    // clears it.
    for (module->setPosition(sword::TOP); !module->popError(); module->increment()) {
        const auto* at = static_cast<const sword::VerseKey*>(module->getKey());
        if (progress && entries.size() % 256 == 0) progress(static_cast<double>(at->getIndex()) / last);
        SwordEntry entry;
        entry.osisBook = at->getOSISBookName();
        entry.bookName = at->getBookName();
        entry.chapter = at->getChapter();
        entry.verse = at->getVerse();
        // Empty entries all look linked to each other; only a text can be shared.
        entry.sharedWithPrevious =
            previous && module->isLinked(previous.get(), at) && module->getRawEntryBuf().length() > 0;
        // A shared verse keeps its markup empty. collectSwordBible passes over such entries before
        // it looks at their text.
        if (!entry.sharedWithPrevious) entry.markup = module->renderText().c_str();
        // The key is cloned because increment() moves the module's own key in place. It is always
        // the entry just before, so in a run of three linked verses the second and the third are
        // both marked as shared.
        previous.reset(at->clone());
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace quillora
