// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the tests of the verse database engine share: the file they open (the sample verses, in
// a folder of their own, through a cache as the program opens it), the errors they expect, and
// the table of cursor steps that the moves, seeks and finds are written in.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine.h"
#include "fixture_translation.h"
#include "verse_text_cache.h"

namespace quillora::engine_test {

inline int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

inline std::string errorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.what();
    }
    return "";
}

inline std::string ref(const Recordset& rs) {
    return std::to_string(rs.field(FieldBook).toInteger()) + ":" + std::to_string(rs.field(FieldChapter).toInteger()) +
           ":" + std::to_string(rs.field(FieldVerse).toInteger());
}

// The IDs of a record set, first to last.
inline std::vector<long long> ids(Recordset& rs) {
    std::vector<long long> out;
    if (rs.recordCount() == 0) return out;
    rs.moveFirst();
    while (!rs.eof()) {
        out.push_back(rs.field(FieldID).toInteger());
        rs.moveNext();
    }
    return out;
}

inline long long rowCount(const std::string& path) {
    return std::stoll(*test::queryFile(path, "SELECT count(*) FROM tblMain")[0][0]);
}

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("KJV.MDB");
        test::writeFixtureTranslation(path, test::sampleVerses());
    }
    // Through a cache, as the program opens: what it keeps must never hide a change.
    Database open() { return Workspace("Bible", "Admin", "").openDatabase(path, &cache); }
    Recordset table() {
        Recordset rs = open().openTable();
        rs.setIndex("VerseIndex");
        return rs;
    }

    test::TempFolder folder;
    std::string path;
    VerseTextCache cache;
};

// ---------------------------------------------------------------------------------------------
// Cursor rules: a table of cases. Each step is an operation and what must follow it.

struct Step {
    const char* op;      // first, last, next, prev, seek b c v, dyn <criteria>, ffirst/fnext/fprev/flast <criteria>
    std::string expect;  // "b:c:v" current record, "BOF", "EOF", "BOF+EOF", "none" (no current, not BOF/EOF),
                         // "err N" (fails with N), and a "+miss" / "+hit" suffix for noMatch
};

// The expectation of a step that fails with this error.
inline std::string fails(int number) { return "err " + std::to_string(number); }

struct CursorCase {
    const char* name;
    bool dynaset;
    std::vector<Step> steps;
};

inline void runSteps(Recordset& rs, Database& db, const CursorCase& c) {
    int n = 0;
    for (const Step& s : c.steps) {
        ++n;
        const std::string op = s.op;
        std::string expect = s.expect;
        SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(n) + ": " + op + " -> " + expect);
        int error = 0;
        try {
            if (op == "first")
                rs.moveFirst();
            else if (op == "last")
                rs.moveLast();
            else if (op == "next")
                rs.moveNext();
            else if (op == "prev")
                rs.movePrevious();
            else if (op.rfind("seek ", 0) == 0) {
                double b, ch, v;
                std::sscanf(op.c_str() + 5, "%lf %lf %lf", &b, &ch, &v);
                rs.seek("=", b, ch, v);
            } else if (op.rfind("dyn ", 0) == 0) {
                rs = db.openDynaset("SELECT * FROM tblMain WHERE " + op.substr(4));
            } else if (op.rfind("ffirst ", 0) == 0)
                rs.findFirst(op.substr(7));
            else if (op.rfind("fnext ", 0) == 0)
                rs.findNext(op.substr(6));
            else if (op.rfind("fprev ", 0) == 0)
                rs.findPrevious(op.substr(6));
            else if (op.rfind("flast ", 0) == 0)
                rs.findLast(op.substr(6));
            else if (op == "read")
                rs.field(FieldID);
            else
                FAIL() << "unknown op " << op;
        } catch (const DbError& e) {
            error = e.number();
        }
        if (expect.rfind("err ", 0) == 0) {
            EXPECT_EQ(error, std::stoi(expect.substr(4)));
            continue;
        }
        ASSERT_EQ(error, 0);
        if (auto plus = expect.find("+miss"); plus != std::string::npos) {
            EXPECT_TRUE(rs.noMatch());
            expect.erase(plus);
        } else if (auto hit = expect.find("+hit"); hit != std::string::npos) {
            EXPECT_FALSE(rs.noMatch());
            expect.erase(hit);
        }
        if (expect == "BOF") {
            EXPECT_TRUE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "EOF") {
            EXPECT_FALSE(rs.bof());
            EXPECT_TRUE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "BOF+EOF") {
            EXPECT_TRUE(rs.bof());
            EXPECT_TRUE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
        } else if (expect == "none") {
            EXPECT_FALSE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_FALSE(rs.hasCurrent());
            EXPECT_EQ(errorNumber([&] { rs.field(FieldBook); }), dberr::NoCurrentRecord);
        } else {
            EXPECT_TRUE(rs.hasCurrent());
            EXPECT_FALSE(rs.bof());
            EXPECT_FALSE(rs.eof());
            EXPECT_EQ(ref(rs), expect);
        }
        if (!rs.hasCurrent()) {
            EXPECT_EQ(errorNumber([&] { rs.field(FieldID); }), dberr::NoCurrentRecord);
        }
    }
}

inline void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class Cursor : public Engine, public ::testing::WithParamInterface<CursorCase> {};

// Names the cases of one concern as the test runner shows them.
inline std::string caseName(const ::testing::TestParamInfo<CursorCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace quillora::engine_test
