/*
 * Probes for an X server before Qt starts and, when one answers, steers Qt to it through the
 * environment, which the application object reads as it is constructed.
 */
#include "app/Platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>

namespace vk {

void XConnectionClose::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

bool userChosePlatform(int argc, const char* const* argv, const char* environment) {
    // An empty value counts as unset, so QT_QPA_PLATFORM= still leads to the probe.
    if (environment && *environment)
        return true;
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0)
            return true;
    return false;
}

XServerProbe choosePlatform(int argc, char** argv) {
    const QByteArray environment = qgetenv("QT_QPA_PLATFORM");
    if (userChosePlatform(argc, argv, environment.constData()))
        return nullptr;
    XServerProbe probe(xcb_connect(nullptr, nullptr));
    // xcb_connect never returns null: a failed attempt also yields an object, which must be asked
    // for its error and still be disconnected, so a non-null probe does not prove a connection.
    if (xcb_connection_has_error(probe.get()) == 0) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        std::fputs("vkusnella: no X server to connect to: the screens will not sit at their places\n",
                   stderr);
    }
    return probe;
}

} // namespace vk
