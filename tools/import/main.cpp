// SPDX-License-Identifier: GPL-2.0-or-later
// quillora-import: makes a translation database file for Quillora.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "import_progress.h"
#include "import_report.h"
#include "engine.h"
#include "import_sources.h"
#include "installed_bibles.h"
#include "module_archive.h"
#include "notes_carry.h"
#include "notes_out.h"
#include "sword_source.h"

namespace {

// Turns a command line into one import, one listing or one transfer of notes, and turns the
// outcome into an exit status. main answers --version and --help itself and hands everything else
// to run, which takes the first word as the source and lets Arguments sort the words after it.
// Each source then checks its own number of plain arguments before it calls the library function
// that does the work, and its report goes to standard output only once that function has returned.
// Wrong command lines end in usageError, either returned directly or by way of a thrown
// UsageError; other failures arrive in main as exceptions.
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Printed after the problem by usageError and ahead of Help by --help, so it has to read well in
// both places. Its last line ends in a line break, on which the text that follows it relies.
const char* const Usage =
    "usage: quillora-import kjv OUTPUT\n"
    "       quillora-import tsv INPUT OUTPUT\n"
    "       quillora-import sword MODULE OUTPUT\n"
    "       quillora-import sword --list\n"
    "       quillora-import notes-out FILE.MDB OUTPUT [--csv]\n"
    "       quillora-import notes-in FROM.MDB TO.MDB\n"
    "  and the options below: --source, --name, --abbreviation, --path, --archive,\n"
    "  --module, --progress.\n";

// Starts with an empty line because main prints it straight after Usage. The options, argument
// counts and exit statuses it promises are kept by run and main, so a change there needs one here
// too.
const char* const Help =
    "\n"
    "Makes a translation file for Quillora: a database of every verse, which also keeps\n"
    "your study notes.\n"
    "\n"
    "  kjv OUTPUT        the King James text of the bible-kjv package, read through its\n"
    "                    bible program (/usr/bin/bible); it must give all 31,102 verses.\n"
    "    --source FILE   the program's data file to read (with FILE.conc beside it)\n"
    "                    instead of its own, /usr/lib/bible.data; $QUILLORA_KJV_SOURCE\n"
    "                    names one too.\n"
    "  tsv INPUT OUTPUT  a text file in UTF-8 with one verse a line:\n"
    "                        book<TAB>chapter<TAB>verse<TAB>text\n"
    "                    book is 1 (Genesis) to 66 (Revelation), chapter one of that\n"
    "                    book's chapters (Genesis has 50), verse a whole number from 1;\n"
    "                    the text may not be empty and holds no tab or other control\n"
    "                    character; no verse may come twice. The lines may come in any\n"
    "                    order and end in LF, CR LF or CR.\n"
    "    --name NAME     the translation's name, \"World English Bible\", and\n"
    "    --abbreviation ABBR  its abbreviation, \"WEB\", for the file to carry.\n"
    "  sword MODULE OUTPUT\n"
    "                    a Bible module of the SWORD project installed on this\n"
    "                    machine, such as one of Debian's sword-text-* packages;\n"
    "                    more are free at https://crosswire.org/sword/modules/ .\n"
    "                    The modules are looked for as SWORD looks: in ./mods.d,\n"
    "                    in $SWORD_PATH (when it names a folder, only there), else in\n"
    "                    the DataPath of /etc/sword.conf (/usr/share/sword), and always\n"
    "                    in your own ~/.sword.\n"
    "                    The verses come as plain text: Strong's numbers, notes,\n"
    "                    headings and other markup are left out, as are the books\n"
    "                    outside the 66 and chapters past the canon's; the report\n"
    "                    names them.\n"
    "    --path DIR      only the modules of the folder DIR (holding mods.d/);\n"
    "                    sword --path DIR --list names those.\n"
    "  sword --archive FILE.zip OUTPUT\n"
    "                    a module as SWORD's sites give it, a .zip archive holding\n"
    "                    mods.d/NAME.conf and modules/...; it is unpacked into a\n"
    "                    private temporary folder, removed again at the end. Entries\n"
    "                    that would land outside it, links and absurd sizes are\n"
    "                    refused.\n"
    "    --module NAME   the Bible to take of an archive that holds several.\n"
    "  sword --list      the SWORD Bible modules, by name and description.\n"
    "\n"
    "  notes-out FILE.MDB OUTPUT\n"
    "                    writes every note of a translation file to OUTPUT as UTF-8\n"
    "                    text, in the order of the books: the verse (\"John 3:16\") on\n"
    "                    a line, the note, an empty line; lines end in CR LF.\n"
    "    --csv           as CSV instead: a header line, then reference, book,\n"
    "                    chapter, verse and note; a field holding a comma, a quote\n"
    "                    or a line break is quoted, its quotes doubled (RFC 4180).\n"
    "  notes-in FROM.MDB TO.MDB\n"
    "                    copies the notes of FROM.MDB into TO.MDB by book, chapter\n"
    "                    and verse. A verse TO.MDB lacks is named in the report and\n"
    "                    its note put on the nearest earlier verse, after its own\n"
    "                    reference; a note TO.MDB holds is kept, the carried one\n"
    "                    after it on a line of its own. TO.MDB may be open in\n"
    "                    Quillora meanwhile: all the notes go in at once or none,\n"
    "                    and no note written there meanwhile is lost. A damaged\n"
    "                    TO.MDB is refused.\n"
    "\n"
    "The file carries the translation's name and abbreviation in a table tblInfo\n"
    "(key TEXT PRIMARY KEY, value TEXT; the keys \"name\" and \"abbreviation\") beside\n"
    "tblMain: \"King James\" and \"KJV\" for kjv, a module's Description= and\n"
    "Abbreviation= for sword, --name and --abbreviation for tsv: the name for\n"
    "Quillora to show. A program that knows only tblMain passes it by.\n"
    "\n"
    "  --progress        (before or after the source) writes lines \"progress N\" on\n"
    "                    standard output as the work goes on, N a whole percent\n"
    "                    from 0 to 100, each higher than the last and flushed at\n"
    "                    once; the report follows them.\n"
    "\n"
    "OUTPUT is never overwritten: a translation file holds your notes. On any error\n"
    "nothing is written, the message goes to standard error and the exit status is\n"
    "1 (2 for a command line that is wrong).\n"
    "\n"
    "Quillora looks for its translation files, by these names in any letter case,\n"
    "    MODERN.MDB or NIV.MDB (NIV), KJV.MDB (King James), RSV.MDB, DARBY.MDB\n"
    "in the current folder, in ~/.local/share/quillora/ (or $XDG_DATA_HOME/quillora/)\n"
    "and in the share/quillora/ of its install (/usr/share/quillora/ for /usr/bin/quillora).\n"
    "For example:\n"
    "    mkdir -p ~/.local/share/quillora\n"
    "    quillora-import kjv ~/.local/share/quillora/KJV.MDB\n";

// Returns the status instead of exiting, so that callers can write "return usageError(...)" and
// leave run by the normal way, with destructors run. The problem goes through %s because it may
// quote the user's own words, in which a percent sign must stay a plain character.
int usageError(const std::string& problem) {
    std::fprintf(stderr, "quillora-import: %s\n%sTry 'quillora-import --help' for more.\n", problem.c_str(), Usage);
    return ExitUsage;
}

// Thrown where no exit status can be returned: in the constructor of Arguments and in fitValue. It
// does not derive from std::exception, so main needs a handler of its own for it, and that is what
// gives status 2 instead of 1.
struct UsageError {
    std::string problem;
};

// The command line after its source: options with a value, flags, and the plain arguments; "--"
// ends the options, so that a file name may begin with "-".
struct Arguments {
    // Keyed by the option as typed, dashes included, so a lookup asks for "--name" and not "name".
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    // In the order given, which is what tells an INPUT from an OUTPUT; options may stand between
    // them. How many there must be is for run to check.
    std::vector<std::string> plain;

