// SPDX-License-Identifier: GPL-2.0-or-later
// The English of the data floor's failures, word for word: it is what the importer prints and
// what is shown without a translation, whatever parts the texts are made of.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine_fixture.h"
#include "notes_out.h"

using namespace quillora;
using namespace quillora::engine_test;

namespace {

// Runs f and hands back what() of the std::exception it throws, so a whole message can be compared
// as a plain string. An exception of another type is not caught here and goes on to the test
// framework.
std::string failureText(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    // Equal to none of the expected texts, so an action that unexpectedly succeeds shows up as a
    // mismatch instead of passing unnoticed.
    return "(no failure)";
}

TEST_F(Engine, FailuresAreToldInTheirEnglishWords) {
    // Only a name: nothing creates this file, and two cases depend on it staying absent.
    const std::string missing = folder.file("NOPE.MDB");
    const std::string sub = folder.folder("sub.mdb");
    // Parts that look like the texts' own %1 and %2 are taken as they are.
    const std::string oddName = folder.file("a%2b%1.MDB");
    const std::string garbage = folder.file("GARBAGE.MDB");
    test::makeGarbageFile(garbage);
    // A readable database that holds some table but not tblMain, so the message is about the table
    // and not about the file format.
    const std::string noTable = folder.file("EMPTY.MDB");
    test::execFile(noTable, "CREATE TABLE other (x)");
    const std::string notes = folder.file("notes.txt");
    {
        // The inner block closes the stream, so the file is complete on disk before a case tries
        // to write over it.
        std::ofstream out(notes);
        out << "there\n";
    }
    const Database db = open();
    // The unknown-index message names the file by the database's own path, so the expected text is
    // built from that and not from the name given to open().
    const std::string canonical = db.path();
    // The lambdas capture the locals above by reference, so they must run inside this test.
    // Positions in the criteria messages count from 1: in "book = 'x' and verse = 1" the opening
    // quote is the eighth character, hence "at character 8".
    const struct {
        const char* what;
        std::function<void()> run;
        std::string expected;
    } cases[] = {
        {"empty name", [] { Database::open(""); }, "Could not find the database file: the file name is empty."},
        {"missing file", [&] { Database::open(missing); },
         "Could not find the database file '" + missing + "' (No such file or directory)."},
        {"folder", [&] { Database::open(sub); },
         "Could not find the database file '" + sub + "': it is a folder, not a file."},
        {"name with placeholders", [&] { Database::open(oddName); },
         "Could not find the database file '" + oddName + "' (No such file or directory)."},
        {"not a database", [&] { Database::open(garbage); },
         "The file '" + garbage +
             "' is not a database (Could not prepare 'SELECT count(*) FROM sqlite_master': the file is not a database "
             "or is damaged (file is not a database))."},
        {"no verse table", [&] { Database::open(noTable).openTable(); },
         "The table 'tblMain' is not in the database file '" + noTable + "'."},
        {"unknown index", [&] { db.openTable().setIndex("Other"); },
         "'Other' is not an index of tblMain in '" + canonical + "'."},
        {"seek comparison", [&] { table().seek("!", 1, 1, 1); },
         "Seek supports the comparisons =, <, <=, > and >=, not '!'."},
        {"criteria at the end", [&] { db.openDynaset().findFirst("book ="); },
         "Syntax error in criteria 'book =': expected a number after '=', found the end at the end."},
        {"criteria inside", [&] { db.openDynaset().findFirst("book = 'x' and verse = 1"); },
         "Syntax error in criteria 'book = 'x' and verse = 1': the number field 'book' cannot be compared with a "
         "text; expected a number, found ''x'' at character 8."},
        {"criteria unclosed", [&] { db.openDynaset().findFirst("(book = 1"); },
         "Syntax error in criteria '(book = 1': the '(' at character 1 is not closed at the end."},
        {"notes into a folder name", [&] { writeNotesFile(db, folder.path() + "/", NotesFormat::Text, false); },
         "\"" + folder.path() + "/\" is not a file name."},
        {"notes over a file", [&] { writeNotesFile(db, notes, NotesFormat::Text, false); },
         notes + " already exists; it is not overwritten."},
        {"notes into a missing folder", [&] { writeNotesFile(db, missing + "/n.txt", NotesFormat::Text, false); },
         "Cannot make a file in the folder of " + missing + "/n.txt: No such file or directory"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and c.what tells which case failed.
    for (const auto& c : cases) EXPECT_EQ(failureText(c.run), c.expected) << c.what;
}

}  // namespace
