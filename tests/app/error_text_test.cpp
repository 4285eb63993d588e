// SPDX-License-Identifier: GPL-2.0-or-later
// A failure of the data floor shown in the user's language: its text translated, its parts (file
// names, the system's words) in place as they are.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine.h"
#include "error_text.h"
#include "fixture_translation.h"

namespace quillora::test {
namespace {

// Translates the data floor's texts it holds, and nothing else; installed while it lives.
class DataTranslator : public QTranslator {
public:
    using Texts = std::map<std::string, QString>;
    explicit DataTranslator(Texts texts) : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~DataTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (std::string(context) != "quillora::data") return {};
        const auto found = texts_.find(sourceText);
        return found == texts_.end() ? QString() : found->second;
    }

private:
    std::map<std::string, QString> texts_;
};

template <typename Run>
DbError failureOf(Run run) {
    try {
        run();
    } catch (const DbError& error) {
        return error;
    }
    ADD_FAILURE() << "no failure";
    return DbError(0, std::string());
}

struct FailingFiles : ::testing::Test {
    TempFolder folder;
    // A name holding what looks like the texts' own %1 and %2.
    const std::string missing = folder.file("a%2b%1.MDB");
    const DbError missingFile = failureOf([this] { Database::open(missing); });
};

TEST_F(FailingFiles, TheTranslatedTextShowsWithItsPartsInPlace) {
    const DataTranslator spanish(
        {{"Could not find the database file '%1' (%2).", QString::fromUtf8("No se encontró el archivo «%1» (%2).")}});
    EXPECT_EQ(errorText(missingFile), QString::fromUtf8("No se encontró el archivo «") +
                                          QString::fromStdString(missing) +
                                          QString::fromUtf8("» (No such file or directory)."));
    // Parts that are texts of the program's own are translated too, each in its own place.
    const DataTranslator parts(DataTranslator::Texts{{"Syntax error in %1 '%2': %3 %4.", "Error en %1 «%2»: %3, %4."},
                                {"criteria", "el criterio"},
                                {"at the end", "al final"}});
    const std::string path = folder.file("KJV.MDB");
    writeFixtureTranslation(path, sampleVerses());
    const Database db = Database::open(path);
    const DbError syntax = failureOf([&] { db.openDynaset().findFirst("book ="); });
    EXPECT_EQ(errorText(syntax), QString::fromUtf8("Error en el criterio «book =»: expected a number after '=', "
                                                   "found the end, al final."));
}

TEST_F(FailingFiles, WithoutATranslationTheTextIsTheEnglishOne) {
    const std::string path = folder.file("KJV.MDB");
    writeFixtureTranslation(path, sampleVerses());
    const Database db = Database::open(path);
    const DbError failures[] = {
        missingFile,
        failureOf([] { Database::open(""); }),
        failureOf([&] { db.openDynaset().findFirst("book = 'x%1'"); }),
        failureOf([&] { db.openTable().setIndex("%1%2"); }),
        DbError(dberr::Engine, "a text of SQLite's own, %1 and all"),
    };
    for (const DbError& failure : failures)
        EXPECT_EQ(errorText(failure), QString::fromUtf8(failure.what())) << failure.what();
    // A translation of other texts leaves these as they are.
    const DataTranslator other(DataTranslator::Texts{{"No current record.", "No hay registro actual."}});
    for (const DbError& failure : failures)
        EXPECT_EQ(errorText(failure), QString::fromUtf8(failure.what())) << failure.what();
}

TEST(ErrorText, AFailureFromElsewhereShowsItsOwnText) {
    const DataTranslator spanish(DataTranslator::Texts{{"%1", "traducido"}, {"no such thing %1", "traducido"}});
    EXPECT_EQ(errorText(std::runtime_error("no such thing %1")), QString("no such thing %1"));
    EXPECT_EQ(errorText(std::runtime_error("ni\xc3\xb1o")), QString::fromUtf8("ni\xc3\xb1o"));
}

}  // namespace
}  // namespace quillora::test
