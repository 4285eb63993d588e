// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// MainRecordset and the connection it reads through, replaced as one.
#include "engine.h"

namespace quillora {

class Program;

// A record set opened in full, with the workspace and database it reads through.
struct MainRecords {
    Workspace workspace;
    Database database;
    Recordset records;
};

// Puts records opened beforehand in place of MainRecordset, MainDatabase and MainWorkspace. The
// new ones are opened first and the old ones closed only here, so an open that failed has left
// the record set as it was; the old connection, closing last, leaves the file's journal mode to
// the new one.
void replaceMainRecords(Program& program, MainRecords opened);
// The same for a record set read through the connection in use (a query's result).
void replaceMainRecords(Program& program, Recordset records);

}  // namespace quillora
