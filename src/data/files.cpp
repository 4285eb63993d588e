// SPDX-License-Identifier: GPL-2.0-or-later
#include "files.h"

// The system's folder as the install names it from the program's folder, and where it lies when
// the program's folder cannot be told.
#ifndef QUILLORA_SYSTEM_FOLDER_FROM_PROGRAM
#define QUILLORA_SYSTEM_FOLDER_FROM_PROGRAM "../share/quillora"
#endif
#ifndef QUILLORA_BUILD_TREE
#define QUILLORA_BUILD_TREE ""
#endif
#ifndef QUILLORA_SYSTEM_FOLDER
#define QUILLORA_SYSTEM_FOLDER "/usr/local/share/quillora"
#endif

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace quillora {

namespace {

constexpr char Separator = '/';

bool isAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The name folded code point by code point (simple folding, as file systems that ignore case
// do: "Straße" does not become "strasse"), or nothing when the bytes are not valid UTF-8 (such
// a name then only matches itself, byte for byte).
std::optional<std::u32string> foldedName(const std::string& name) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    std::string roundTrip;
    text.toUTF8String(roundTrip);
    if (roundTrip != name) return std::nullopt;
    std::u32string folded;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        folded.push_back(static_cast<char32_t>(u_foldCase(text.char32At(i), U_FOLD_CASE_DEFAULT)));
    }
    return folded;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (asciiLower(a[i]) != asciiLower(b[i])) return false;
        }
        return true;
    }
    auto fa = foldedName(a);
    auto fb = foldedName(b);
    return fa && fb && *fa == *fb;
}

bool entryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The real entry of folder whose name matches name without regard to case; among several
// (possible on this system, not on the original one) the first in byte order, so the choice
// is stable.
std::optional<std::string> matchInFolder(const std::string& folder, const std::string& name) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string candidate = entry->d_name;
        if (sameNameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    return best;
}

// Where the operating system finds a path that may be relative to relativeTo.
std::string systemPath(const std::string& path, const std::string& relativeTo) {
    if (path.empty() || path.front() == Separator || relativeTo.empty()) return path;
    return joinPath(relativeTo, path);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

}  // namespace

Places Places::fromEnvironment() {
    Places places;
    std::string cwd(4096, '\0');
    while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
        if (errno != ERANGE) {
            cwd = ".";
            break;
        }
        cwd.resize(cwd.size() * 2);
    }
    places.currentFolder = cwd.c_str();

    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string dataFolder = (dataHome && dataHome[0] == Separator) ? std::string(dataHome)
                                                                     : joinPath(homeFolder(), ".local/share");
    places.userFolder = joinPath(dataFolder, "quillora");
    places.systemFolder = QUILLORA_SYSTEM_FOLDER;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        places.programFolder = program.parent_path().string();
        // Found from the program, the system's folder moves with the install: any prefix works.
        // The programs of the build tree, which nothing installed beside, take the folder their
        // install would make.
        std::error_code other;
        const bool inBuildTree = std::filesystem::equivalent(program.parent_path(), QUILLORA_BUILD_TREE, other);
        if (!inBuildTree)
            places.systemFolder =
                (program.parent_path() / QUILLORA_SYSTEM_FOLDER_FROM_PROGRAM).lexically_normal().string();
    }
    return places;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == Separator) return folder + name;
    return folder + Separator + name;
}

std::string withTrailingSeparator(const std::string& folder) {
    if (!folder.empty() && folder.back() == Separator) return folder;
    return folder + Separator;
}

std::optional<std::string> resolvePath(const std::string& path, const std::string& relativeTo) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    // Names as they are written are the usual case.
    if (entryExists(systemPath(path, relativeTo))) return path;

    const bool absolute = path.front() == Separator;
    std::string lookIn = absolute ? std::string(1, Separator) : relativeTo;
    std::string result = absolute ? std::string(1, Separator) : std::string();
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find(Separator, start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty()) continue;

        std::string real = component;
        if (!entryExists(joinPath(lookIn, component))) {
            auto match = matchInFolder(lookIn, component);
            if (!match) return std::nullopt;
            real = *match;
        }
        lookIn = joinPath(lookIn, real);
        result = joinPath(result, real);
    }
    if (path.back() == Separator && !result.empty()) result = withTrailingSeparator(result);
    return result;
}

bool FileExists(const std::string& path, const std::string& relativeTo) try {
    auto real = resolvePath(path, relativeTo);
    if (!real) return false;
    const std::string where = systemPath(*real, relativeTo);
    struct stat info {};
    if (::stat(where.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // Asked without opening it: closing a descriptor of a file lets go of every lock this
    // program holds on it, and the file may be a translation our own connection has open.
    return ::access(where.c_str(), R_OK) == 0;
} catch (...) {
    return false;
}

std::optional<std::string> findFile(const std::vector<std::string>& candidates, FindRule rule,
                                    const std::string& relativeTo) {
    std::optional<std::string> choice;
    for (const auto& candidate : candidates) {
        if (!FileExists(candidate, relativeTo)) continue;
        choice = resolvePath(candidate, relativeTo);
        if (rule == FindRule::FirstExisting) break;
    }
    return choice;
}

std::vector<std::string> fixedPlaceCandidates(const std::string& name, const Places& places) {
    const std::string user = joinPath(places.userFolder, name);
    const std::string system = joinPath(places.systemFolder, name);
    return {name, joinPath(places.currentFolder, name), user, system, user, system};
}

}  // namespace quillora
