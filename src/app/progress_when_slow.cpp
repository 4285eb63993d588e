// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress_when_slow.h"

#include <QCoreApplication>

namespace quillora {

ProgressWhenSlow::ProgressWhenSlow(const Screen& screen, std::chrono::milliseconds showAfter,
                                   std::function<Clock::time_point()> now)
    : screen_(screen), now_(std::move(now)), showAt_(now_() + showAfter) {}

void ProgressWhenSlow::step(const QString& text, int percent) {
    if (!working_ && now_() >= showAt_) {
        working_ = showWorking(screen_);
        // Let it paint once, before the caller keeps the processor busy again.
        QCoreApplication::processEvents();
    }
    if (working_) ShowProgress(*working_, text, percent);
}

}  // namespace quillora
