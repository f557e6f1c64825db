#pragma once

namespace vk {

// Starts, on a worker, fontconfig and the check of which named families the system has, while the
// application object starts; installFontSubstitutes takes the result (or checks itself when this
// was not called).
void startCheckingFonts();

// Maps every font family the layouts name to a free substitute that is installed by the set-up
// script, but only where the named family itself is missing on this machine.
void installFontSubstitutes();

// The horizontal stretch (percent) that fonts of the named family take: 100 unless the family is
// replaced by a substitute that runs wider or narrower.
int substituteStretch(const char* family);

} // namespace vk
