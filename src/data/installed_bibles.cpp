// SPDX-License-Identifier: GPL-2.0-or-later
#include "installed_bibles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "case_fold.h"
#include "utf8_text.h"

namespace quillora {

namespace {

namespace fs = std::filesystem;

// One section of a SWORD .conf file: its keys with every value given (a key may repeat).
using ConfSection = std::multimap<std::string, std::string>;
using ConfFile = std::vector<std::pair<std::string, ConfSection>>;

// A .conf file is bigger than this only when it is something else.
constexpr std::uintmax_t LongestConf = 1 << 20;

// All-blank text returns early; once one other character is known to exist, find_last_not_of must
// succeed too, so the length below cannot wrap. The result is a copy that does not depend on the
// view passed in.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// "[Name]" opens a section, "Key=Value" lines fill it, a line ending in a backslash goes on in
// the next one, "#" starts a comment line.
ConfFile readConf(const fs::path& path) {
    ConfFile conf;
    std::error_code error;
    // On failure file_size returns the largest uintmax_t, which also exceeds LongestConf, so a
    // file whose size cannot be read yields an empty ConfFile like a missing one.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > LongestConf) return conf;
    std::ifstream in(path, std::ios::binary);
    std::string line, pending;
    auto take = [&](std::string text) {
        text = trimmed(text);
        if (text.empty() || text[0] == '#') return;
        // A lone "[" fails this test because its last character is not "]", so size() - 2 below
        // never goes under zero; "[]" opens a section with an empty name, which swordBiblesIn
        // passes over.
        if (text.front() == '[' && text.back() == ']') {
            conf.emplace_back(trimmed(std::string_view(text).substr(1, text.size() - 2)), ConfSection());
            return;
        }
        // The split is at the first "=", so "About=a=b" gives the key "About" and the value "a=b".
        // A key before any section header is dropped, since conf.back() needs at least one
        // section.
        const auto equals = text.find('=');
        if (equals == std::string::npos || conf.empty()) return;
        conf.back().second.emplace(trimmed(std::string_view(text).substr(0, equals)),
                                   trimmed(std::string_view(text).substr(equals + 1)));
    };
    while (std::getline(in, line)) {
        // The file is opened as binary, so a CRLF ending leaves a "\r" here. It has to go before
        // the backslash test, or a continued line would not be recognised.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.back() == '\\') {
            line.pop_back();
            pending += line + " ";
            continue;
        }
        take(pending + line);
        pending.clear();
    }
    // A file whose last line ends in a backslash still gets that line.
    if (!pending.empty()) take(pending);
    return conf;
}

// A missing key and a key with an empty value both give an empty string; a caller that must tell
// them apart asks section.count as well. Keys are compared with case.
std::string valueOf(const ConfSection& section, const std::string& key) {
    const auto found = section.find(key);
    return found == section.end() ? std::string() : found->second;
}

// SWORD's .conf files are in Latin-1 unless they say otherwise; whatever is no UTF-8 is read so.
std::string asUtf8(const std::string& text) {
    // Plain ASCII passes here unchanged, being valid in both encodings.
    if (isValidUtf8(text)) return text;
    std::string utf8;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            utf8 += ch;
        } else {
            // Latin-1 bytes equal their code points, so two UTF-8 bytes suffice for 0x80 to 0xFF:
            // 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The error_code overload turns a missing or forbidden path into false instead of an exception.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isReadableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

// An empty name becomes "/", the root, so swordLibraryFolders tests currentFolder and home for
// emptiness before it builds paths from them.
std::string asFolder(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The folder a path names, relative ones taken in base.
std::string inBase(const std::string& path, const std::string& base) {
    if (path.empty() || path.front() == '/') return path;
    // "./modules/x" in "/usr/share/sword" gives "/usr/share/sword/modules/x"; a leading "../" is
    // kept as written.
    return asFolder(base) + (path.starts_with("./") ? path.substr(2) : path);
}

// Adds up the regular files at every depth. A folder that cannot be opened at all gives 0, and an
// error during the walk ends it with the total so far.
unsigned long long sizeOnDisk(const fs::path& folder) {
    unsigned long long total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        // Kept apart from error, so that one file whose size cannot be read is left out without
        // ending the walk.
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) total += size;
        }
    }
    return total;
}

