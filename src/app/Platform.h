#pragma once

namespace vk {

// The screens sit at fixed places on the desktop, which only X11 lets a program choose: the
// program runs on X11 (Xwayland on a Wayland desktop) unless the user chose a platform with
// -platform or QT_QPA_PLATFORM. Where no X server can be reached it is left to Qt's choice
// (Wayland), and says once on stderr that the screens will not sit at their places.
// Runs before the application object exists.
void choosePlatform(int argc, char** argv);

enum class PlatformChoice { Users, X11, Wayland };
// The choice itself: whether the user chose one, and whether an X server answers.
PlatformChoice platformChoice(bool userChose, bool xServerAnswers);
// Whether the command line or the environment names a platform.
bool userChosePlatform(int argc, const char* const* argv, const char* environment);

} // namespace vk
