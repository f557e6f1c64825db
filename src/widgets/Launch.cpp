/*
 * Ends a desktop launch over X11 on behalf of a window that already exists. finishLaunch takes the
 * time out of the start-up id and, if there is one, sends the window manager an activation
 * request. It then sends the text from removeMessage in pieces. Both go as client messages to the
 * window's root, activation first, and one flush at the end pushes them out.
 */
#include "widgets/Launch.h"

#include "widgets/X11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace vk {

unsigned long launchTime(const QByteArray& startupId) {
    // The last mark counts, as the text before it may hold the same letters: "a_TIME1_TIME42"
    // gives 42.
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    // The whole rest must be a number that fits: "_TIME42x" or a value above 4294967295 gives 0,
    // as if no time were there.
    const unsigned long time = startupId.mid(at + 5).toUInt(&ok); // X times have 32 bits
    return ok ? time : 0;
}

QByteArray removeMessage(const QByteArray& startupId) {
    if (std::none_of(startupId.begin(), startupId.end(),
                     [](char c) { return c == ' ' || c == '"' || c == '\\'; }))
        return "remove: ID=" + startupId;
    QByteArray quoted = "remove: ID=\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

namespace {

// The window manager's _NET_ACTIVE_WINDOW, from an application, at the given time.
void requestActivation(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, unsigned long time) {
    const QWindow* focused = QGuiApplication::focusWindow();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(c, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 1; // the request comes from an application
    request.data.data32[1] = static_cast<uint32_t>(time);
    // 0 says that no window of this program has the focus.
    request.data.data32[2] = focused ? static_cast<uint32_t>(focused->winId()) : 0;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
}

// A start-up notification message goes to the root window in pieces of 20 bytes, its closing nul
// included: the first as _NET_STARTUP_INFO_BEGIN, the others as _NET_STARTUP_INFO.
void sendStartupMessage(xcb_connection_t* c, xcb_window_t root, xcb_window_t sender,
                        const QByteArray& message) {
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    constexpr qsizetype Piece = 20;
    // A message of 20 bytes counts 21 and so takes two pieces, the second holding only the nul
    // that tells receivers the text is over.
    const qsizetype length = message.size() + 1; // the closing nul
    for (qsizetype sent = 0; sent < length; sent += Piece) {
        // Zeroed anew each round, so the unused tail of a short last piece is nul.
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = sender;
        piece.type = sent == 0 ? begin : more;
        std::memcpy(piece.data.data8, message.constData() + sent,
                    static_cast<std::size_t>(std::min(Piece, length - sent)));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&piece));
    }
}

} // namespace

void finishLaunch(QWidget* window, const QByteArray& startupId) {
    xcb_connection_t* c = connection();
    // internalWinId, unlike winId, does not create a native window as a side effect.
    if (!c || startupId.isEmpty() || !window || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE)
        return;
    // Without a time no activation is asked for, but the notification still ends.
    if (const unsigned long time = launchTime(startupId))
        requestActivation(c, root, id, time);
    sendStartupMessage(c, root, id, removeMessage(startupId));
    xcb_flush(c);
}

} // namespace vk
