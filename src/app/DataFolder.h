#pragma once

namespace vk {

// The program opens its music and pictures by paths relative to the working directory. Started in a
// folder that holds none of them, it works in its installed data folder instead (found from where
// the executable lies), when that folder holds them; otherwise it stays where it was started.
void enterDataFolder();

} // namespace vk
