#pragma once

#include <QString>

namespace vk {

// Starts, on a worker, fontconfig and the check of which named families the system has, while the
// application object starts; installFontSubstitutes takes the result (or checks itself when this
// was not called).
void startCheckingFonts();

// Maps every font family the layouts name to a free substitute that is installed by the set-up
// script, but only where the named family itself is missing on this machine.
void installFontSubstitutes();

// The family a font of the named family is made in: its substitute where installFontSubstitutes
// found the named family missing, else the named family itself. Asked for a family the system
// lacks, Qt first sorts every installed font as a fallback for it (about a millisecond a family,
// more the more fonts there are) before it comes to the substitute.
QString familyFor(const char* family);

// The horizontal stretch (percent) that fonts of the named family take: 100 unless the family is
// replaced by a substitute that runs wider or narrower.
int substituteStretch(const char* family);

} // namespace vk
