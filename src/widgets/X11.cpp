#include "widgets/X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vk {

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

namespace {

// The atoms of the window manager's words on a window's state and on the windows' stacking,
// interned once (an X server keeps them for its whole life, and the program keeps its one
// connection).
struct StateAtoms {
    xcb_atom_t state;
    xcb_atom_t hidden;
    xcb_atom_t iccState;
    xcb_atom_t stacking;
    xcb_atom_t active;
};

const StateAtoms& stateAtoms(xcb_connection_t* c) {
    static const StateAtoms atoms{atom(c, "_NET_WM_STATE"), atom(c, "_NET_WM_STATE_HIDDEN"),
                                  atom(c, "WM_STATE"), atom(c, "_NET_CLIENT_LIST_STACKING"),
                                  atom(c, "_NET_ACTIVE_WINDOW")};
    return atoms;
}

// How far up a window's ancestors are followed: the frames of the window managers tried hold
// their windows two or three levels down.
constexpr int DeepestNesting = 8;

// A window's way up to the root window: which of the windows asked for, the window reached and
// the question of its parent.
struct Climb {
    std::size_t index;
    xcb_window_t window;
    xcb_query_tree_cookie_t tree;
};

} // namespace

std::vector<DesktopPlace> desktopPlaces(xcb_connection_t* c, std::span<const xcb_window_t> windows) {
    std::vector<DesktopPlace> places(windows.size());
    if (windows.empty())
        return places;
    const StateAtoms& atoms = stateAtoms(c);
    // The program's windows are all on the one screen of its one connection.
    static const xcb_window_t root = rootOf(c, windows.front());
    // Everything asked at once; then up from the windows still below a top-level one, a level a
    // round trip.
    const xcb_query_tree_cookie_t rootTree = xcb_query_tree(c, root);
    std::vector<xcb_get_window_attributes_cookie_t> mapping;
    std::vector<xcb_get_property_cookie_t> states;
    std::vector<Climb> climbing;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        mapping.push_back(xcb_get_window_attributes(c, windows[k]));
        states.push_back(xcb_get_property(c, 0, windows[k], atoms.state, XCB_ATOM_ATOM, 0, 64));
        climbing.push_back({k, windows[k], xcb_query_tree(c, windows[k])});
    }
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const auto attributes = own(xcb_get_window_attributes_reply(c, mapping[k], nullptr));
        const auto state = own(xcb_get_property_reply(c, states[k], nullptr));
        bool hidden = false;
        if (state && state->format == 32) {
            const auto* set = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
            const int count = xcb_get_property_value_length(state.get()) / 4;
            hidden = std::find(set, set + count, atoms.hidden) != set + count;
        }
        places[k].shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !hidden;
    }
    std::vector<xcb_window_t> topLevel(windows.size(), XCB_WINDOW_NONE);
    for (int level = 0; level < DeepestNesting && !climbing.empty(); ++level) {
        std::vector<Climb> further;
        for (const Climb& climb : climbing) {
            const auto tree = own(xcb_query_tree_reply(c, climb.tree, nullptr));
            if (!tree || tree->parent == XCB_WINDOW_NONE)
                continue;
            if (tree->parent == root)
                topLevel[climb.index] = climb.window;
            else
                further.push_back({climb.index, tree->parent, xcb_query_tree(c, tree->parent)});
        }
        climbing = std::move(further);
    }
    // A climb cut short drops the replies it did not read.
    for (const Climb& climb : climbing)
        xcb_discard_reply(c, climb.tree.sequence);
    const auto tree = own(xcb_query_tree_reply(c, rootTree, nullptr));
    if (!tree)
        return places;
    const xcb_window_t* children = xcb_query_tree_children(tree.get()); // the bottom one first
    const int count = xcb_query_tree_children_length(tree.get());
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const xcb_window_t* at = std::find(children, children + count, topLevel[k]);
        if (topLevel[k] != XCB_WINDOW_NONE && at != children + count)
            places[k].depth = static_cast<int>(at - children);
    }
    return places;
}

namespace {

class DesktopChanges : public QAbstractNativeEventFilter {
  public:
    std::function<void()> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "xcb_generic_event_t" && matters(static_cast<const xcb_generic_event_t*>(message)))
            schedule();
        return false;
    }

  private:
    bool matters(const xcb_generic_event_t* event) const {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
            return true;
        case XCB_PROPERTY_NOTIFY: {
            const xcb_atom_t changedAtom = reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
            const StateAtoms& atoms = stateAtoms(connection());
            return changedAtom == atoms.state || changedAtom == atoms.iccState ||
                   changedAtom == atoms.stacking || changedAtom == atoms.active;
        }
        default:
            return false;
        }
    }

    // Once the events of a change have come in and Qt has taken them (its windows' places up to
    // date), and after what they show has been painted: a new screen's first frame waits for no
    // round trip of this.
    void schedule() {
        if (!settle_) {
            settle_ = new QTimer(qGuiApp); // the application's, ended with it
            settle_->setSingleShot(true);
            settle_->setInterval(SettleMs);
            QObject::connect(settle_, &QTimer::timeout, settle_, [this] {
                if (changed)
                    changed();
            });
        }
        if (!settle_->isActive())
            settle_->start();
    }
    static constexpr int SettleMs = 20;

    QPointer<QTimer> settle_;
};

// The root window's property changes (the window manager's stacking list and active window) come
// on top of whatever Qt has selected there. (Its children's changes would wake the program at
// every move of any window on the desktop.)
void selectRootProperties(xcb_connection_t* c) {
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem;
         xcb_screen_next(&it)) {
        const auto attributes =
            own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, it.data->root), nullptr));
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, it.data->root, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(c);
}

} // namespace

void watchDesktopChanges(std::function<void()> changed) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // Installed once; it takes itself out of the application when destroyed at the end.
    static DesktopChanges changes;
    static const bool watching = [c] {
        stateAtoms(c);
        selectRootProperties(c);
        qGuiApp->installNativeEventFilter(&changes);
        return true;
    }();
    (void)watching;
    changes.changed = std::move(changed);
}

} // namespace vk
