// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What each sample control of the quick help window says about the control it stands for.
#include <QString>
#include <array>

namespace quillora {

struct QuickHelpText {
    const char* control;  // the sample control's name in the quick help window
    const char* text;     // English; shown translated
};

extern const std::array<QuickHelpText, 13> QuickHelpTexts;

// The text for a control in the user's language, or an empty text for a control that has none.
QString quickHelpText(const QString& control);

}  // namespace quillora
