// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Counts the flushes to disk SQLite asks for: a file system of SQLite's own that passes every
// call on to the default one, counting each sync of a file and each delete that syncs its folder.
// Installed as the default, it serves every connection opened after it, the program's too.
namespace quillora::bench {

// Installs the counting file system once; later calls do nothing.
void countFlushes();
// The flushes counted since the start.
long long flushesSoFar();

}  // namespace quillora::bench
