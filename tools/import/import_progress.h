// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How far an import has come, for a parent process that shows a progress bar: with --progress the
// importer writes lines "progress N" on its standard output, N a whole percent from 0 to 100,
// each higher than the one before and flushed at once, ahead of the report.
#include <cstdio>
#include <functional>

namespace quillora {

// A fraction 0..1 of one stage of the work done.
using StageProgress = std::function<void(double)>;

// From now on SIGINT, SIGTERM and SIGHUP ask the import to stop rather than end the process at
// once: the next step it reports stops it with ImportError, so that what it made so far (the
// unpacked archive, the half-written file) is removed on the way out.
void stopOnSignals();

class ProgressReport {
public:
    // Lines go to out; none at all when out is null. Either way each step reported stops the
    // import with ImportError once a signal asked for it (stopOnSignals).
    explicit ProgressReport(std::FILE* out) : out_(out) {}

    // The stage of the work between the percents from and to.
    StageProgress stage(int from, int to);
    // Every percent up to percent is done.
    void reach(int percent);

private:
    std::FILE* out_;
    int shown_ = -1;
};

// A stage that tells no one, for callers without a report.
inline StageProgress stageOf(ProgressReport* report, int from, int to) {
    return report ? report->stage(from, to) : StageProgress();
}

}  // namespace quillora
