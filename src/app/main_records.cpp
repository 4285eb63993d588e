// SPDX-License-Identifier: GPL-2.0-or-later
#include "main_records.h"

#include <utility>

#include "program.h"

namespace quillora {

void replaceMainRecords(Program& program, MainRecords opened) {
    program.MainRecordset.close();
    program.MainDatabase.close();
    program.MainWorkspace.close();
    program.MainWorkspace = std::move(opened.workspace);
    program.MainDatabase = std::move(opened.database);
    program.MainRecordset = std::move(opened.records);
}

void replaceMainRecords(Program& program, Recordset records) {
    // The connection stays: the copies hold it open while the old ones are closed.
    replaceMainRecords(program, MainRecords{program.MainWorkspace, program.MainDatabase, std::move(records)});
}

}  // namespace quillora
