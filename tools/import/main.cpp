// quillora-import: makes a translation database file for Quillora.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "import_report.h"
#include "import_sources.h"
#include "sword_source.h"

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

const char* const Usage =
    "usage: quillora-import kjv OUTPUT\n"
    "       quillora-import tsv INPUT OUTPUT\n"
    "       quillora-import sword MODULE OUTPUT\n"
    "       quillora-import sword --list\n";

const char* const Help =
    "\n"
    "Makes a translation file for Quillora: a database of every verse, which also keeps\n"
    "your study notes.\n"
    "\n"
    "  kjv OUTPUT        the King James text of the bible-kjv package, read through its\n"
    "                    bible program (/usr/bin/bible); it must give all 31,102 verses.\n"
    "  tsv INPUT OUTPUT  a text file in UTF-8 with one verse a line:\n"
    "                        book<TAB>chapter<TAB>verse<TAB>text\n"
    "                    book is 1 (Genesis) to 66 (Revelation), chapter one of that\n"
    "                    book's chapters (Genesis has 50), verse a whole number from 1;\n"
    "                    the text may not be empty and holds no tab or other control\n"
    "                    character; no verse may come twice. The lines may come in any\n"
    "                    order and end in LF, CR LF or CR.\n"
    "  sword MODULE OUTPUT\n"
    "                    a Bible module of the SWORD project installed on this\n"
    "                    machine (in /usr/share/sword or $SWORD_PATH, and your own\n"
    "                    ~/.sword), such as one of Debian's sword-text-* packages;\n"
    "                    more are free at https://crosswire.org/sword/modules/ .\n"
    "                    The verses come as plain text: Strong's numbers, notes,\n"
    "                    headings and other markup are left out, as are the books\n"
    "                    outside the 66 and chapters past the canon's; the report\n"
    "                    names them.\n"
    "  sword --list      the installed SWORD Bible modules, by name and description.\n"
    "\n"
    "OUTPUT is never overwritten: a translation file holds your notes. On any error\n"
    "nothing is written.\n"
    "\n"
    "Quillora looks for its translation files, by these names in any letter case,\n"
    "    MODERN.MDB or NIV.MDB (NIV), KJV.MDB (King James), RSV.MDB, DARBY.MDB\n"
    "in the current folder, in ~/.local/share/quillora/ (or $XDG_DATA_HOME/quillora/)\n"
    "and in /usr/share/quillora/. For example:\n"
    "    mkdir -p ~/.local/share/quillora\n"
    "    quillora-import kjv ~/.local/share/quillora/KJV.MDB\n";

int usageError(const char* problem) {
    std::fprintf(stderr, "quillora-import: %s\n%sTry 'quillora-import --help' for more.\n", problem, Usage);
    return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("quillora-import %s\n", QUILLORA_VERSION);
        return 0;
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::printf("%s%s", Usage, Help);
        return 0;
    }
    if (args.empty()) return usageError("say what to import");
    try {
        if (args[0] == "kjv") {
            if (args.size() != 2) return usageError("kjv takes one argument, the OUTPUT file");
            std::fputs(quillora::importReport(args[1], quillora::importKjv(args[1])).c_str(), stdout);
        } else if (args[0] == "tsv") {
            if (args.size() != 3) return usageError("tsv takes two arguments, the INPUT and OUTPUT files");
            std::fputs(quillora::importReport(args[2], quillora::importTsv(args[1], args[2])).c_str(), stdout);
        } else if (args[0] == "sword") {
            if (args.size() == 2 && args[1] == "--list") {
                const quillora::SwordLibrary library;
                std::fputs(quillora::swordListing(quillora::installedSwordBibles(library)).c_str(), stdout);
            } else if (args.size() == 3 && !args[1].starts_with("-")) {
                const auto bible = quillora::importSword(args[1], args[2]);
                std::fputs((quillora::importReport(args[2], bible.verses) + quillora::swordReport(bible)).c_str(), stdout);
            } else {
                return usageError("sword takes the MODULE and OUTPUT file, or --list");
            }
        } else {
            return usageError(("unknown source '" + args[0] + "'; use kjv, tsv or sword").c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillora-import: %s\n", e.what());
        return ExitFailure;
    }
    return 0;
}