unsigned long long wholeNumber(const std::string& text) {
    // Eighteen digits reach at most 10^18 - 1, which fits 64 bits, so stoull cannot throw.
    // Anything but plain digits, such as "1,024" or "-5", counts as 0, meaning unknown.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoull(text);
}

bool isBibleDriver(const std::string& driver) {
    const std::string d = asciiLower(driver);
    return d == "ztext" || d == "ztext4" || d == "rawtext" || d == "rawtext4";
}

// getenv returns null for an unset variable, and a std::string must not be built from null. Unset
// and empty therefore look the same to callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

SwordPlaces SwordPlaces::fromEnvironment() {
    SwordPlaces places;
    std::error_code error;
    // If the working folder cannot be determined this is empty, and swordLibraryFolders then skips
    // the tests that start from it.
    places.currentFolder = fs::current_path(error).string();
    if (const std::string path = environment("SWORD_PATH"); !path.empty()) places.swordPath = path;
    places.home = environment("HOME");
    return places;
}

std::vector<std::string> swordLibraryFolders(const SwordPlaces& places) {
    std::vector<std::string> folders;
    auto add = [&](const std::string& folder) {
        const std::string f = asFolder(folder);
        // A folder already listed keeps its earlier position. Comparing after asFolder makes "/a"
        // and "/a/" the same entry.
        if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    };
    auto holdsModules = [](const std::string& folder) { return isFolder(fs::path(folder) / "mods.d"); };
    auto fromConf = [&](const std::string& confPath) {
        for (const auto& [name, section] : readConf(confPath)) {
            if (name != "Install") continue;
            // Relative DataPath and AugmentPath values are taken from the folder of the sword.conf
            // itself, not from the working folder.
            const std::string base = fs::path(confPath).parent_path().string();
            const std::string data = valueOf(section, "DataPath");
            if (!data.empty()) add(inBase(data, base));
            for (auto [at, end] = section.equal_range("AugmentPath"); at != end; ++at) add(inBase(at->second, base));
        }
    };

    const std::string here = places.currentFolder;
    const std::string userFolder = places.home.empty() ? std::string() : asFolder(places.home) + ".sword";
    const std::string userFolderPlain = places.home.empty() ? std::string() : asFolder(places.home) + "sword";
    // The first branch that applies settles the main library, and the later ones are not tried.
    if (!here.empty() && isReadableFile(asFolder(here) + "sword.conf")) {
        fromConf(asFolder(here) + "sword.conf");
    } else if (!here.empty() && holdsModules(here)) {
        add(here);
    } else if (!here.empty() && holdsModules(asFolder(here) + "../library")) {
        // Collapses the path by its text: "/a/b/../library" is listed as "/a/library/", so add can
        // recognise the same folder if it comes up again.
        add(fs::path(asFolder(here) + "../library").lexically_normal().string());
    } else if (places.swordPath && isFolder(*places.swordPath)) {
        add(*places.swordPath);
    } else {
        std::vector<std::string> confs = places.systemConfs;
        if (!userFolder.empty()) {
            confs.push_back(userFolder + "/sword.conf");
            confs.push_back(userFolderPlain + "/sword.conf");
        }
        // Only the first readable file counts; system files come before the user's, and their
        // settings are not merged.
        const auto conf = std::find_if(confs.begin(), confs.end(), isReadableFile);
        if (conf != confs.end()) {
            fromConf(*conf);
        } else if (!places.fallbackFolder.empty()) {
            add(places.fallbackFolder);
        }
    }
    // These come last because swordBiblesIn lets later folders win. Without a home both names are
    // empty, and an empty name would test "mods.d" in the working folder.
    for (const auto& own : {userFolder, userFolderPlain}) {
        if (!own.empty() && holdsModules(own)) add(own);
    }
    return folders;
}

