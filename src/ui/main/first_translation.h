// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A start that found no translation file offers the Bibles of this machine.
namespace quillora {

class Program;

// Lists the Bibles this machine holds and makes the one chosen into its entry's file in the
// user's data folder. False when there is none, or the user cancels: the start then ends as
// it would without.
bool offerFirstTranslation(Program& program);

}  // namespace quillora
