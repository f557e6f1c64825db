/*
 * Works out the frame a window manager draws around a window and places windows by their outer
 * rectangle, frame included. A caller can ask for the frame before the window is shown, or read
 * what has been reported, and passes its margins to placeOuter, which sets the client area and
 * records the placement. On X11 an event filter then waits for the frame property to change, takes
 * the matching placement off the shared list and either calls its callback or corrects the
 * geometry. Without an X11 connection the margins come from Qt's window handle and no placement is
 * recorded.
 */
#include "widgets/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace vk {

namespace {

// Null when there is no application object or it does not run on X11; callers take that as the
// sign to use Qt's own margins.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// xcb hands out replies allocated with malloc, so they are released with free; a failed request
// gives a null reply, which the callers test for.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The 0 asks the server to create the name if it is unknown, so XCB_ATOM_NONE comes back only when
// the request fails. Each call waits for a reply from the server.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager names the request among what it supports on the root window.
bool takesFrameRequests(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto reply = own(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    // A missing property has format 0 and ends here. The request atom is tested too, so that a
    // failed lookup is never searched for in the list.
    if (!reply || reply->format != 32 || request == XCB_ATOM_NONE)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Exactly four 32-bit values, 16 bytes, make a usable answer; a property not set yet gives
    // nothing.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle values change places: 1, 1, 24, 1 in
    // the property becomes a top margin of 24 and 1 on the other sides.
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                    static_cast<int>(value[3]));
}

// A window placed for a frame, until the window manager has reported the frame it drew.
struct Placement {
    // Becomes null if the window is destroyed before its frame is reported.
    QPointer<QWidget> window;
    QRect outer;
    // The margins assumed when the window was placed, compared later with the real ones.
    QMargins frame;
    // When set, it takes over the handling of the report, and the window is not placed again here.
    std::function<void(const QMargins&)> reported;
};

std::vector<Placement>& placements() {
    static std::vector<Placement> list;
    return list;
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t window);

// The window manager's reports of the frame it drew (property changes of _NET_FRAME_EXTENTS):
// a window placed for another frame is placed again for the real one.
class FrameReports : public QAbstractNativeEventFilter {
  public:
    // Returns false on every path, so Qt still handles each event itself, the property changes
    // included.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask removes the top bit, which marks events sent by another client, and leaves the
        // event's type.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom != extentsAtom())
            return false;
        settle(change->window);
        return false;
    }

  private:
    static void settle(xcb_window_t id) {
        auto& list = placements();
        // Destroyed windows go first, because the search below dereferences every entry left.
        std::erase_if(list, [](const Placement& placement) { return placement.window.isNull(); });
        const auto found = std::find_if(list.begin(), list.end(), [id](const Placement& placement) {
            return placement.window->internalWinId() == id;
        });
        if (found == list.end())
            return;
        // Copied because the erase destroys the entry, and because the callback may place a window
        // again and so change the list.
        const Placement placement = *found;
        list.erase(found); // from now on the window is the user's to move
        const std::optional<QMargins> frame = reportedFrame(placement.window);
        if (!frame)
            return;
        // The callback hears of the frame even when it is the one assumed; without a callback, the
        // window moves only if the margins differ.
        if (placement.reported)
            placement.reported(*frame);
        else if (*frame != placement.frame)
            placement.window->setGeometry(placement.outer - *frame);
    }

    // Looked up on first use and kept, as a lookup for every property change would cost a round
    // trip to the server.
    xcb_atom_t extentsAtom() {
        if (extents_ == XCB_ATOM_NONE)
            extents_ = atom(connection(), "_NET_FRAME_EXTENTS");
        return extents_;
    }
    xcb_atom_t extents_ = XCB_ATOM_NONE;
};

// Elsewhere than on X11 the platform itself knows the frame it draws, if any.
std::optional<QMargins> platformFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    // Margins of zero count as unknown, so a window without a frame gives no value here.
    if (!handle || handle->frameMargins().isNull())
        return std::nullopt;
    return handle->frameMargins();
}

} // namespace

// Blocks the calling thread until the frame is known or about limitMs have passed. winId creates
// the native window if there is none yet, since the request has to name one.
std::optional<QMargins> askFrame(QWidget* window, int limitMs) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_connection_t* c = connection();
    if (!c)
        return platformFrame(window);
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE || !takesFrameRequests(c, root))
        return std::nullopt;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root window with these masks, the message reaches the window manager, which
    // listens there for its clients' requests.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    const QDeadlineTimer limit(limitMs);
    for (;;) {
        // The property is read before the limit is tested, so even a limit of 0 gets one look, and
        // a frame already reported returns at once.
        if (const auto frame = extentsOf(c, id))
            return frame;
        if (limit.hasExpired())
            return std::nullopt;
        QThread::msleep(2);
    }
}

std::optional<QMargins> reportedFrame(const QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c)
        return platformFrame(window);
    // Unlike askFrame, this creates no native window: one that does not exist yet has no reported
    // frame.
    if (!window->internalWinId())
        return std::nullopt;
    return extentsOf(c, static_cast<xcb_window_t>(window->internalWinId()));
}

// geometry() leaves out the frame, so the margins are added around it; while no frame is known,
// the result is the client area alone.
QRect outerOf(const QWidget* window) {
    return window->geometry() + reportedFrame(window).value_or(QMargins());
}

// With an outer rectangle of 400 by 300 at (100, 100) and margins of 24 on top and 1 elsewhere,
// the client area becomes 398 by 275 at (101, 124).
void placeOuter(QWidget* window, const QRect& outer, const QMargins& frame,
                std::function<void(const QMargins&)> reported) {
    // The client area's own rectangle: Qt asks the window manager to keep it where it is given
    // (static gravity), which every window manager tried does.
    window->setGeometry(outer - frame);
    if (!connection())
        return;
    // Installed once; it takes itself out of the application when destroyed at the end.
    static FrameReports reports;
    static const bool watching = [] {
        qApp->installNativeEventFilter(&reports);
        return true;
    }();
    (void)watching;
    auto& list = placements();
    // A window has one placement at most: a newer one replaces the older, whose callback is
    // dropped with it.
    std::erase_if(list, [window](const Placement& placement) {
        return placement.window.isNull() || placement.window == window;
    });
    list.push_back({window, outer, frame, std::move(reported)});
}

QRect fittedInto(const QRect& outer, const QRect& area) {
    // The size is cut to the area first, so that the moves below can bring every edge inside. An
    // outer rectangle of 300 by 200 at (900, 700) in an area of 1000 by 800 at (0, 0) ends at
    // (700, 600).
    QRect fitted(outer.topLeft(), outer.size().boundedTo(area.size()));
    fitted.moveRight(std::min(fitted.right(), area.right()));
    fitted.moveBottom(std::min(fitted.bottom(), area.bottom()));
    fitted.moveLeft(std::max(fitted.left(), area.left()));
    fitted.moveTop(std::max(fitted.top(), area.top()));
    return fitted;
}

QRect centredOuter(QSize outerSize, const QRect& around) {
    // Half the width is added rather than using QRect::center(), which lies one pixel short for
    // even sizes. For 400 by 300 around 1000 by 800 at (100, 100), the centre is (600, 500) and
    // the corner (400, 350).
    const QPoint centre = around.topLeft() + QPoint(around.width() / 2, around.height() / 2);
    return {centre - QPoint(outerSize.width() / 2, outerSize.height() / 2), outerSize};
}

} // namespace vk