std::vector<InstalledBible> swordBiblesIn(const std::vector<std::string>& libraryFolders) {
    // The key removes duplicates regardless of case and also sets the order of the returned list.
    std::map<std::string, InstalledBible> byName;  // lower-case name
    for (const auto& library : libraryFolders) {
        std::vector<fs::path> confs;
        std::error_code error;
        for (fs::directory_iterator it(fs::path(library) / "mods.d", error), end; !error && it != end;
             it.increment(error)) {
            if (equalsIgnoringAsciiCase(it->path().extension().string(), ".conf")) confs.push_back(it->path());
        }
        // Directory order is unspecified; sorting makes the same file win each time when two in
        // one library declare the same module.
        std::sort(confs.begin(), confs.end());
        for (const auto& confPath : confs) {
            for (const auto& [name, section] : readConf(confPath)) {
                if (name.empty() || !isBibleDriver(valueOf(section, "ModDrv"))) continue;
                const std::string category = valueOf(section, "Category");
                if (!category.empty() && category != "Biblical Texts") continue;
                // The count separates a module with no CipherKey line, which is unlocked, from one
                // whose key is blank.
                if (section.count("CipherKey") && valueOf(section, "CipherKey").empty()) continue;
                InstalledBible bible;
                bible.module = asUtf8(name);
                bible.description = asUtf8(valueOf(section, "Description"));
                if (bible.description.empty()) bible.description = bible.module;
                bible.abbreviation = asUtf8(valueOf(section, "Abbreviation"));
                if (bible.abbreviation.empty()) bible.abbreviation = bible.module;
                bible.language = asUtf8(valueOf(section, "Lang"));
                const std::string dataPath = valueOf(section, "DataPath");
                const fs::path data = inBase(dataPath, library);
                // A DataPath that names no folder gives 0 here, and the declared InstallSize is
                // used next.
                bible.size = !dataPath.empty() && isFolder(data) ? sizeOnDisk(data) : 0;
                if (bible.size == 0) bible.size = wholeNumber(valueOf(section, "InstallSize"));
                bible.location = library;
                // std::move is only a cast, so the name is still intact when the key is made from
                // it; the contents move in the assignment afterwards.
                byName[asciiLower(bible.module)] = std::move(bible);
            }
        }
    }
    std::vector<InstalledBible> bibles;
    for (auto& [key, bible] : byName) bibles.push_back(std::move(bible));
    return bibles;
}

// The module name stays empty in this entry; importerArguments tells the two kinds apart by
// source.
std::optional<InstalledBible> bibleKjvEntry(const std::string& dataFile, const std::string& program) {
    // The program stops with a crash when the concordance beside the text is missing.
    if (!isReadableFile(dataFile) || !isReadableFile(dataFile + ".conc") || ::access(program.c_str(), X_OK) != 0)
        return std::nullopt;
    InstalledBible bible;
    bible.source = BibleSource::BibleKjv;
    bible.description = BibleKjvName;
    bible.abbreviation = BibleKjvAbbreviation;
    bible.language = "en";
    struct stat st {};
    if (::stat(dataFile.c_str(), &st) == 0) bible.size = static_cast<unsigned long long>(st.st_size);
    bible.location = dataFile;
    return bible;
}

std::string namedBibleKjvSource() { return environment(BibleKjvSourceVariable); }

// A named file replaces the package's even if it does not exist; bibleKjvEntry then returns
// nothing rather than falling back.
std::string bibleKjvDataFile() {
    const std::string named = namedBibleKjvSource();
    return named.empty() ? BibleKjvData : named;
}

std::vector<InstalledBible> installedBibles() {
    auto bibles = swordBiblesIn(swordLibraryFolders(SwordPlaces::fromEnvironment()));
    if (auto kjv = bibleKjvEntry(bibleKjvDataFile(), BibleKjvProgram)) bibles.push_back(std::move(*kjv));
    return bibles;
}

std::vector<std::string> importerArguments(const InstalledBible& bible, const std::string& output) {
    if (bible.source == BibleSource::BibleKjv) return {"kjv", "--progress", "--source", bible.location, "--", output};
    // By the usual convention "--" ends the options, so a module or output name starting with a
    // dash is taken as a plain argument.
    return {"sword", "--progress", "--path", bible.location, "--", bible.module, output};
}

}  // namespace quillora
