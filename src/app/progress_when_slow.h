// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The progress window of a step that is mostly over before a window could be seen.
#include <QString>
#include <chrono>
#include <functional>

#include "frm_working.h"

namespace quillora {

class Screen;

// A progress window shown, painted and closed within a tenth of a second is seen only as a
// flicker, and costs that start a good part of its time. So the window is shown only once the
// step has run for longer than showAfter: at the first step reached after that, with that
// step's text and percentage, and at every step from then on. A showAfter of zero shows it at
// the first step.
class ProgressWhenSlow {
public:
    using Clock = std::chrono::steady_clock;
    ProgressWhenSlow(const Screen& screen, std::chrono::milliseconds showAfter,
                     std::function<Clock::time_point()> now = Clock::now);

    // Shows the text and the percentage when the window is shown or due.
    void step(const QString& text, int percent);

    // Null while the step has not run for long enough.
    frmWorking* window() const { return working_.get(); }

private:
    const Screen& screen_;
    std::function<Clock::time_point()> now_;
    Clock::time_point showAt_;
    WorkingWindow working_;
};

}  // namespace quillora
