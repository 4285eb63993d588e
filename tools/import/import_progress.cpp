#include "import_progress.h"

#include <algorithm>
#include <cmath>

namespace quillora {

StageProgress ProgressReport::stage(int from, int to) {
    return [this, from, to](double fraction) {
        const double part = std::clamp(fraction, 0.0, 1.0);
        reach(from + static_cast<int>(std::floor(part * (to - from))));
    };
}

void ProgressReport::reach(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (!out_ || percent <= shown_) return;
    shown_ = percent;
    std::fprintf(out_, "progress %d\n", percent);
    std::fflush(out_);
}

}  // namespace quillora
