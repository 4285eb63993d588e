// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A SWORD module archive (.zip with mods.d/NAME.conf and modules/...), unpacked into a private
// temporary folder that stands as a module library for as long as it lives.
#include <optional>
#include <string>

#include "import_progress.h"
#include "sword_source.h"

namespace quillora {

// Refused before anything is unpacked.
constexpr size_t MaxArchiveEntries = 10000;
constexpr unsigned long long MaxArchiveEntryBytes = 512ULL << 20;  // 512 MiB
constexpr unsigned long long MaxArchiveBytes = 1ULL << 30;  // 1 GiB, all entries together

class UnpackedArchive {
public:
    // Checks every entry of the archive first: a name that is absolute, holds ".." as a part or a
    // backslash, a link or other special file, an encrypted entry, an entry or a whole past the
    // limits above are refused with the entry named, and nothing is unpacked. Then unpacks into
    // a new folder under $TMPDIR (or /tmp) that only this user can enter; no entry is written
    // outside it. Throws ImportError; the folder is gone again then.
    explicit UnpackedArchive(const std::string& archive, const StageProgress& progress = {});
    ~UnpackedArchive();  // removes the folder with everything in it
    UnpackedArchive(const UnpackedArchive&) = delete;
    UnpackedArchive& operator=(const UnpackedArchive&) = delete;

    // The folder, ending in "/"; a module library when the archive held mods.d/.
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

// Makes output from the one Bible module that archive holds, or from the one named module when it
// holds several (named without regard to case). Throws ImportError, naming the modules it holds
// when the choice is not clear; writes nothing then, and leaves no unpacked file behind.
SwordBible importSwordArchive(const std::string& archive, const std::optional<std::string>& module,
                              const std::string& output, ProgressReport* progress = nullptr);

}  // namespace quillora