    // The two sets say which options this source knows; another word that begins with "-" is
    // refused, so an option of one source cannot slip by unnoticed in another. For tsv, "in.txt
    // --name X out.mdb" gives the value X under --name and the plain arguments in.txt and out.mdb.
    Arguments(const std::vector<std::string>& args, const std::set<std::string>& withValue,
              const std::set<std::string>& flagNames) {
        // Goes false at the first "--" and stays so; from then on each word is plain, even a
        // second "--". Thus "-- -odd.txt out.mdb" names a file that begins with a dash.
        bool options = true;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (options && a == "--") {
                options = false;
            } else if (options && withValue.count(a)) {
                // The next word is taken as the value whatever it looks like, so "--name
                // --progress" gives the name "--progress" and sets no flag. Only the end of the
                // line counts as a missing value.
                if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
                // The ++i steps over the value, which would otherwise be read again as a word of
                // its own. emplace leaves an existing entry alone and reports false, which is how
                // a repeated option is noticed; a repeated flag does no harm and is accepted.
                if (!values.emplace(a, args[++i]).second) throw UsageError{a + " is given twice"};
            } else if (options && flagNames.count(a)) {
                flags.insert(a);
            } else if (options && a.size() > 1 && a[0] == '-') {
                throw UsageError{"unknown option " + a};
            } else {
                plain.push_back(a);
            }
        }
    }
    // Gives nothing for an option that was not on the command line, which callers tell apart from
    // one given with an empty value.
    std::optional<std::string> value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

// An option left out passes through as nothing, since name and abbreviation are optional; only a
// value that was given is tested. Throwing here stops a bad value before importTsv is called.
std::optional<std::string> fitValue(const Arguments& a, const std::string& option) {
    const auto value = a.value(option);
    if (value && !quillora::fitTranslationInfo(*value)) {
        throw UsageError{option + " takes 1 to " + std::to_string(quillora::MaxTranslationInfoBytes) +
                         " bytes of UTF-8 text without control characters"};
    }
    return value;
}

int run(const std::vector<std::string>& all) {
    // Filled with the command line less any --progress that comes before the source. Once the
    // source is in, later words are copied untouched, a later --progress among them, for Arguments
    // to judge. Other options cannot come first: "--csv notes-out" takes "--csv" as the source and
    // ends as an unknown one.
    std::vector<std::string> args;
    bool progressWanted = false;
    for (const auto& a : all) {
        if (a == "--progress" && args.empty()) {
            progressWanted = true;
        } else {
            args.push_back(a);
        }
    }
    // Also reached when the line holds nothing but --progress; args[0] below needs at least one
    // word.
    if (args.empty()) return usageError("say what to import");
    const std::string source = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Both live until run returns, because the imports are handed plain pointers to one or the
    // other.
    quillora::ProgressReport shownReport(stdout), silentReport(nullptr);
    // Every import reports its steps, so that a signal stops it cleanly; only --progress shows them.
    auto progress = [&](const Arguments& a) {
        // True for --progress on either side of the source: progressWanted remembers the one
        // before it, the flags of this source's Arguments the one after.
        return progressWanted || a.flags.count("--progress") ? &shownReport : &silentReport;
    };
    if (source == "kjv") {
        const Arguments a(rest, {"--source"}, {"--progress"});
        if (a.plain.size() != 1) return usageError("kjv takes one argument, the OUTPUT file");
        const std::string& output = a.plain[0];
        // The option wins over the file that namedBibleKjvSource gives.
        const std::string dataFile = a.value("--source").value_or(quillora::namedBibleKjvSource());
        const auto verses = quillora::importKjv(output, quillora::BibleKjvProgram, dataFile, progress(a));
        std::fputs(quillora::importReport(output, verses).c_str(), stdout);
    } else if (source == "tsv") {
        const Arguments a(rest, {"--name", "--abbreviation"}, {"--progress"});
        if (a.plain.size() != 2) return usageError("tsv takes two arguments, the INPUT and OUTPUT files");
        // Both values are tested before any file is touched; either may be absent.
        const quillora::TranslationInfo info{fitValue(a, "--name"), fitValue(a, "--abbreviation")};
        // A name alone is accepted, an abbreviation alone is not.
        if (info.abbreviation && !info.name) return usageError("--abbreviation goes with a --name");
        const auto verses = quillora::importTsv(a.plain[0], a.plain[1], info, progress(a));
        std::fputs(quillora::importReport(a.plain[1], verses).c_str(), stdout);
    } else if (source == "sword") {
        const Arguments a(rest, {"--path", "--archive", "--module"}, {"--progress", "--list"});
        const auto path = a.value("--path");
        const auto archive = a.value("--archive");
        // A --path replaces the usual folders altogether instead of adding to them, so a module of
        // the same name elsewhere cannot be picked up by mistake.
        const std::vector<std::string> folders =
            path ? std::vector<std::string>{*path}
                 : quillora::swordLibraryFolders(quillora::SwordPlaces::fromEnvironment());
        // Filled by either of the two import branches below, so that both share the one report at
        // the end; the listing returns before that.
        quillora::SwordBible bible;
        std::string output;
        // Tested first, because a listing takes neither MODULE nor OUTPUT. --path may go with it,
        // as folders has already taken it into account.
        if (a.flags.count("--list")) {
            if (!a.plain.empty() || archive || a.value("--module")) {
                return usageError("sword takes the MODULE and OUTPUT file, or --list");
            }
            const quillora::SwordLibrary library(folders);
            std::fputs(quillora::swordListing(quillora::installedSwordBibles(library)).c_str(), stdout);
            return 0;
        } else if (archive) {
            // An archive brings its own modules, so the one plain argument is the OUTPUT, and a
            // --path beside it would contradict it.
            if (a.plain.size() != 1 || path) return usageError("sword --archive takes the FILE.zip and the OUTPUT file");
            output = a.plain[0];
            bible = quillora::importSwordArchive(*archive, a.value("--module"), output, progress(a));
        } else {
            // Here the module is the first plain argument, so a --module would name it a second
            // time; that option serves only to choose within an archive.
            if (a.plain.size() != 2 || a.value("--module")) {
                return usageError("sword takes the MODULE and OUTPUT file, or --list");
            }
            output = a.plain[1];
            // Looked at before the library is opened, so that an OUTPUT that is already there is
            // reported at once. The archive branch needs no such test here, since
            // importSwordArchive starts with the same one.
            if (auto existing = quillora::existingEntry(output)) {
                throw quillora::ImportError(quillora::alreadyExistsMessage(*existing));
            }
            const quillora::SwordLibrary library(folders);
            bible = quillora::importSword(library, a.plain[0], output, progress(a));
        }
        std::fputs((quillora::importReport(output, bible.verses) + quillora::swordReport(bible)).c_str(), stdout);
    } else if (source == "notes-out") {
        const Arguments a(rest, {}, {"--csv"});
        if (a.plain.size() != 2) return usageError("notes-out takes two arguments, the FILE.MDB and OUTPUT files");
        const auto format = a.flags.count("--csv") ? quillora::NotesFormat::Csv : quillora::NotesFormat::Text;
        // The count is printed only after the call has returned; a failure throws past the printf,
        // so no success is announced for it.
        const size_t notes = quillora::writeNotesFile(quillora::Database::open(a.plain[0]), a.plain[1], format, false);
        std::printf("%zu notes written to %s\n", notes, a.plain[1].c_str());
    } else if (source == "notes-in") {
        const Arguments a(rest, {}, {});
        if (a.plain.size() != 2) return usageError("notes-in takes two arguments, the FROM.MDB and TO.MDB files");
        const quillora::CarriedNotes carried = quillora::carryNotes(a.plain[0], a.plain[1]);
        std::printf("%zu notes carried into %s\n", carried.carried, a.plain[1].c_str());
        // Left out when zero, so that an ordinary run prints a single line.
        if (carried.alreadyThere > 0) std::printf("%zu notes were there already\n", carried.alreadyThere);
        // One line for each verse the target lacks, so that the user can find where its note went.
        for (const std::string& moved : carried.moved) std::printf("not in %s, put on the verse before: %s\n", a.plain[1].c_str(), moved.c_str());
    } else {
        // Ends the chain of sources; a new one needs its branch above, its name in this message
        // and its lines in Usage and Help.
        return usageError("unknown source '" + source + "'; use kjv, tsv, sword, notes-out or notes-in");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Only when it is the sole word, whereas --help counts whenever it comes first, whatever
    // follows it.
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("quillora-import %s\n", QUILLORA_VERSION);
        return 0;
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::printf("%s%s", Usage, Help);
        return 0;
    }
    // Set up before run, so that it is in force before an import begins to write; --version and
    // --help have returned by now and do without it.
    quillora::stopOnSignals();
    try {
        return run(args);
    } catch (const UsageError& e) {
        // Gives the same text and status as the places in run that return usageError themselves,
        // so a user cannot tell which of the two ways was taken.
        return usageError(e.problem);
    } catch (const std::exception& e) {
        // Errors of the import itself end here with status 1 and their message alone; the usage
        // text would not help with a damaged or missing file.
        std::fprintf(stderr, "quillora-import: %s\n", e.what());
        return ExitFailure;
    }
}
