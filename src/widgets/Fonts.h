#pragma once

namespace vk {

// Maps every font family the layouts name to a free substitute that is installed by the set-up
// script, but only where the named family itself is missing on this machine.
void installFontSubstitutes();

// The horizontal stretch (percent) that fonts of the named family take: 100 unless the family is
// replaced by a substitute that runs wider or narrower.
int substituteStretch(const char* family);

} // namespace vk
