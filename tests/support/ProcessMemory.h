#pragma once
// The process's own memory figures, read from /proc/self, for what one action takes: the suite's
// file-bounds checks and the benchmark of run-time files measure alike.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace vk::test {

// A field of /proc/self/status in KiB (VmRSS, VmHWM, VmSize...); -1 when there is none.
inline std::int64_t statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.starts_with(prefix))
            return std::stoll(line.substr(prefix.size()));
    return -1;
}

// Gives free memory back to the system, so that any taken anew shows, and starts the peak (VmHWM)
// again from what is resident now; returns that, in KiB.
inline std::int64_t startPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusKiB("VmRSS");
}

// How far, in KiB, the peak has risen above what startPeak returned.
inline std::int64_t peakAbove(std::int64_t start) {
    return statusKiB("VmHWM") - start;
}

} // namespace vk::test
