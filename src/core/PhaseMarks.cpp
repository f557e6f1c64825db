/*
 * Appends named moments with a monotonic time stamp to a log file chosen by an environment
 * variable.
 */
#include "core/PhaseMarks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace vk {

namespace {

// The log's descriptor, opened at the first mark; -1 when no log is asked for.
int phaseLog() {
    // The variable is read once; if it is unset or the open fails, the negative result silences
    // all later marks.
    static const int file = [] {
        const char* path = std::getenv("VK_PHASE_LOG");
        return path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

} // namespace

void markPhase(const char* name) noexcept {
    const int file = phaseLog();
    if (file < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", name,
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // A line that does not fit the buffer is dropped whole, not written cut.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line)
        (void)!write(file, line, static_cast<std::size_t>(length));
}

} // namespace vk
