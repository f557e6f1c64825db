#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vk {

// The program's own requests to the X server and its window manager, beside Qt's.

// Qt's connection to the X server; nullptr on any other platform.
xcb_connection_t* connection();

// A reply of the X client library, freed with it.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name);
// The root window of the screen the window is on.
xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window);

// Where the window manager has put a window on the desktop.
struct DesktopPlace {
    // Mapped, its frame too, and not hidden (_NET_WM_STATE_HIDDEN: minimised, which a compositing
    // window manager may do without unmapping it).
    bool shown = false;
    // Where the X server stacks its top-level ancestor (the window manager's frame around it, or
    // the window itself where it has none) among the root window's children: 0 for the bottom
    // one, higher above; -1 where it cannot tell. This is the order the window manager has made,
    // which its own list (_NET_CLIENT_LIST_STACKING) does not always follow: icewm and fluxbox
    // leave it as it was when they raise a window.
    int depth = -1;
};
// The places of all the windows, in as few round trips as their frames are deep.
std::vector<DesktopPlace> desktopPlaces(xcb_connection_t* c, std::span<const xcb_window_t> windows);

// Calls `changed` from the event loop after the X events that may change which of the program's
// windows the desktop shows: the window manager's restacking (_NET_CLIENT_LIST_STACKING, and
// _NET_ACTIVE_WINDOW for those that raise the window they activate without touching that list),
// a window's minimised state (_NET_WM_STATE, WM_STATE), its mapping and its place. A burst of
// them calls it once, 20 ms after its first, when Qt has taken them in. The first call selects the
// root window's property changes, on top of what Qt selects there; later calls replace `changed`.
void watchDesktopChanges(std::function<void()> changed);

} // namespace vk
