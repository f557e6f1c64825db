#pragma once

namespace vk {

// Maps every font family the layouts name to a free substitute that is installed by the set-up
// script, but only where the named family itself is missing on this machine.
void installFontSubstitutes();

} // namespace vk
