// SPDX-License-Identifier: GPL-2.0-or-later
#include "import_progress.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>

#include "import_error.h"

namespace quillora {

namespace {

// Turns the fraction done of a stage into a whole percent and prints it, and lets a signal end the
// work in order. The handler only stores the signal's number; the next call of reach sees it and
// throws, so destructors run on the way out.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) { stopSignal = signal; }

}  // namespace

void stopOnSignals() {
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

StageProgress ProgressReport::stage(int from, int to) {
    return [this, from, to](double fraction) {
        const double part = std::clamp(fraction, 0.0, 1.0);
        // Rounded down, so a percent shows only once it is reached: stage 60 to 100 at 0.99 gives
        // 99.
        reach(from + static_cast<int>(std::floor(part * (to - from))));
    };
}

void ProgressReport::reach(int percent) {
    if (stopSignal != 0) {
        throw ImportError("stopped by signal " + std::to_string(static_cast<int>(stopSignal)) + "; nothing was written");
    }
    percent = std::clamp(percent, 0, 100);
    if (!out_ || percent <= shown_) return;
    shown_ = percent;
    std::fprintf(out_, "progress %d\n", percent);
    std::fflush(out_);
}

}  // namespace quillora
