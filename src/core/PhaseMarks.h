#pragma once

namespace vk {

// Notes that start-up reached a named moment. With VK_PHASE_LOG naming a file, each mark appends
// "<name> <CLOCK_MONOTONIC ns>" as a line of its own at once (a benchmark may end the process at
// any moment); without it a mark does nothing. Safe from any thread.
void markPhase(const char* name) noexcept;

} // namespace vk
