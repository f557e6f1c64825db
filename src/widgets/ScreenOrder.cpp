/*
 * Keeps one list of screens, front first, and answers from it which screen is in front. The list
 * is written when a screen is noted and, once the first note has connected to the application's
 * focus changes, whenever the focus goes to a listed screen. The queries skip destroyed screens;
 * the desktop query then asks the X server for the real stacking where there is a connection.
 */
#include "widgets/ScreenOrder.h"

#include "widgets/X11.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace vk {

namespace {

// Front first. Destroyed screens leave null pointers behind, dropped on the next change.
std::vector<QPointer<QWidget>>& order() {
    static std::vector<QPointer<QWidget>> screens;
    return screens;
}

// Erasing the screen's old entry before inserting it keeps each screen in the list once.
void moveToFront(QWidget* screen) {
    auto& screens = order();
    std::erase_if(screens,
                  [screen](const QPointer<QWidget>& entry) { return entry.isNull() || entry == screen; });
    screens.insert(screens.begin(), screen);
}

// The window that takes the focus is in front; the screens are told apart by their native windows.
void followFocus() {
    // The static initialiser runs once, so repeated notes add no second connection; the
    // application object must exist by the first one.
    static const bool connected = [] {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
            // No window of the program has the focus now, so the recorded order stands.
            if (!window)
                return;
            for (const QPointer<QWidget>& entry : order())
                if (!entry.isNull() && entry->windowHandle() == window) {
                    moveToFront(entry.data());
                    // The loop has to end here, as moveToFront has changed the vector it was
                    // iterating over.
                    return;
                }
        });
        return true;
    }();
    (void)connected;
}

} // namespace

void noteBroughtToFront(QWidget* screen) {
    followFocus();
    moveToFront(screen);
}

std::vector<QWidget*> screensFrontFirst() {
    std::vector<QWidget*> screens;
    for (const QPointer<QWidget>& entry : order())
        if (!entry.isNull())
            screens.push_back(entry.data());
    return screens;
}

std::vector<QWidget*> screensOnDesktopTopFirst() {
    std::vector<QWidget*> screens = screensFrontFirst();
    // internalWinId reads the native id without creating a window, which winId would do.
    std::erase_if(screens,
                  [](const QWidget* screen) { return !screen->isVisible() || !screen->internalWinId(); });
    xcb_connection_t* c = connection();
    if (!c) {
        std::erase_if(screens, [](const QWidget* screen) { return screen->isMinimized(); });
        return screens;
    }
    if (screens.empty())
        return screens;
    std::vector<xcb_window_t> windows;
    for (const QWidget* screen : screens)
        windows.push_back(static_cast<xcb_window_t>(screen->internalWinId()));
    // The ids were collected in the order of the screens, so places[k] belongs to screens[k].
    const std::vector<DesktopPlace> places = desktopPlaces(c, windows);
    // Topmost first; a window gone meanwhile (-1) goes under the others.
    std::vector<std::pair<int, QWidget*>> shown;
    for (std::size_t k = 0; k < screens.size(); ++k)
        if (places[k].shown)
            shown.emplace_back(places[k].depth, screens[k]);
    // Depths 4, -1 and 7 come out as 7, 4, -1; equal depths keep their front-first order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<QWidget*> topFirst;
    for (const auto& entry : shown)
        topFirst.push_back(entry.second);
    return topFirst;
}

namespace {
template <class Wanted> QWidget* frontmost(Wanted wanted) {
    for (const QPointer<QWidget>& entry : order())
        if (!entry.isNull() && entry->isVisible() && wanted(*entry))
            return entry.data();
    return nullptr;
}
} // namespace

QWidget* screenInFront() {
    return frontmost([](const QWidget& screen) { return !screen.isMinimized(); });
}

QWidget* lastScreenInFront() {
    return frontmost([](const QWidget&) { return true; });
}

} // namespace vk
