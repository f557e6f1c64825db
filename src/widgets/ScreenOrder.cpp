#include "widgets/ScreenOrder.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace vk {

namespace {

// Front first. Destroyed screens leave null pointers behind, dropped on the next change.
std::vector<QPointer<QWidget>>& order() {
    static std::vector<QPointer<QWidget>> screens;
    return screens;
}

void moveToFront(QWidget* screen) {
    auto& screens = order();
    std::erase_if(screens,
                  [screen](const QPointer<QWidget>& entry) { return entry.isNull() || entry == screen; });
    screens.insert(screens.begin(), screen);
}

// The window that takes the focus is in front; the screens are told apart by their native windows.
void followFocus() {
    static const bool connected = [] {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
            if (!window)
                return;
            for (const QPointer<QWidget>& entry : order())
                if (!entry.isNull() && entry->windowHandle() == window) {
                    moveToFront(entry.data());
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
