#include "query_mode.h"

#include <QComboBox>
#include <QScrollBar>

#include "frm_main.h"
#include "mode_switch.h"
#include "navigation.h"
#include "pointer.h"
#include "program.h"

namespace quillora {

namespace {

struct VersePlace {
    long long book = 0, chapter = 0, verse = 0;
};

VersePlace placeOf(const Recordset& records) {
    VersePlace place;
    ignoringErrors([&] {
        place = {records.field(FieldBook).toInteger(), records.field(FieldChapter).toInteger(),
                 records.field(FieldVerse).toInteger()};
    });
    return place;
}

void enableNavigationBoxes(frmMain& window, bool enabled) {
    for (QComboBox* box : {window.cmbTestament, window.cboBook, window.cboChapter, window.cboVerse})
        box->setEnabled(enabled);
}

// The table with its index, standing on the place when it is known.
void reopenWholeTextAt(Program& program, const VersePlace& place) {
    ignoringErrors([&] {
        if (!SwitchToTableMode(program)) return;
        if (place.book > 0)
            program.MainRecordset.seek("=", static_cast<double>(place.book), static_cast<double>(place.chapter),
                                       static_cast<double>(place.verse));
        if (program.MainRecordset.noMatch()) program.MainRecordset.moveFirst();
    });
}

void leaveForWholeText(frmMain& window, const VersePlace& place) {
    Program& program = window.program();
    reopenWholeTextAt(program, place);
    enableNavigationBoxes(window, true);
    program.SuppressNavEvents = false;
    program.QueryLock = false;
    program.QueryActive = false;
}

}  // namespace

bool ExecuteSQL(frmMain& window) {
    Program& program = window.program();
    showBusyPointer();
    const VersePlace reading = placeOf(program.MainRecordset);
    try {
        program.QueryLock = true;
        program.SuppressNavEvents = true;
        program.QueryActive = true;
        enableNavigationBoxes(window, false);
        // The open file answers the query; a reopen would add its cost and change nothing.
        if (!program.MainDatabase.isOpen() && !SwitchToTableMode(program))
            throw std::runtime_error("The translation file could not be opened.");
        Recordset result = program.MainDatabase.openDynaset(program.QuerySql.toStdString());
        program.MainRecordset.close();
        program.MainRecordset = std::move(result);
        if (program.MainRecordset.bof() && program.MainRecordset.eof()) {
            restoreDefaultPointer();
            program.messages.show("There were no verses with the attributes you chose.");
            leaveForWholeText(window, reading);
            window.UpDateBibleText();
            return false;
        }
        program.SuppressScrollChange = true;
        window.scrMain->setValue(1);
        program.SuppressScrollChange = false;
        window.UpDateBibleText();
        restoreDefaultPointer();
        return true;
    } catch (const std::exception& error) {
        program.SuppressScrollChange = false;
        restoreDefaultPointer();
        program.messages.show("Error in Setting up Query: \n\n" + QString::fromStdString(error.what()));
        leaveForWholeText(window, reading);
        window.UpDateBibleText();
        return false;
    }
}

void backToTableMode(Program& program) {
    if (program.QueryActive) return;
    const Recordset& records = program.MainRecordset;
    if (records.isOpen() && records.kind() == Recordset::Kind::Table) return;
    reopenWholeTextAt(program, placeOf(records));
}

void UnQuery(frmMain& window) {
    Program& program = window.program();
    showBusyPointer();
    program.QueryLock = false;
    const VersePlace reading = placeOf(program.MainRecordset);
    reopenWholeTextAt(program, reading);
    program.QueryActive = false;
    window.UpDateBibleText();
    restoreDefaultPointer();
    enableNavigationBoxes(window, true);
    program.SuppressNavEvents = false;
    window.SyncNavigationBoxes();
}

}  // namespace quillora
