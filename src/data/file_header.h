// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The first 100 bytes of a database file say how the rest is laid out; a file whose header
// contradicts itself or the file's size is damaged, and a write would spread the damage (SQLite
// rewrites the header at every commit, and trusts what it reads there).
#include <optional>
#include <string>

#include "message.h"

namespace quillora {

// What is wrong with the header of the database file at path, in words for the user ("its
// header gives 120 pages, but the file holds 60"); nothing when nothing is, for an empty file and
// for a file that cannot be read (the open tells of that). inLog: the file runs in the log with
// its log beside, which may hold pages the file does not have yet.
std::optional<Message> headerDamage(const std::string& path, bool inLog);
// The same in English; empty when nothing is wrong.
std::string damageInHeader(const std::string& path, bool inLog);

}  // namespace quillora
