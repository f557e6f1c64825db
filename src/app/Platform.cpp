#include "app/Platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vk {

namespace {

bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

bool userChosePlatform(int argc, const char* const* argv, const char* environment) {
    if (environment && *environment)
        return true;
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0)
            return true;
    return false;
}

PlatformChoice platformChoice(bool userChose, bool xServerAnswers) {
    if (userChose)
        return PlatformChoice::Users;
    return xServerAnswers ? PlatformChoice::X11 : PlatformChoice::Wayland;
}

void choosePlatform(int argc, char** argv) {
    const QByteArray environment = qgetenv("QT_QPA_PLATFORM");
    switch (platformChoice(userChosePlatform(argc, argv, environment.constData()), xServerAnswers())) {
    case PlatformChoice::Users:
        break;
    case PlatformChoice::X11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case PlatformChoice::Wayland:
        std::fputs("vkusnella: no X server to connect to: the screens will not sit at their places\n",
                   stderr);
        break;
    }
}

} // namespace vk
