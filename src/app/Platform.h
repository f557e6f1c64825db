#pragma once

#include <memory>

struct xcb_connection_t;

namespace vk {

struct XConnectionClose {
    void operator()(xcb_connection_t* connection) const;
};
// The connection through which the program found its X server. It is held until Qt has made its
// own: an X server whose last client leaves resets itself, and Qt's connection would wait for
// that (about 40 ms under Xvfb with no window manager).
using XServerProbe = std::unique_ptr<xcb_connection_t, XConnectionClose>;

// The screens sit at fixed places on the desktop, which only X11 lets a program choose: the
// program runs on X11 (Xwayland on a Wayland desktop) unless the user chose a platform with
// -platform or QT_QPA_PLATFORM. Where no X server can be reached it is left to Qt's choice
// (Wayland), and says once on stderr that the screens will not sit at their places.
// Runs before the application object exists; the probe it returns (none when the user chose a
// platform) is to be dropped once the application object exists.
[[nodiscard]] XServerProbe choosePlatform(int argc, char** argv);

// Whether the command line or the environment names a platform.
bool userChosePlatform(int argc, const char* const* argv, const char* environment);

} // namespace vk
