#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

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

} // namespace vk
