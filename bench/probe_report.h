// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the start-up probes print once their first page is shown: one line "<microseconds since
// the process start> <peak resident KiB>". The start comes from the parent, on the same clock.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillora::bench {

inline long long monotonicMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

// The moment the parent started this process, passed in QUILLORA_PROBE_START_US.
inline long long processStartMicros() {
    const char* started = std::getenv("QUILLORA_PROBE_START_US");
    return started ? std::atoll(started) : monotonicMicros();
}

// The peak of this process's own memory. Not getrusage: a spawned child shares its parent's
// memory until exec, and the peak it reports then is the parent's.
inline long long peakResidentKiB() {
    long long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atoll(line + 6);
        std::fclose(status);
    }
    return kib;
}

inline void reportFirstPage(long long startMicros) {
    std::printf("%lld %lld\n", monotonicMicros() - startMicros, peakResidentKiB());
    std::fflush(stdout);
}

}  // namespace quillora::bench
